// The "Color" mode of the replace page: a colour to find, a colour to put
// in its place, and the object parts concerned (outlines; uniform,
// fountain, two-colour, mesh and bitmap fills). Its choice is written into
// the search and replace records when a command of the page runs.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Colour/ColorSpec.h"
#include "Utilities/Any.h"
#include "find/Replace/IReplaceObjectsDS.h"

class WReplaceColorDS : public IReplaceObjectsDS, public DataSource<WReplaceColorDS> {
public:
    WReplaceColorDS();

    void MarkModified() override { m_modified = true; }
    void ClearCriteria() override;
    bool ApplyCriteria(bool active) override;

    // The ApplyTo switches, by property name.
    enum Part : int { Outline, Uniform, Fountain, Mono, Mesh, Bitmap, PartCount };
    int GetApplyTo(Part part) const { return m_applyTo[part] ? 1 : 0; }
    void SetApplyTo(Part part, bool on);
    int GetApplyToOutline() { return GetApplyTo(Outline); }
    void SetApplyToOutline(const int& on) { SetApplyTo(Outline, on != 0); }
    int GetApplyToUniform() { return GetApplyTo(Uniform); }
    void SetApplyToUniform(const int& on) { SetApplyTo(Uniform, on != 0); }
    int GetApplyToFountain() { return GetApplyTo(Fountain); }
    void SetApplyToFountain(const int& on) { SetApplyTo(Fountain, on != 0); }
    int GetApplyToMono() { return GetApplyTo(Mono); }
    void SetApplyToMono(const int& on) { SetApplyTo(Mono, on != 0); }
    int GetApplyToMesh() { return GetApplyTo(Mesh); }
    void SetApplyToMesh(const int& on) { SetApplyTo(Mesh, on != 0); }
    int GetApplyToBitmap() { return GetApplyTo(Bitmap); }
    void SetApplyToBitmap(const int& on) { SetApplyTo(Bitmap, on != 0); }

    // Any holding a CLR_COLORSPEC; another type raises std::bad_any_cast.
    QvoUtils::Any GetFindColorSpec() { return m_findColor; }
    void SetFindColorSpec(const QvoUtils::Any& value);
    QvoUtils::Any GetReplaceColorSpec() { return m_replaceColor; }
    void SetReplaceColorSpec(const QvoUtils::Any& value);
    // The colours as the property table carries them (the console shows
    // and takes them in the colour spec's text form).
    CLR_COLORSPEC GetFindColor() { return m_findColor; }
    void SetFindColor(const CLR_COLORSPEC& color);
    CLR_COLORSPEC GetReplaceColor() { return m_replaceColor; }
    void SetReplaceColor(const CLR_COLORSPEC& color);

private:
    void BuildTable();
    void SetupFillColorCriteria(bool active);
    void SetupOutlineColorCriteria(bool active);

    CLR_COLORSPEC m_findColor, m_replaceColor;
    bool m_modified = false;
    bool m_applyTo[PartCount] = {false, true, false, false, false, false};
};
