// The ellipse and rectangle criteria pages: the ellipse's kind, angles,
// direction and size; the rectangle's corner values and size, each with the
// enable states of the controls that depend on other controls.
#pragma once

#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"

class EllipsePageDS : public DirectPageDS<EllipsePageDS> {
public:
    EllipsePageDS();
    std::uint32_t* State();
    void UpdateState() override;

    int GetTypeEnabled();
    void SetTypeEnabled(const int& value);
    int GetStartEndAngleEnabled();
    int GetArcAngleEnabled();
    int GetArcAngleChecked();
    void SetArcAngleChecked(const int& value);
    int GetWidthEnabled();
    void SetWidthEnabled(const int& value);
    int GetHeightEnabled();
    void SetHeightEnabled(const int& value);
    WXmlNode GetUnitItems() { return m_units; }
    WXmlNode GetWidthUnitItem();
    void SetWidthUnitItem(const WXmlNode& item);
    WXmlNode GetHeightUnitItem();
    void SetHeightUnitItem(const WXmlNode& item);
    QvoString GetType();
    void SetType(const QvoString& text);
    QvoString GetDirection();
    void SetDirection(const QvoString& text);
    double GetStartAngle();
    void SetStartAngle(const double& degrees);
    double GetEndAngle();
    void SetEndAngle(const double& degrees);
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_units;
};

class WRectanglePageDS : public DirectPageDS<WRectanglePageDS> {
public:
    static constexpr const wchar_t* kAllCorners = L"AllCornersValuesAre";
    static constexpr const wchar_t* kOneCorner = L"OneCornerValueIs";

    WRectanglePageDS();
    std::uint32_t* State();
    void UpdateState() override;

    int GetRectWithEditedCorners();
    void SetRectWithEditedCorners(const int& value);
    QvoString GetAllorOneCornerValKind();
    void SetAllorOneCornerValKind(const QvoString& text);
    WXmlNode GetMatchCornerComboItems() { return m_comparisons; }
    WXmlNode GetMatchCornersCurrentItem();
    void SetMatchCornersCurrentItem(const WXmlNode& item);
    double GetCornersValue();
    void SetCornersValue(const double& value);
    int GetCornersRoundValUnit();
    int GetRectWidth();
    void SetRectWidth(const int& value);
    int GetRectHeight();
    void SetRectHeight(const int& value);
    double GetWidthValue();
    void SetWidthValue(const double& value);
    double GetHeightValue();
    void SetHeightValue(const double& value);
    WXmlNode GetMatchWidthUnits() { return m_widthUnits; }
    WXmlNode GetMatchWidthCurrentUnit();
    void SetMatchWidthCurrentUnit(const WXmlNode& item);
    WXmlNode GetMatchHeightUnits() { return m_heightUnits; }
    WXmlNode GetMatchHeightCurrentUnit();
    void SetMatchHeightCurrentUnit(const WXmlNode& item);
    void onResetFindRect();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_comparisons, m_widthUnits, m_heightUnits;
};
