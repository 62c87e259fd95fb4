#include "datasources/AppData/AppDataSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "AppFrameWork/DocServices/WDrawingInfo.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "datasources/AppData/OffsetLimits.h"
#include "datasources/AppData/PrintWizardSave.h"
#include "datasources/DataSourcePropertyTable.h"
#include "snapping/ObjectSnap.h"
#include "snapping/SnappingPreferences.h"

namespace {

using OffsetLimits::kOffsetLimit;
using OffsetLimits::kSmallestNudge;
constexpr const wchar_t* kUnitsComboLabel = L"df6a5bbb-e06e-4ef2-9190-eefe5ed118be";

CDrawlibDoc* ActiveDocument() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetActiveDocument() : nullptr;
}

// A fixed value as a read-only property; the table keeps it alive.
template <typename T>
struct Constant {
    T value;
    T Get() { return value; }
};

template <typename T>
Binding::Getter<T> ConstantGetter(IReflectableImpl<IDataSource>& table, T value) {
    auto constant = std::make_shared<Constant<T>>(Constant<T>{value});
    table._KeepAlive(constant);
    return Binding::Getter<T>::FromMember(constant.get(), &Constant<T>::Get);
}

// A preference switch as an int property: stored as on or off, announced always.
void Store(CAppPrefObject<bool>& preference, int value) { preference.SetValue(value != 0); }

}  // namespace

WAppDataSource::WAppDataSource() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

// The table in the order the bound descriptions know it.
void WAppDataSource::BuildTable() {
    using namespace DataSourcePropertyTable;
    using W = WAppDataSource;
    auto& table = Table();
    auto constantInt = [&](const wchar_t* name, int value) { RegisterIntAccessors(table, name, ConstantGetter(table, value)); };
    auto constantUInt = [&](const wchar_t* name, unsigned value) {
        RegisterUIntAccessors(table, name, ConstantGetter(table, value));
    };
    auto constantDouble = [&](const wchar_t* name, double value) {
        RegisterDoubleAccessors(table, name, ConstantGetter(table, value));
    };
    auto ro = [&](const wchar_t* name, int (W::*get)()) { AddIntGetter(table, this, name, get); };
    auto rw = [&](const wchar_t* name, int (W::*get)(), void (W::*set)(const int&)) {
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(this, get),
                             Binding::Setter<int>::FromMember(this, set));
    };
    auto rwDouble = [&](const wchar_t* name, double (W::*get)(), void (W::*set)(const double&)) {
        RegisterDoubleAccessors(table, name, Binding::Getter<double>::FromMember(this, get),
                                Binding::Setter<double>::FromMember(this, set));
    };
    auto drop = [&](const wchar_t* name, void (W::*set)(const QvoUtils::Any&)) {
        RegisterAnyAccessors(table, name, Binding::Getter<QvoUtils::Any>::FromMember(this, &W::GetDropHolder),
                             Binding::Setter<QvoUtils::Any>::FromMember(this, set));
    };
    auto command = [&](const wchar_t* name, void (W::*run)()) { RegisterCommand(table, name, this, run); };
    ro(L"ToolboxEnable", &W::GetToolboxEnable);
    ro(L"DocumentAvailable", &W::GetDocumentAvailable);
    ro(L"TextObjectEnable", &W::GetTextObjectEnable);
    constantUInt(L"SlowIncreaseSpeed", 1);
    constantUInt(L"MedIncreaseSpeed", 2);
    constantUInt(L"FastIncreaseSpeed", 4);
    constantInt(L"DisplayUnitsForRoundedInt", 17);
    constantInt(L"AngleUnits", 11);
    rw(L"AlignToPixel", &W::GetAlignToPixel, &W::SetAlignToPixel);
    ro(L"AlignToPixelEnable", &W::GetAlignToPixelEnable);
    rw(L"SnapToPixel", &W::GetSnapToPixel, &W::SetSnapToPixel);
    ro(L"SnapToPixelEnable", &W::GetSnapToPixelEnable);
    rw(L"SnapToPage", &W::GetSnapToPage, &W::SetSnapToPage);
    rw(L"AlignmentGuides", &W::GetAlignmentGuides, &W::SetAlignmentGuides);
    rw(L"UseAlignmentGuideMargins", &W::GetUseAlignmentGuideMargins, &W::SetUseAlignmentGuideMargins);
    ro(L"AlignmentGuideMarginsEnable", &W::GetAlignmentGuides);
    rwDouble(L"AlignmentGuideMarginsX", &W::GetAlignmentGuideMarginsX, &W::SetAlignmentGuideMarginsX);
    rwDouble(L"AlignmentGuideMarginsY", &W::GetAlignmentGuideMarginsY, &W::SetAlignmentGuideMarginsY);
    rw(L"MarginsLocked", &W::GetMarginsLocked, &W::SetMarginsLocked);
    RegisterListItemAccessors(table, L"TopSingleConnector", ConstantGetter(table, WCmnUI_ListItem{}));
    RegisterListItemAccessors(table, L"BottomSingleConnector", ConstantGetter(table, WCmnUI_ListItem{}));
    rw(L"CloseSnapToFlyout", &W::GetCloseSnapToFlyout, &W::SetCloseSnapToFlyout);
    command(L"TogglePreviewColors", &W::OnTogglePreviewColors);
    AddStringGetter(table, this, L"TogglePreviewColorsIconState", &W::GetTogglePreviewColorsIconState);
    rw(L"SnapOff", &W::GetSnapOff, &W::SetSnapOff);
    rw(L"GravitySnap", &W::GetGravitySnap, &W::SetGravitySnap);
    rw(L"SnapToObjects", &W::GetSnapToObjects, &W::SetSnapToObjects);
    rw(L"SnapToGrid", &W::GetSnapToGrid, &W::SetSnapToGrid);
    rw(L"SnapToGuidelines", &W::GetSnapToGuidelines, &W::SetSnapToGuidelines);
    constantInt(L"IsSnapToGuidelinesAvail", 1);
    ro(L"IsAllSnapEnabled", &W::GetIsAllSnapEnabled);
    ro(L"IsNoneSnapEnabled", &W::GetIsNoneSnapEnabled);
    command(L"OnAllSnap", &W::OnAllSnap);
    command(L"OnNoneSnap", &W::OnNoneSnap);
    rw(L"DynamicGuides", &W::GetDynamicGuides, &W::SetDynamicGuides);
    ro(L"CustomizingUI", &W::GetCustomizingUI);
    command(L"OnAlignmentGuidesSetup", &W::OnAlignmentGuidesSetup);
    command(L"OnDynamicGuidesSetup", &W::OnDynamicGuidesSetup);
    command(L"OnSearchMavikContent", &W::OnSearchMavikContent);
    ro(L"IsPatternDocument", &W::GetIsPatternDocument);
    ro(L"DisplayNonPrintingChars", &W::GetDisplayNonPrintingChars);
    constantDouble(L"NudgeOffsetMin", kSmallestNudge);
    constantDouble(L"NudgeOffsetMax", kOffsetLimit);
    AddStringGetter(table, this, L"UnitsComboLabel", &W::GetUnitsComboLabel);
    constantDouble(L"DuplicateOffsetXMin", -kOffsetLimit);
    constantDouble(L"DuplicateOffsetYMin", -kOffsetLimit);
    constantDouble(L"DuplicateOffsetXMax", kOffsetLimit);
    constantDouble(L"DuplicateOffsetYMax", kOffsetLimit);
    constantInt(L"DuplicateOffsetBlank", 1);
    rw(L"ShowImageMap", &W::GetShowImageMap, &W::SetShowImageMap);
    rw(L"VerifyInternetLinks", &W::GetVerifyInternetLinks, &W::SetVerifyInternetLinks);
    drop(L"OnDragOver", &W::SetOnDragOver);
    drop(L"OnDrop", &W::SetOnDrop);
    command(L"OnNewDocument", &W::OnNewDocument);
}

