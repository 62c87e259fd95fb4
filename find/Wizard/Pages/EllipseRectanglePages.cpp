#include "find/Wizard/Pages/EllipseRectanglePages.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "Math/Rounding.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CriteriaLists.h"

using CriteriaLists::AddMember;
using CriteriaPages::AttributeInt;
using CriteriaPages::ItemWith;
using CriteriaPages::RegisterFunctions;

namespace {

FindCriteria::EllipseCriteria& Ellipse() { return CriteriaPages::Record().ellipse; }
FindCriteria::RectangleCriteria& Rectangle() { return CriteriaPages::Record().rectangle; }

// Stores a check and answers whether it changed.
bool Store(std::uint32_t& field, int value) {
    const auto stored = static_cast<std::uint32_t>(value);
    if (field == stored) return false;
    field = stored;
    return true;
}

}  // namespace

// ---- ellipse ----

EllipsePageDS::EllipsePageDS() {
    m_document.LoadFromText(L"<EllipsePageDS/>");
    m_units = m_document.GetRootElement().AppendChild(L"container");
    CriteriaLists::FillUnits(m_units, L"id");
    AddPostConstructCallback([this] { BuildTable(); });
}

void EllipsePageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = EllipsePageDS;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    AddMember<Self, int>(table, this, L"TypeEnabled", &Self::GetTypeEnabled, &Self::SetTypeEnabled);
    AddMember<Self, int>(table, this, L"StartEndAngleEnabled", &Self::GetStartEndAngleEnabled);
    AddMember<Self, int>(table, this, L"ArcAngleEnabled", &Self::GetArcAngleEnabled);
    AddMember<Self, int>(table, this, L"ArcAngleChecked", &Self::GetArcAngleChecked, &Self::SetArcAngleChecked);
    AddMember<Self, int>(table, this, L"WidthEnabled", &Self::GetWidthEnabled, &Self::SetWidthEnabled);
    AddMember<Self, int>(table, this, L"HeightEnabled", &Self::GetHeightEnabled, &Self::SetHeightEnabled);
    AddMember<Self, WXmlNode>(table, this, L"UnitItems", &Self::GetUnitItems);
    AddMember<Self, WXmlNode>(table, this, L"WidthUnitItem", &Self::GetWidthUnitItem, &Self::SetWidthUnitItem);
    AddMember<Self, WXmlNode>(table, this, L"HeightUnitItem", &Self::GetHeightUnitItem, &Self::SetHeightUnitItem);
    RegisterFunctions<int>(table, L"WidthUnit", [] { return static_cast<int>(Ellipse().widthUnit); });
    RegisterFunctions<int>(table, L"HeightUnit", [] { return static_cast<int>(Ellipse().heightUnit); });
    RegisterFunctions<double>(table, L"Width", [] { return Ellipse().width; }, [this](const double& v) {
        Ellipse().width = v;
        NotifyPropertyChanged(L"Width");
    });
    RegisterFunctions<double>(table, L"Height", [] { return Ellipse().height; }, [this](const double& v) {
        Ellipse().height = v;
        NotifyPropertyChanged(L"Height");
    });
    RegisterFunctions<double>(table, L"WHRangeMin", [] { return CriteriaPages::kLowestSize; });
    RegisterFunctions<double>(table, L"WHRangeMax", [] { return CriteriaPages::kHighestSize; });
    AddMember<Self, QvoString>(table, this, L"Type", &Self::GetType, &Self::SetType);
    AddMember<Self, QvoString>(table, this, L"Direction", &Self::GetDirection, &Self::SetDirection);
    RegisterFunctions<double>(table, L"AngleMax", [] { return Ellipse().highestAngle / 1000000.0; });
    RegisterFunctions<double>(table, L"AngleMin", [] { return Ellipse().lowestAngle / 1000000.0; });
    AddMember<Self, double>(table, this, L"StartAngle", &Self::GetStartAngle, &Self::SetStartAngle);
    AddMember<Self, double>(table, this, L"EndAngle", &Self::GetEndAngle, &Self::SetEndAngle);
    RegisterCommand(table, L"OnReset", this, &Self::OnReset);
}

std::uint32_t* EllipsePageDS::State() { return CriteriaPages::KindState(FindCriteria::EllipseKind); }

void EllipsePageDS::UpdateState() {
    const auto& e = Ellipse();
    if (std::uint32_t* state = State()) PageState::Settle(*state, e.typeCheck || e.arcAngleCheck || e.widthCheck || e.heightCheck);
}

