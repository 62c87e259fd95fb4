// The snapping modes, gravity and dynamic guides of the application data
// source, and the commands that switch all modes or open the object-snapping
// docker at a section.
#include <algorithm>

#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "Binding/DataSourceFactory.h"
#include "Framework/Dockers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "datasources/AppData/AppDataSource.h"
#include "snapping/ObjectSnap/ObjectSnapSources.h"
#include "snapping/SnappingPreferences.h"

namespace {

constexpr const wchar_t* kObjectSnapDocker = L"a8b139f6-dd44-0883-49e9-8b18d2b16f38";
constexpr const wchar_t* kAlignmentGuidesSection = L"273e18a8-e59a-4f44-ad00-05f39492b372";
constexpr const wchar_t* kDynamicGuidesSection = L"f8a5da7e-c2ae-495a-9597-a59c9fd0203d";
const bool kObjectSnapDockerRegistered = (Framework::RegisterDocker(kObjectSnapDocker, L"Snap to Objects"), true);

constexpr const wchar_t* kModesChanged = L",IsAllSnapEnabled,IsNoneSnapEnabled";

WQZDoc* ActiveQZDocument() {
    WQZApp* app = WQZApp::Get();
    return app ? dynamic_cast<WQZDoc*>(app->GetActiveDocument()) : nullptr;
}

// The engine's document preferences of the active document, or the new
// documents' defaults when none is active.
CDocPrefs& ActiveDocPrefs() {
    WQZDoc* document = ActiveQZDocument();
    return document ? document->GetDocPrefs() : NewDocumentPrefs::GetDefaultDocPrefs();
}

WAppPrefs* AppPrefsOrNull() {
    WQZApp* app = WQZApp::Get();
    return app ? &app->GetAppPrefs() : nullptr;
}

QvoString ModesChanged(const wchar_t* name) { return QvoString(name) + kModesChanged; }

}  // namespace

void WAppDataSource::OnViewQualityChange() {
    NotifyPropertyChanged(L"SnapToPixel,SnapToPixelEnable,IsAllSnapEnabled,IsNoneSnapEnabled");
}

int WAppDataSource::GetSnapToObjects() {
    WAppPrefs* prefs = AppPrefsOrNull();
    return prefs && prefs->GetSnapToObjects() ? 1 : 0;
}

void WAppDataSource::SetSnapToObjects(const int& on) {
    if (WAppPrefs* prefs = AppPrefsOrNull()) prefs->SetSnapToObjects(on != 0);
    RefreshSelectionStatusText();
    NotifyPropertyChanged(ModesChanged(L"SnapToObjects"));
}

int WAppDataSource::GetSnapToGrid() { return ActiveDocPrefs().GetSnapToGrid() ? 1 : 0; }

void WAppDataSource::SetSnapToGrid(const int& on) {
    ActiveDocPrefs().SetSnapToGrid(on != 0);
    RefreshSelectionStatusText();
    NotifyPropertyChanged(ModesChanged(L"SnapToGrid"));
}

int WAppDataSource::GetSnapToGuidelines() { return ActiveDocPrefs().GetSnapToGuidelines() ? 1 : 0; }

void WAppDataSource::SetSnapToGuidelines(const int& on) {
    ActiveDocPrefs().SetSnapToGuidelines(on != 0);
    RefreshSelectionStatusText();
    NotifyPropertyChanged(ModesChanged(L"SnapToGuidelines"));
}

int WAppDataSource::GetSnapToPixelEnable() {
    constexpr int kPixelPreview = 5;  // the view quality that shows device pixels
    WQZDoc* document = ActiveQZDocument();
    if (!document) return 0;
    auto* view = dynamic_cast<WQZView*>(WQZApp::Get()->GetActiveView());
    return view && view->GetDrawlibDocument() == document && view->GetViewQuality() == kPixelPreview ? 1 : 0;
}

int WAppDataSource::GetSnapToPixel() {
    return GetSnapToPixelEnable() && ActiveQZDocument()->GetDocPrefs().GetSnapToPixel() ? 1 : 0;
}

void WAppDataSource::SetSnapToPixel(const int& on) {
    WQZDoc* document = ActiveQZDocument();
    if (!document) return;
    document->GetDocPrefs().SetSnapToPixel(on != 0);
    NotifyPropertyChanged(ModesChanged(L"SnapToPixel"));
}

