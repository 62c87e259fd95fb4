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

// The metric pair of margins serves while the active document's rulers
// count in a metric unit (millimetre, centimetre, metre, kilometre).
bool IsMetric() {
    auto* document = dynamic_cast<WQZDoc*>(ActiveDocument());
    if (!document) return false;
    const int unit = document->GetDocPrefs().GetUnit();
    return unit == 2 || unit == 5 || unit == 9 || unit == 10;
}

CDocPrefObject<long>& MarginStore(bool x) {
    using namespace QZPrefs::Gravity;
    if (x) return IsMetric() ? MarginsXMetric : MarginsXInch;
    return IsMetric() ? MarginsYMetric : MarginsYInch;
}

// A preference switch as an int property: stored as on or off, announced always.
void Store(CAppPrefObject<bool>& preference, int value) { preference.SetValue(value != 0); }

}  // namespace

WAppDataSource::WAppDataSource() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WAppDataSource::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Int = Binding::Getter<int>;
    using SetInt = Binding::Setter<int>;
    auto& table = Table();
    auto constantInt = [&](const wchar_t* name, int value) { RegisterIntAccessors(table, name, ConstantGetter(table, value)); };
    auto constantUInt = [&](const wchar_t* name, unsigned value) {
        RegisterUIntAccessors(table, name, ConstantGetter(table, value));
    };
    auto constantDouble = [&](const wchar_t* name, double value) {
        RegisterDoubleAccessors(table, name, ConstantGetter(table, value));
    };
    AddIntGetter(table, this, L"ToolboxEnable", &WAppDataSource::GetToolboxEnable);
    AddIntGetter(table, this, L"DocumentAvailable", &WAppDataSource::GetDocumentAvailable);
    AddIntGetter(table, this, L"TextObjectEnable", &WAppDataSource::GetTextObjectEnable);
    constantUInt(L"SlowIncreaseSpeed", 1);
    constantUInt(L"MedIncreaseSpeed", 2);
    constantUInt(L"FastIncreaseSpeed", 4);
    constantInt(L"DisplayUnitsForRoundedInt", 17);
    constantInt(L"AngleUnits", 11);
    RegisterIntAccessors(table, L"SnapToPage", Int::FromMember(this, &WAppDataSource::GetSnapToPage),
                         SetInt::FromMember(this, &WAppDataSource::SetSnapToPage));
    RegisterIntAccessors(table, L"AlignmentGuides", Int::FromMember(this, &WAppDataSource::GetAlignmentGuides),
                         SetInt::FromMember(this, &WAppDataSource::SetAlignmentGuides));
    RegisterIntAccessors(table, L"UseAlignmentGuideMargins",
                         Int::FromMember(this, &WAppDataSource::GetUseAlignmentGuideMargins),
                         SetInt::FromMember(this, &WAppDataSource::SetUseAlignmentGuideMargins));
    AddIntGetter(table, this, L"AlignmentGuideMarginsEnable", &WAppDataSource::GetAlignmentGuides);
    using Double = Binding::Getter<double>;
    using SetDouble = Binding::Setter<double>;
    RegisterDoubleAccessors(table, L"AlignmentGuideMarginsX",
                            Double::FromMember(this, &WAppDataSource::GetAlignmentGuideMarginsX),
                            SetDouble::FromMember(this, &WAppDataSource::SetAlignmentGuideMarginsX));
    RegisterDoubleAccessors(table, L"AlignmentGuideMarginsY",
                            Double::FromMember(this, &WAppDataSource::GetAlignmentGuideMarginsY),
                            SetDouble::FromMember(this, &WAppDataSource::SetAlignmentGuideMarginsY));
    RegisterIntAccessors(table, L"MarginsLocked", Int::FromMember(this, &WAppDataSource::GetMarginsLocked),
                         SetInt::FromMember(this, &WAppDataSource::SetMarginsLocked));
    constantInt(L"IsSnapToGuidelinesAvail", 1);
    constantDouble(L"NudgeOffsetMin", kSmallestNudge);
    constantDouble(L"NudgeOffsetMax", kOffsetLimit);
    AddStringGetter(table, this, L"UnitsComboLabel", &WAppDataSource::GetUnitsComboLabel);
    constantDouble(L"DuplicateOffsetXMin", -kOffsetLimit);
    constantDouble(L"DuplicateOffsetYMin", -kOffsetLimit);
    constantDouble(L"DuplicateOffsetXMax", kOffsetLimit);
    constantDouble(L"DuplicateOffsetYMax", kOffsetLimit);
    constantInt(L"DuplicateOffsetBlank", 1);
}

void WAppDataSource::InitEventMap() {
    using R = EventRegister0<WAppDataSource>;
    R::Create(*this, L"NewDocument", this, &WAppDataSource::OnDocumentOpenedOrClosed);
    R::Create(*this, L"CloseDocument", this, &WAppDataSource::OnDocumentOpenedOrClosed);
    R::Create(*this, L"ActiveViewChange", this, &WAppDataSource::OnActiveViewChange);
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

double WAppDataSource::GetAlignmentGuideMarginsX() { return double(MarginStore(true).GetValue()); }
double WAppDataSource::GetAlignmentGuideMarginsY() { return double(MarginStore(false).GetValue()); }
void WAppDataSource::SetAlignmentGuideMarginsX(const double& value) { SetMargin(true, value); }
void WAppDataSource::SetAlignmentGuideMarginsY(const double& value) { SetMargin(false, value); }

void WAppDataSource::SetMargin(bool x, double value) {
    // Not a number changes nothing; a huge value stops at the offsets' limit.
    if (std::isnan(value)) return;
    value = std::clamp(value, -kOffsetLimit, kOffsetLimit);
    const int rounded = Math::RoundHalfAway(value);
    if (GetMarginsLocked()) {
        const long other = MarginStore(!x).GetValue(), own = MarginStore(x).GetValue();
        // With the replaced margin at 0 the ratio is unknown: the other stays.
        if (other == 0 || own != 0) {
            const double follows = other == 0 ? value : std::fabs(double(other)) * value / std::fabs(double(own));
            MarginStore(!x).SetValue(Math::RoundHalfAway(std::clamp(follows, -kOffsetLimit, kOffsetLimit)));
            NotifyPropertyChanged(x ? L"AlignmentGuideMarginsY" : L"AlignmentGuideMarginsX");
        }
    }
    MarginStore(x).SetValue(rounded);
    NotifyPropertyChanged(x ? L"AlignmentGuideMarginsX" : L"AlignmentGuideMarginsY");
}

int WAppDataSource::GetMarginsLocked() { return QZPrefs::Gravity::MarginsLockRatio.GetValue() ? 1 : 0; }

void WAppDataSource::SetMarginsLocked(const int& on) {
    QZPrefs::Gravity::MarginsLockRatio.SetValue(on != 0);
    NotifyPropertyChanged(L"MarginsLocked");
}
