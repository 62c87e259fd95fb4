// The "ColorModelOrPalette" mode of the replace page: which colours to
// find (any colour model or palette, one colour model, one palette), the
// colour model they are converted into, and the object parts concerned
// (outlines; uniform, fountain, two-colour, mesh and bitmap fills). Its
// choice is written into the search and replace records when a command of
// the page runs.
#pragma once

#include <cstdint>

#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"
#include "find/Replace/IReplaceObjectsDS.h"

class WReplaceModelDS : public IReplaceObjectsDS, public DataSource<WReplaceModelDS> {
public:
    enum FindType : std::uint32_t { AnyModelOrPalette = 0, OneModel = 1, OnePalette = 2 };

    WReplaceModelDS();

    void MarkModified() override { m_modified = true; }
    void ClearCriteria() override;
    bool ApplyCriteria(bool active) override;

    // "colorModeOrPalette", "colorModel", "colorPalette"; another text
    // selects the first.
    QvoString GetFindType();
    void SetFindType(const QvoString& type);
    int GetEnableColorModelCombo() { return m_findType == OneModel ? 1 : 0; }
    int GetEnableColorPaletteCombo() { return m_findType == OnePalette ? 1 : 0; }

    // The lists, built on their first read.
    WXmlNode GetColorModelItems();
    WXmlNode GetColorPaletteItems();
    WXmlNode GetReplaceItems();
    // The chosen items; before a choice, HSB, the first palette and CMYK.
    WXmlNode GetColorModelItem();
    void SetColorModelItem(const WXmlNode& item);
    WXmlNode GetColorPaletteItem();
    void SetColorPaletteItem(const WXmlNode& item);
    WXmlNode GetReplaceItem();
    void SetReplaceItem(const WXmlNode& item);

    enum Part : int { Outline, Uniform, Fountain, Mono, Mesh, Bitmap, PartCount };
    int GetApplyTo(Part part) const { return m_applyTo[part] ? 1 : 0; }
    void SetApplyTo(Part part, bool on);

private:
    template <Part P>
    int GetApplyToOf() { return GetApplyTo(P); }
    template <Part P>
    void PutApplyToOf(const int& on) { SetApplyTo(P, on != 0); }

    void BuildTable();
    void SetupFillModelCriteria(bool active);
    void SetupOutlineModelCriteria(bool active);
    // Takes the criteria of the current choice out before it changes.
    void TakeOutCriteria();
    static void RestartEngine();

    std::uint32_t m_findType = AnyModelOrPalette;
    WXmlDoc m_items;
    WXmlNode m_models, m_palettes, m_replacements;
    WXmlNode m_model, m_palette, m_replacement;
    bool m_applyTo[PartCount] = {false, true, false, false, true, false};
    bool m_modified = false;
};
