// The outline criteria page: width (with a comparison and a unit), colour,
// line caps, and whether the outline scales with the object, lies behind
// the fill and overprints, each with a check that makes it count.
#pragma once

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Framework/ImageList.h"
#include "Utilities/Any.h"
#include "Xml/WXmlDoc.h"
#include "find/Criteria/FindInfoGroups.h"
#include "find/Wizard/CriteriaPage.h"

class OutlinesPageDS : public DirectPageDS<OutlinesPageDS> {
public:
    static constexpr double kMaxWidth = 9.144e6;  // 36 inches

    OutlinesPageDS();
    std::uint32_t* State();
    // On: particular when any check is set; the checks stay when off.
    void SetEnabled(bool on) override;

    double GetWidthSpinnerValue();
    // Rounded to the nearest internal unit, halves away from zero.
    void SetWidthSpinnerValue(const double& value);
    Framework::ImageList GetCapIcons() { return m_capIcons; }
    Framework::ImageList GetSwatches() { return m_swatches; }
    QvoUtils::Any GetColorSpec();
    // A value that is no colour fails with the holder's bad-cast error.
    void SetColorSpec(const QvoUtils::Any& value);
    WXmlNode GetColorItem();
    WXmlNode GetWidthUnitsItemSelection();
    void SetWidthUnitsItemSelection(const WXmlNode& node);
    // Back to the criteria as they stood when the page was made.
    void OnReset();

    const FindCriteria::OutlineProperties& GetSavedCriteria() const noexcept { return m_savedCriteria; }
    // The reference colour's picker; null when it could not be made.
    colorUI::IColorSelector* GetPicker() { return m_picker.GetSelector(); }

protected:
    QvoString EnabledNotice() const override { return L"ChecksEnabled"; }

private:
    void BuildTable();
    void BuildLists();

    WXmlDoc m_document;
    WXmlNode m_caps, m_units, m_onOff, m_widthTypes;
    Framework::ImageList m_capIcons;
    Framework::ImageList m_swatches;
    FindCriteria::OutlineProperties m_savedCriteria;
    // What the user picks in it becomes the reference colour.
    ColorUIContextHolder m_picker;
};