int WAppDataSource::GetSnapOff() {
    WAppPrefs* prefs = AppPrefsOrNull();
    return prefs ? prefs->GetSnapOff() : 0;
}

void WAppDataSource::SetSnapOff(const int& value) {
    if (WAppPrefs* prefs = AppPrefsOrNull()) prefs->SetSnapOff(value);
    NotifyPropertyChanged(L"SnapOff");
    if (value != 0) IAppEventBroadcaster::GetInstance().NotifyListeners(L"SnapOffChanged");
}

int WAppDataSource::GetGravitySnap() {
    WAppPrefs* prefs = AppPrefsOrNull();
    return prefs && prefs->GetGravitySnap() ? 1 : 0;
}

void WAppDataSource::SetGravitySnap(const int&) {
    if (WAppPrefs* prefs = AppPrefsOrNull()) prefs->SetGravitySnap(!prefs->GetGravitySnap());
    NotifyPropertyChanged(L"GravitySnap");
}

int WAppDataSource::GetDynamicGuides() {
    WAppPrefs* prefs = AppPrefsOrNull();
    return prefs && prefs->GetDynamicGuides() ? 1 : 0;
}

void WAppDataSource::SetDynamicGuides(const int& on) {
    if (WAppPrefs* prefs = AppPrefsOrNull()) prefs->SetDynamicGuides(on != 0);
    NotifyPropertyChanged(L"DynamicGuides");
}

std::array<bool, 5> WAppDataSource::SnapModes() {
    const CDocPrefs& prefs = ActiveDocPrefs();
    WAppPrefs* app = AppPrefsOrNull();
    return {QZPrefs::Gravity::SnapToPage.GetValue(), prefs.GetSnapToPixel(), prefs.GetSnapToGrid(),
            prefs.GetSnapToGuidelines(), app && app->GetSnapToObjects()};
}

int WAppDataSource::GetIsAllSnapEnabled() {
    if (!ActiveQZDocument()) return 0;
    const std::array<bool, 5> modes = SnapModes();
    return std::any_of(modes.begin(), modes.end(), [](bool on) { return !on; }) ? 1 : 0;
}

int WAppDataSource::GetIsNoneSnapEnabled() {
    if (!ActiveQZDocument()) return 0;
    const std::array<bool, 5> modes = SnapModes();
    return std::any_of(modes.begin(), modes.end(), [](bool on) { return on; }) ? 1 : 0;
}

void WAppDataSource::OnAllSnap() { SwitchAllSnapModes(true); }
void WAppDataSource::OnNoneSnap() { SwitchAllSnapModes(false); }

void WAppDataSource::SwitchAllSnapModes(bool on) {
    WQZDoc* document = ActiveQZDocument();
    if (!document) return;
    if (WAppPrefs* prefs = AppPrefsOrNull()) prefs->SetSnapToObjects(on);
    RefreshSelectionStatusText();
    NotifyPropertyChanged(ModesChanged(L"SnapToObjects"));
    document->GetDocPrefs().SetSnapToPixel(on);
    NotifyPropertyChanged(ModesChanged(L"SnapToPixel"));
    QZPrefs::Gravity::SnapToPage.SetValue(on);
    NotifyPropertyChanged(ModesChanged(L"SnapToPage"));
    SetSnapToGrid(on ? 1 : 0);
    document->GetDocPrefs().SetSnapToGuidelines(on);
    RefreshSelectionStatusText();
    NotifyPropertyChanged(ModesChanged(L"SnapToGuidelines"));
    RefreshSelectionStatusText();
}

void WAppDataSource::SetCloseSnapToFlyout(const int&) {
    // The headless frame shows no flyouts: there is nothing to close.
}

void WAppDataSource::OnAlignmentGuidesSetup() { ShowObjectSnapSection(kAlignmentGuidesSection); }
void WAppDataSource::OnDynamicGuidesSetup() { ShowObjectSnapSection(kDynamicGuidesSection); }

void WAppDataSource::ShowObjectSnapSection(const wchar_t* section) {
    Framework::ShowDocker(kObjectSnapDocker);
    if (ObjectSnapDS* docker = FindDataSource<ObjectSnapDS>(GetDataContext())) docker->ScrollTo(section);
}