void WAppDataSource::InitEventMap() {
    using R = EventRegister0<WAppDataSource>;
    R::Create(*this, L"NewDocument", this, &WAppDataSource::OnDocumentOpenedOrClosed);
    R::Create(*this, L"CloseDocument", this, &WAppDataSource::OnDocumentOpenedOrClosed);
    R::Create(*this, L"SelectionChange", this, &WAppDataSource::OnSelectionChange);
    R::Create(*this, L"ActiveViewChange", this, &WAppDataSource::OnActiveViewChange);
    R::Create(*this, L"ViewQualityChange", this, &WAppDataSource::OnViewQualityChange);
    R::Create(*this, L"PageSorterViewStateChanged", this, &WAppDataSource::OnPageSorterViewStateChanged);
    EventRegister1<WAppDataSource, PRNSAVEFILEINFO*>::Create(*this, L"SBWizardSaveFile", this,
                                                             &WAppDataSource::OnWizardSaveFile);
}

void WAppDataSource::OnWizardSaveFile(PRNSAVEFILEINFO* record) { SaveFileForWizard(record); }

void WAppDataSource::OnDocumentOpenedOrClosed() {
    NotifyPropertyChanged(L"ToolboxEnable,SnapToPixelEnable,DocumentAvailable,IsPatternDocument,IsAllSnapEnabled,IsNoneSnapEnabled");
}

void WAppDataSource::OnActiveViewChange() {
    NotifyPropertyChanged(L"AlignmentGuides,UseAlignmentGuideMargins,AlignmentGuideMarginsEnable,AlignmentGuideMarginsX,"
                          L"AlignmentGuideMarginsY,ToolboxEnable,IsPatternDocument");
}

