#include "AppFrameWork/ViewCommands/WViewDataSource.h"

#include <cwchar>

#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/CDrawlibApp.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

struct QualityRow {
    int quality;
    const wchar_t* mode;  // the "ViewMode" string
    const wchar_t* text;  // the combo item's resource text; null: not in the combo
};
// In the order the strings are compared and the combo lists them.
constexpr QualityRow kQualities[] = {
    {1, L"c67f5323-e8f7-47c4-8378-75ec08f4d830", L"cf55bb57-1ba3-480d-80db-54d841518581"},
    {3, L"844cb5e2-5883-4b14-8916-e658a812cb58", L"6e46624d-3acd-4d4f-a09a-24b31576e10c"},
    {4, L"e09c1ea0-fedc-4508-9453-5b120aa79b15", L"e14d7e09-cfe7-4b11-ad12-28762aef3415"},
    {5, L"6f9db850-7ba6-442f-8963-dc4348031cbd", L"226cd1d0-c2d3-4553-93f9-f4c0fc8daf8c"},
    {6, L"141c5d5e-1b88-9cac-4187-9ca1d4f7b9a9", nullptr},
};
constexpr int kEnhanced = 4, kPixels = 5;

constexpr const wchar_t* kZoomStrings[] = {L"a9622ae5-e590-44c0-b978-92437f6db148",
                                           L"c0cbd79f-d500-4281-8cd4-c6c8dc6c8d47",
                                           L"59aed862-f406-4421-9d5d-f5494b38cde9"};

int QualityOf(WQZView* view) { return view ? view->GetViewQuality() : 0; }

}  // namespace

WViewDataSource::WViewDataSource() : AppEventListener(true) {
    m_itemData.LoadFromText(L"<WViewDataSource/>");
    AddPostConstructCallback([this] { BuildTable(); });
}

void WViewDataSource::BuildTable() {
    using namespace DataSourcePropertyTable;
    using W = WViewDataSource;
    auto& table = Table();
    const auto str = [&](const wchar_t* name, QvoString (W::*get)(), void (W::*set)(QvoString)) {
        RegisterStringAccessors(table, name, Binding::Getter<QvoString>::FromMember(this, get),
                                set ? Binding::Setter<QvoString>::FromMember(this, set) : Binding::Setter<QvoString>());
    };
    const auto num = [&](const wchar_t* name, int (W::*get)(), void (W::*set)(int)) {
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(this, get),
                             set ? Binding::Setter<int>::FromMember(this, set) : Binding::Setter<int>());
    };
    const auto item = [&](const wchar_t* name, WXmlNode (W::*get)(), void (W::*set)(WXmlNode)) {
        RegisterXmlNodeAccessors(table, name, Binding::Getter<WXmlNode>::FromMember(this, get),
                                 set ? Binding::Setter<WXmlNode>::FromMember(this, set) : Binding::Setter<WXmlNode>());
    };
    str(L"ViewMode", &W::GetViewMode, &W::SetViewMode);
    num(L"ViewModeEnabled", &W::GetViewModeEnabled, nullptr);
    num(L"EnhancedEnabled", &W::GetViewModeEnabled, nullptr);
    num(L"ToggleViewEnabled", &W::GetToggleViewEnabled, nullptr);
    num(L"SimulateOverprintsMode", &W::GetSimulateOverprintsMode, &W::SetSimulateOverprintsMode);
    num(L"LimitEffectResolutionMode", &W::GetLimitEffectResolutionMode, &W::SetLimitEffectResolutionMode);
    num(L"PixelPreviewMode", &W::GetPixelPreviewMode, &W::SetPixelPreviewMode);
    num(L"PixelPreviewEnabled", &W::GetViewModeEnabled, nullptr);
    num(L"SimulateOverprintsEnabled", &W::GetSimulateOverprintsEnabled, nullptr);
    num(L"LimitEffectResolutionEnabled", &W::GetLimitEffectResolutionEnabled, nullptr);
    RegisterCommand(table, L"OnToggleView", this, &W::OnToggleView);
    str(L"PageSorterZoomLevel", &W::GetPageSorterZoomLevel, &W::SetPageSorterZoomLevel);
    num(L"PageSorterZoomBtnsEnabled", &W::GetPageSorterZoomBtnsEnabled, nullptr);
    item(L"ViewQualityComboBoxItems", &W::GetViewQualityComboBoxItems, nullptr);
    item(L"ViewQualityComboCurrentItem", &W::GetViewQualityComboCurrentItem, &W::SetViewQualityComboCurrentItem);
}