int EllipsePageDS::GetTypeEnabled() { return static_cast<int>(Ellipse().typeCheck); }
int EllipsePageDS::GetArcAngleEnabled() { return static_cast<std::int32_t>(Ellipse().typeValue) > 0 && Ellipse().typeCheck ? 1 : 0; }
int EllipsePageDS::GetStartEndAngleEnabled() { return GetArcAngleEnabled() && Ellipse().arcAngleCheck ? 1 : 0; }
int EllipsePageDS::GetArcAngleChecked() { return static_cast<int>(Ellipse().arcAngleCheck); }
int EllipsePageDS::GetWidthEnabled() { return static_cast<int>(Ellipse().widthCheck); }
int EllipsePageDS::GetHeightEnabled() { return static_cast<int>(Ellipse().heightCheck); }

void EllipsePageDS::SetTypeEnabled(const int& value) {
    if (Store(Ellipse().typeCheck, value)) NotifyPropertyChanged(L"TypeEnabled,ArcAngleEnabled,StartEndAngleEnabled");
}

void EllipsePageDS::SetArcAngleChecked(const int& value) {
    Ellipse().arcAngleCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"ArcAngleChecked,StartEndAngleEnabled");
}

void EllipsePageDS::SetWidthEnabled(const int& value) {
    if (Store(Ellipse().widthCheck, value)) NotifyPropertyChanged(L"WidthEnabled");
}

void EllipsePageDS::SetHeightEnabled(const int& value) {
    if (Store(Ellipse().heightCheck, value)) NotifyPropertyChanged(L"HeightEnabled");
}

WXmlNode EllipsePageDS::GetWidthUnitItem() { return ItemWith(m_units, L"id", Ellipse().widthUnit); }
WXmlNode EllipsePageDS::GetHeightUnitItem() { return ItemWith(m_units, L"id", Ellipse().heightUnit); }

void EllipsePageDS::SetWidthUnitItem(const WXmlNode& item) {
    if (!item) return;
    Ellipse().widthUnit = static_cast<std::uint32_t>(AttributeInt(item, L"id", 0));
    NotifyPropertyChanged(L"WidthUnit");
    NotifyPropertyChanged(L"WidthUnitItem");
}

void EllipsePageDS::SetHeightUnitItem(const WXmlNode& item) {
    if (!item) return;
    Ellipse().heightUnit = static_cast<std::uint32_t>(AttributeInt(item, L"id", 0));
    NotifyPropertyChanged(L"HeightUnitItem");
    NotifyPropertyChanged(L"HeightUnit");
}

QvoString EllipsePageDS::GetType() { return CriteriaLists::Number(static_cast<std::int32_t>(Ellipse().typeValue)); }

void EllipsePageDS::SetType(const QvoString& text) {
    const int type = CriteriaLists::ParseInt(text);
    if (type == static_cast<std::int32_t>(Ellipse().typeValue)) return;
    Ellipse().typeValue = static_cast<std::uint32_t>(type);
    if (type == 0) {
        // A whole ellipse has no angles to compare.
        Ellipse().arcAngleCheck = 0;
        NotifyPropertyChanged(L"ArcAngleChecked,StartEndAngleEnabled");
    }
    NotifyPropertyChanged(L"Type");
    NotifyPropertyChanged(L"ArcAngleEnabled");
}

QvoString EllipsePageDS::GetDirection() { return CriteriaLists::Number(static_cast<std::int32_t>(Ellipse().direction)); }

void EllipsePageDS::SetDirection(const QvoString& text) {
    if (Store(Ellipse().direction, CriteriaLists::ParseInt(text))) NotifyPropertyChanged(L"Direction");
}

double EllipsePageDS::GetStartAngle() { return Ellipse().startAngle / 1000000.0; }
double EllipsePageDS::GetEndAngle() { return Ellipse().endAngle / 1000000.0; }

void EllipsePageDS::SetStartAngle(const double& degrees) {
    Ellipse().startAngle = Math::RoundToMillionths(degrees);
    NotifyPropertyChanged(L"StartAngle");
}

void EllipsePageDS::SetEndAngle(const double& degrees) {
    Ellipse().endAngle = Math::RoundToMillionths(degrees);
    NotifyPropertyChanged(L"EndAngle");
}

void EllipsePageDS::OnReset() {
    // The page's checks only; the angle check and every value stay.
    if (Store(Ellipse().typeCheck, 0)) NotifyPropertyChanged(L"TypeEnabled,ArcAngleEnabled,StartEndAngleEnabled");
    if (Store(Ellipse().widthCheck, 0)) NotifyPropertyChanged(L"WidthEnabled");
    if (Store(Ellipse().heightCheck, 0)) NotifyPropertyChanged(L"HeightEnabled");
}