void WAppDataSource::OnPageSorterViewStateChanged() { NotifyPropertyChanged(L"ToolboxEnable"); }

int WAppDataSource::GetToolboxEnable() {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return 0;
    WQZApp* app = WQZApp::Get();
    auto* view = dynamic_cast<WQZView*>(app->GetActiveView());
    if (!view || view->GetDrawlibDocument() != document) return 1;
    return view->IsPageSorterShown() ? 0 : 1;
}

QvoString WAppDataSource::GetUnitsComboLabel() { return Framework::Resources::GetString(kUnitsComboLabel); }

int WAppDataSource::GetDocumentAvailable() { return ActiveDocument() ? 1 : 0; }

int WAppDataSource::GetTextObjectEnable() {
    auto* document = dynamic_cast<WQZDoc*>(ActiveDocument());
    WDrawingInfo* info = document ? document->GetDrawingInfo() : nullptr;
    if (!info) return 0;
    if (info->IsStale()) info->CountDrawingStatistics();
    return info->GetNumTextObjects() > 0 ? 1 : 0;
}

int WAppDataSource::GetSnapToPage() { return QZPrefs::Gravity::SnapToPage.GetValue() ? 1 : 0; }

void WAppDataSource::SetSnapToPage(const int& on) {
    Store(QZPrefs::Gravity::SnapToPage, on);
    NotifyPropertyChanged(L"SnapToPage,IsAllSnapEnabled,IsNoneSnapEnabled");
}

int WAppDataSource::GetAlignmentGuides() { return QZPrefs::Gravity::AlignmentGuides.GetValue() ? 1 : 0; }

void WAppDataSource::SetAlignmentGuides(const int& on) {
    Store(QZPrefs::Gravity::AlignmentGuides, on);
    NotifyPropertyChanged(L"AlignmentGuides,AlignmentGuideMarginsEnable");
}

int WAppDataSource::GetUseAlignmentGuideMargins() { return QZPrefs::Gravity::UseMargins.GetValue() ? 1 : 0; }

void WAppDataSource::SetUseAlignmentGuideMargins(const int& on) {
    Store(QZPrefs::Gravity::UseMargins, on);
    NotifyPropertyChanged(L"UseAlignmentGuideMargins,AlignmentGuideMarginsEnable");
}

double WAppDataSource::GetAlignmentGuideMarginsX() { return double(CObjectSnap::GetAlignmentGuideMarginX(ActiveDocument())); }
double WAppDataSource::GetAlignmentGuideMarginsY() { return double(CObjectSnap::GetAlignmentGuideMarginY(ActiveDocument())); }
void WAppDataSource::SetAlignmentGuideMarginsX(const double& value) { SetMargin(true, value); }
void WAppDataSource::SetAlignmentGuideMarginsY(const double& value) { SetMargin(false, value); }

// Each margin is kept in the active document's own preferences (the new
// documents' defaults without one).
void WAppDataSource::SetMargin(bool x, double value) {
    using namespace QZPrefs::Gravity;
    // Not a number changes nothing; a huge value stops at the offsets' limit.
    if (std::isnan(value)) return;
    value = std::clamp(value, -kOffsetLimit, kOffsetLimit);
    CDrawlibDoc* document = ActiveDocument();
    const long rounded = Math::RoundHalfAway(value);
    if (GetMarginsLocked()) {
        const long marginX = CObjectSnap::GetAlignmentGuideMarginX(document);
        const long marginY = CObjectSnap::GetAlignmentGuideMarginY(document);
        const long other = x ? marginY : marginX, own = x ? marginX : marginY;
        // With the replaced margin at 0 the ratio is unknown: the other stays.
        if (other == 0 || own != 0) {
            const double follows = other == 0 ? value : std::fabs(double(other)) * value / std::fabs(double(own));
            const long followed = Math::RoundHalfAway(std::clamp(follows, -kOffsetLimit, kOffsetLimit));
            SetDocumentValue(document, MarginPreference(!x), followed);
            NotifyPropertyChanged(x ? L"AlignmentGuideMarginsY" : L"AlignmentGuideMarginsX");
        }
    }
    SetDocumentValue(document, MarginPreference(x), rounded);
    NotifyPropertyChanged(x ? L"AlignmentGuideMarginsX" : L"AlignmentGuideMarginsY");
}

int WAppDataSource::GetMarginsLocked() {
    return QZPrefs::Gravity::DocumentValue(ActiveDocument(), QZPrefs::Gravity::MarginsLockRatio) ? 1 : 0;
}

void WAppDataSource::SetMarginsLocked(const int& on) {
    QZPrefs::Gravity::SetDocumentValue(ActiveDocument(), QZPrefs::Gravity::MarginsLockRatio, on != 0);
    NotifyPropertyChanged(L"MarginsLocked");
}