void WViewDataSource::InitEventMap() {
    EventRegister0<WViewDataSource>::Create(*this, L"ActiveViewChange", this, &WViewDataSource::OnActiveViewChange);
    EventRegister0<WViewDataSource>::Create(*this, L"ColorDisplayChange", this,
                                            &WViewDataSource::OnColorDisplayChange);
    EventRegister0<WViewDataSource>::Create(*this, L"ViewQualityChange", this, &WViewDataSource::OnViewQualityChange);
}

QvoString WViewDataSource::ViewModeOfQuality(int quality) {
    for (const QualityRow& row : kQualities)
        if (row.quality == quality) return row.mode;
    return QvoString();
}

int WViewDataSource::QualityOfViewMode(const QvoString& mode) {
    for (const QualityRow& row : kQualities)
        if (mode == row.mode) return row.quality;
    return kEnhanced;
}

QvoString WViewDataSource::ZoomStringOfLevel(int level) {
    return kZoomStrings[level >= 1 && level <= 3 ? level - 1 : 1];
}

int WViewDataSource::LevelOfZoomString(const QvoString& text) {
    for (int level = 1; level <= 3; ++level)
        if (text == kZoomStrings[level - 1]) return level;
    return 2;
}

QvoString WViewDataSource::GetViewMode() { return ViewModeOfQuality(QualityOf(GetActiveQZView())); }

void WViewDataSource::SetViewMode(QvoString mode) {
    const int quality = QualityOfViewMode(mode);
    if (WQZView* view = GetActiveQZView()) view->SetViewQuality(quality);
}

int WViewDataSource::GetViewModeEnabled() { return GetActiveQZView() ? 1 : 0; }

int WViewDataSource::GetToggleViewEnabled() {
    WQZView* view = GetActiveQZView();
    return view && view->GetDrawlibDocument() && !view->HasInPlaceActiveItem() ? 1 : 0;
}

int WViewDataSource::GetSimulateOverprintsMode() {
    WQZView* view = GetActiveQZView();
    return view && view->GetSimulateOverprints() ? 1 : 0;
}

void WViewDataSource::SetSimulateOverprintsMode(int on) {
    WQZView* view = GetActiveQZView();
    if (!view) return;
    // Only the qualities that show overprints keep the switch on.
    view->SetSimulateOverprints(on != 0 && GetSimulateOverprintsEnabled());
    view->SetViewQuality(view->GetViewQuality());
}

int WViewDataSource::GetLimitEffectResolutionMode() {
    WQZView* view = GetActiveQZView();
    return view && view->GetLimitEffectResolution() ? 1 : 0;
}

void WViewDataSource::SetLimitEffectResolutionMode(int on) {
    WQZView* view = GetActiveQZView();
    if (!view) return;
    view->SetLimitEffectResolution(on != 0 && GetLimitEffectResolutionEnabled());
    view->SetViewQuality(view->GetViewQuality());
}

int WViewDataSource::GetPixelPreviewMode() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = view ? view->GetQZDoc() : nullptr;
    return document && document->GetDocPrefs().GetPixelPreview() ? 1 : 0;
}

