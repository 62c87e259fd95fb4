// The lens criteria page: a lens of a type, frozen or not, with a rate and
// one or two colours. What the rate means, its range and whether a rate or
// a colour applies at all follow the lens type chosen.
#pragma once

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Framework/ImageList.h"
#include "Utilities/Any.h"
#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"

class LensPageDS : public DirectPageDS<LensPageDS> {
public:
    LensPageDS();
    std::uint32_t* State();
    // Particular when the type or the frozen choice is compared; the rate
    // and colour checks alone leave any lens.
    void UpdateState() override;

    WXmlNode GetSelectedType();
    // A new type discards the rate and colour checks and the rate typed
    // since the page was made.
    void SetSelectedType(const WXmlNode& item);
    WXmlNode GetSelectedFrozen();
    void SetSelectedFrozen(const WXmlNode& item);
    QvoUtils::Any GetActiveLensColor1();
    void SetActiveLensColor1(const QvoUtils::Any& value);
    QvoUtils::Any GetActiveLensColor2();
    void SetActiveLensColor2(const QvoUtils::Any& value);
    void OnReset();
    // Rate and colour visibility, the rate's range and the captions of the
    // chosen type.
    void UpdateTypePresentation();
    Framework::ImageList Swatches1() { return m_swatches1; }
    Framework::ImageList Swatches2() { return m_swatches2; }

    bool IsRateVisible() const noexcept { return m_rateVisible; }
    bool IsColorVisible() const noexcept { return m_colorVisible; }
    double GetRateMinimum() const noexcept { return m_rateMin; }
    double GetRateMaximum() const noexcept { return m_rateMax; }
    // The pickers of colour 1 (0) and colour 2 (1); null when one could not be made.
    colorUI::IColorSelector* GetPicker(int which) { return m_pickers[which].GetSelector(); }

private:
    void BuildTable();
    // Colour 1 (0) or 2 (1): stored and shown in its picker when it differs,
    // announced in any case.
    void SetLensColor(int which, const QvoUtils::Any& value);
    WXmlDoc m_document;
    WXmlNode m_types, m_frozen;
    Framework::ImageList m_swatches1, m_swatches2;
    double m_rateAtStart = 50.0;
    bool m_rateButtonVisible = true, m_rateVisible = false, m_colorVisible = false;
    double m_rateMin = 0, m_rateMax = 100;
    QvoString m_text, m_rateText, m_colorText;
    // What the user picks in them becomes colour 1 and colour 2.
    ColorUIContextHolder m_pickers[2];
};