// ---- rectangle ----

WRectanglePageDS::WRectanglePageDS() {
    m_document.LoadFromText(L"<WRectanglePageDS/>");
    WXmlNode root = m_document.GetRootElement();
    m_comparisons = root.AppendChild(L"container");
    CriteriaLists::FillComparisons(m_comparisons);
    m_widthUnits = root.AppendChild(L"container");
    CriteriaLists::FillUnits(m_widthUnits, L"index");
    m_heightUnits = root.AppendChild(L"container");
    CriteriaLists::FillUnits(m_heightUnits, L"index");
    AddPostConstructCallback([this] { BuildTable(); });
}

void WRectanglePageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = WRectanglePageDS;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterFunctions<int>(table, L"EnableCornersValuesKind", [] { return static_cast<int>(Rectangle().editedCornersCheck); });
    AddMember<Self, int>(table, this, L"RectWithEditedCorners", &Self::GetRectWithEditedCorners, &Self::SetRectWithEditedCorners);
    AddMember<Self, QvoString>(table, this, L"AllorOneCornerValKind", &Self::GetAllorOneCornerValKind,
                               &Self::SetAllorOneCornerValKind);
    AddMember<Self, WXmlNode>(table, this, L"MatchCornerComboItems", &Self::GetMatchCornerComboItems);
    AddMember<Self, WXmlNode>(table, this, L"MatchCornersCurrentItem", &Self::GetMatchCornersCurrentItem, &Self::SetMatchCornersCurrentItem);
    AddMember<Self, double>(table, this, L"CornersValue", &Self::GetCornersValue, &Self::SetCornersValue);
    RegisterFunctions<double>(table, L"MinCornersRoundVal", [] { return UNITConvertUnitToBase(1, 1.0, 0.0); });
    RegisterFunctions<double>(table, L"MaxCornersRoundVal", [] { return UNITConvertUnitToBase(1, 1.0, 600.0); });
    AddMember<Self, int>(table, this, L"CornersRoundValUnit", &Self::GetCornersRoundValUnit);
    AddMember<Self, int>(table, this, L"RectWidth", &Self::GetRectWidth, &Self::SetRectWidth);
    AddMember<Self, int>(table, this, L"RectHeight", &Self::GetRectHeight, &Self::SetRectHeight);
    RegisterFunctions<int>(table, L"EnableWidthValue", [] { return static_cast<int>(Rectangle().widthCheck); });
    RegisterFunctions<int>(table, L"EnableHeightValue", [] { return static_cast<int>(Rectangle().heightCheck); });
    RegisterFunctions<double>(table, L"RectWHScale", [] { return CriteriaPages::GetDocumentScale(); });
    RegisterFunctions<int>(table, L"HeightDisplayUnit", [] { return static_cast<int>(Rectangle().heightUnit); });
    RegisterFunctions<int>(table, L"WidthDisplayUnit", [] { return static_cast<int>(Rectangle().widthUnit); });
    AddMember<Self, double>(table, this, L"WidthValue", &Self::GetWidthValue, &Self::SetWidthValue);
    AddMember<Self, double>(table, this, L"HeightValue", &Self::GetHeightValue, &Self::SetHeightValue);
    RegisterFunctions<double>(table, L"MaxRectWHValues", [] { return CriteriaPages::kHighestSize; });
    AddMember<Self, WXmlNode>(table, this, L"MatchWidthUnits", &Self::GetMatchWidthUnits);
    AddMember<Self, WXmlNode>(table, this, L"MatchWidthCurrentUnit", &Self::GetMatchWidthCurrentUnit, &Self::SetMatchWidthCurrentUnit);
    AddMember<Self, WXmlNode>(table, this, L"MatchHeightUnits", &Self::GetMatchHeightUnits);
    AddMember<Self, WXmlNode>(table, this, L"MatchHeightCurrentUnit", &Self::GetMatchHeightCurrentUnit, &Self::SetMatchHeightCurrentUnit);
    RegisterCommand(table, L"onResetFindRect", this, &Self::onResetFindRect);
}

std::uint32_t* WRectanglePageDS::State() { return CriteriaPages::KindState(FindCriteria::RectangleKind); }