void WViewDataSource::SetPixelPreviewMode(int on) {
    WQZView* view = GetActiveQZView();
    if (!view) return;
    // On shows pixels; off keeps the quality the view has.
    const int quality = on ? kPixels : view->GetViewQuality();
    if (WQZDoc* document = view->GetQZDoc()) document->GetDocPrefs().SetPixelPreview(on != 0);
    view->SetViewQuality(quality);
}

int WViewDataSource::GetSimulateOverprintsEnabled() {
    const int quality = QualityOf(GetActiveQZView());
    return quality == kEnhanced || quality == kPixels ? 1 : 0;
}

int WViewDataSource::GetLimitEffectResolutionEnabled() { return QualityOf(GetActiveQZView()) == kEnhanced ? 1 : 0; }

void WViewDataSource::OnToggleView() {
    if (WQZView* view = GetActiveQZView()) view->SetViewQuality(view->GetPreviousViewQuality());
}

void WViewDataSource::SetPageSorterZoomLevel(QvoString text) {
    const int level = LevelOfZoomString(text);
    const bool changed = level != m_sorterZoomLevel;
    m_sorterZoomLevel = level;
    WQZView* view = GetActiveQZView();
    if (!changed || !view) return;
    if (WPageImageMgr* sorter = ViewPageSorter::GetManager(view))
        sorter->SetThumbnailSize(ViewPageSorter::ThumbnailSizeForLevel(ZoomStringOfLevel(level)));
    NotifyPropertyChanged(L"PageSorterZoomLevel");
}

int WViewDataSource::GetPageSorterZoomBtnsEnabled() {
    WQZView* view = GetActiveQZView();
    return view && view->IsPageSorterShown() ? 1 : 0;
}

// The container is made valid with the source, so its items are made on
// the first read rather than "while it is not valid" (which never is).
WXmlNode WViewDataSource::Items() {
    WXmlNode root = m_itemData.GetRootElement();
    if (root.GetChildren().empty()) {
        for (const QualityRow& row : kQualities) {
            if (!row.text) continue;
            WXmlNode item = root.AppendChild(L"itemData");
            item.SetAttribute(L"guid", QvoString::Format(L"%d", row.quality));
            item.SetAttribute(L"text", Framework::Resources::GetString(row.text));
        }
    }
    return root;
}

WXmlNode WViewDataSource::FindItem(const QvoString& id) {
    for (const WXmlNode& item : Items().GetChildren(L"itemData"))
        if (item.GetAttribute(L"guid") == id) return item;
    return WXmlNode();
}

WXmlNode WViewDataSource::GetViewQualityComboBoxItems() { return Items().Clone(true); }

WXmlNode WViewDataSource::GetViewQualityComboCurrentItem() {
    WQZView* view = GetActiveQZView();
    if (!view) return WXmlNode();
    m_currentItem = FindItem(QvoString::Format(L"%d", view->GetViewQuality()));
    return m_currentItem ? m_currentItem.Clone(true) : WXmlNode();
}

void WViewDataSource::SetViewQualityComboCurrentItem(WXmlNode item) {
    const QvoString id = item ? item.GetAttribute(L"guid") : QvoString();
    const QvoString current = m_currentItem ? m_currentItem.GetAttribute(L"guid") : QvoString();
    if (id == current) return;
    m_currentItem = item ? item.Clone(true) : WXmlNode();
    const int quality = static_cast<int>(std::wcstol(id.c_str(), nullptr, 10));
    WQZView* view = GetActiveQZView();
    if (!view) return;
    view->SetViewQuality(quality);
    NotifyPropertyChanged(L"ViewQualityComboCurrentItem");
}

void WViewDataSource::OnColorDisplayChange() {
    WQZView* view = GetActiveQZView();
    if (!view) return;
    // The whole view is drawn again in the new colours.
    view->InvalidateRect(nullptr, true);
    if (!view->HasInPlaceActiveItem()) RefreshSelectionStatusText();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"RefreshLensDocker");
}