void WRectanglePageDS::UpdateState() {
    const auto& r = Rectangle();
    if (std::uint32_t* state = State()) PageState::Settle(*state, r.editedCornersCheck || r.widthCheck || r.heightCheck);
}

int WRectanglePageDS::GetRectWithEditedCorners() { return static_cast<int>(Rectangle().editedCornersCheck); }

void WRectanglePageDS::SetRectWithEditedCorners(const int& value) {
    if (Store(Rectangle().editedCornersCheck, value)) NotifyPropertyChanged(L"RectWithEditedCorners,EnableCornersValuesKind");
}

QvoString WRectanglePageDS::GetAllorOneCornerValKind() { return Rectangle().allCorners ? kAllCorners : kOneCorner; }

void WRectanglePageDS::SetAllorOneCornerValKind(const QvoString& text) {
    Rectangle().allCorners = text == kAllCorners ? 1 : 0;
    NotifyPropertyChanged(L"AllorOneCornerValKind,RectWithEditedCorners");
}

WXmlNode WRectanglePageDS::GetMatchCornersCurrentItem() { return ItemWith(m_comparisons, L"index", Rectangle().cornerComparison); }

void WRectanglePageDS::SetMatchCornersCurrentItem(const WXmlNode& item) {
    if (!item) return;
    Rectangle().cornerComparison = static_cast<std::uint32_t>(AttributeInt(item, L"index", 1));
    NotifyPropertyChanged(L"MatchCornersCurrentItem");
}

double WRectanglePageDS::GetCornersValue() { return Rectangle().cornerValue; }

void WRectanglePageDS::SetCornersValue(const double& value) {
    const int rounded = Math::RoundHalfAway(value);
    if (rounded == Rectangle().cornerValue) return;
    Rectangle().cornerValue = rounded;
    NotifyPropertyChanged(L"CornersValue");
}

int WRectanglePageDS::GetCornersRoundValUnit() {
    WQZDoc* document = GetActiveDocument();
    return document ? document->GetDocPrefs().GetUnit() : 1;
}

int WRectanglePageDS::GetRectWidth() { return static_cast<int>(Rectangle().widthCheck); }
int WRectanglePageDS::GetRectHeight() { return static_cast<int>(Rectangle().heightCheck); }

void WRectanglePageDS::SetRectWidth(const int& value) {
    if (Store(Rectangle().widthCheck, value)) NotifyPropertyChanged(L"RectWidth,EnableWidthValue");
}

void WRectanglePageDS::SetRectHeight(const int& value) {
    if (Store(Rectangle().heightCheck, value)) NotifyPropertyChanged(L"RectHeight,EnableHeightValue");
}

double WRectanglePageDS::GetWidthValue() { return Rectangle().width; }
double WRectanglePageDS::GetHeightValue() { return Rectangle().height; }

void WRectanglePageDS::SetWidthValue(const double& value) {
    if (value == Rectangle().width) return;
    Rectangle().width = value;
    NotifyPropertyChanged(L"WidthValue");
}

void WRectanglePageDS::SetHeightValue(const double& value) {
    if (value == Rectangle().height) return;
    Rectangle().height = value;
    NotifyPropertyChanged(L"HeightValue");
}

WXmlNode WRectanglePageDS::GetMatchWidthCurrentUnit() { return ItemWith(m_widthUnits, L"index", Rectangle().widthUnit); }
WXmlNode WRectanglePageDS::GetMatchHeightCurrentUnit() { return ItemWith(m_heightUnits, L"index", Rectangle().heightUnit); }

void WRectanglePageDS::SetMatchWidthCurrentUnit(const WXmlNode& item) {
    if (!item) return;
    Rectangle().widthUnit = static_cast<std::uint32_t>(AttributeInt(item, L"index", 1));
    NotifyPropertyChanged(L"MatchWidthCurrentUnit,WidthDisplayUnit");
}

void WRectanglePageDS::SetMatchHeightCurrentUnit(const WXmlNode& item) {
    if (!item) return;
    Rectangle().heightUnit = static_cast<std::uint32_t>(AttributeInt(item, L"index", 1));
    NotifyPropertyChanged(L"MatchHeightCurrentUnit,HeightDisplayUnit");
}

void WRectanglePageDS::onResetFindRect() {
    Rectangle().editedCornersCheck = 0;
    NotifyPropertyChanged(L"RectWithEditedCorners,EnableCornersValuesKind");
    Rectangle().widthCheck = Rectangle().heightCheck = 0;
    NotifyPropertyChanged(L"RectWidth,EnableWidthValue,RectHeight,EnableHeightValue");
}
