/*
 * Supplies the internet toolbar's URL box, target-frame box, boundary and link colour controls and
 * the links menu, and turns what is chosen there into link changes. The toolbar setters share the
 * records of WTBItemsInfo: they store a value, mark it in changeBits, and ApplyKind then applies
 * it. The two boxes keep a set item pending until it is committed or cancelled, but an item from
 * the last filled drop-down list commits at once. The menu hands back only a command id, so
 * SetInternetLinkItem has to walk anchors and pages in the order in which BuildInternetLinksMenu
 * numbered them.
 */
#include "AppFrameWork/QZApp/RecentValueLists.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZApp/WTBItemsMgr.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "AppFunctionalCore/ToolbarItems/InternetItems.h"
#include "DocEngine/AnchorPageLink.h"
#include "DocEngine/PageFunctions.h"
#include "ResourceLib/Resources.h"
#include "snapping/SwatchItems.h"

namespace {

// Resource keys of the texts the boxes show while nothing is set. The commit code compares the
// entered text with these same strings, so display and test have to use the same key.
constexpr const wchar_t* kNoUrl = L"6754c6bd-f169-420c-b8a4-dd2190d6f686";
constexpr const wchar_t* kNoFrame = L"8cb81679-f7bf-424c-be55-bf51b1bc24a3";
constexpr const wchar_t* kPageWord = L"ff7b1f10-5260-409d-b765-497108d89904";
constexpr const wchar_t* kBookmarkWord = L"62122941-d5ae-4d03-a455-0f57a068b0e9";
constexpr const wchar_t* kMore = L"5203f243-e976-4fb0-a66b-0de296c987b4";
// Goes into the menu as a raw guid attribute, whereas the keys above are looked up as text first.
constexpr const wchar_t* kSeparator = L"266435b4-6e53-460f-9fa7-f45be187d400";
constexpr const wchar_t* kBoundary1 = L"cf083d4f-22a8-4926-82a3-17af49bfcd6f";
constexpr const wchar_t* kBoundary2 = L"007099e1-efb8-4f0a-8fc3-0163d36731b1";
// Legacy string ids of the frame names offered after the recent ones; an id that yields no text is
// left out of the list.
constexpr int kPredefinedFrames[] = {31269, 31270, 31271, 31272, 31273};

// The ids lie back to back: bookmarks and pages take 33770 to 33779, and kUrlMore follows at
// 33780.
constexpr unsigned kBookmarkMore = 33769, kFirstBookmark = 33770, kUrlMore = 33780, kFirstUrl = 33781;
// Limit for each of the two menu groups. With 11, the last bookmark id would be 33780 and collide
// with kUrlMore, so the ids above have to move if this grows.
constexpr int kMenuEntries = 10;

QvoString Text(const wchar_t* key) { return Framework::Resources::GetString(key); }
QvoString Decimal(std::int64_t value) { return QvoString::FromUtf8(std::to_string(value)); }

WTBItemsMgr* ItemsManager() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetTBItemsMgr() : nullptr;
}
WTBItemsInfo* ItemsInfo() {
    WTBItemsMgr* manager = ItemsManager();
    return manager ? manager->GetItemsInfo() : nullptr;
}
// Without a manager the result is 2, which turns everything off: the URL and frame boxes need 0,
// and the colours need any value but 2.
int UrlTarget() {
    WTBItemsMgr* manager = ItemsManager();
    return manager ? manager->GetItemTargetForActiveView(kItemURLInfo) : 2;
}
// The flag has to be added before ApplyItemEdits runs. Flags added earlier by the caller go out in
// the same call, which is how ApplyUrl changes URL and frame together.
void ApplyKind(std::uint32_t kind) {
    if (WTBItemsMgr* manager = ItemsManager()) {
        manager->AddChangeFlags(static_cast<std::int32_t>(kind));
        manager->ApplyItemEdits(nullptr);
    }
}

// The recent entries from the top, up to the first empty one.
std::vector<QvoString> RecentEntries(int list) {
    std::vector<QvoString> entries;
    WQZApp* app = WQZApp::Get();
    if (CFRWFileList* recent = app ? app->GetFileList(list) : nullptr)
        for (const QvoString& entry : recent->Items()) {
            if (entry.IsEmpty()) break;
            entries.push_back(entry);
        }
    return entries;
}

// Keeps the order of first appearance, so recent entries stay ahead of the choices added after
// them.
void AddUnlisted(std::vector<QvoString>& texts, const QvoString& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

}  // namespace

// Rebuilds one drop-down list and its GUID table together. The table is cleared first, so a GUID
// from an earlier filling no longer counts as a listed item and the setters treat it like typed
// text.
WXmlNode WLinksAndAnchorsDS::FillBoxItems(WXmlNode box, const QvoString& listName, const std::vector<QvoString>& texts,
                                          std::map<QvoString, QvoString>& known) {
    known.clear();
    for (const WXmlNode& child : box.GetChildren(listName)) box.RemoveChild(child);
    WXmlNode items = box.AppendChild(listName);
    for (const QvoString& text : texts) {
        WXmlNode item = CreateItem(items, &text);
        known[item.GetAttribute(L"guid")] = text;
    }
    return items.Clone(true);
}

int WLinksAndAnchorsDS::GetInternetUrlEnabled() { return m_document && UrlTarget() == 0 ? 1 : 0; }

WXmlNode WLinksAndAnchorsDS::GetInternetUrlItem() {
    // The stored item is reused between reads, so the default text is written first; otherwise a
    // URL from an earlier selection would remain.
    m_urlItem.SetAttribute(L"text", Text(kNoUrl));
    if (WTBItemsInfo* info = UrlTarget() == 0 ? ItemsInfo() : nullptr)
        if (!info->GetURLInfoProp()->url.IsEmpty()) m_urlItem.SetAttribute(L"text", info->GetURLInfoProp()->url);
    return m_urlItem.Clone(true);
}

void WLinksAndAnchorsDS::SetInternetUrlItem(const WXmlNode& item) {
    m_pendingUrl = item.Clone(true);
    // A GUID in the table means the item was picked from the list, and no separate commit is
    // awaited. Any other item stays pending until InternetUrlCommited or InternetUrlCanceled.
    if (m_urlKnown.count(item.GetAttribute(L"guid"))) InternetUrlCommited();
}

WXmlNode WLinksAndAnchorsDS::GetInternetUrlItems() {
    std::vector<QvoString> texts = RecentEntries(RecentValueLists::kRecentUrls);
    for (const QvoString& choice : PageLinkChoices()) AddUnlisted(texts, choice);
    return FillBoxItems(m_urlBox, L"InternetURLItems", texts, m_urlKnown);
}

// Writes the URL to the shared record; bit 0x2 marks the URL as changed. With removeFrame the
// target frame is emptied too, and its flag is added before ApplyKind so that both go out in one
// apply.
void WLinksAndAnchorsDS::ApplyUrl(const QvoString& url, bool removeFrame) {
    WTBItemsInfo* info = ItemsInfo();
    if (!info) return;
    info->GetURLInfoProp()->changeBits |= 0x2;
    info->GetURLInfoProp()->url = url;
    if (removeFrame) {
        info->GetTargetFrameProp()->changeBits |= 0x1;
        info->GetTargetFrameProp()->frame = QvoString();
        if (WTBItemsMgr* manager = ItemsManager()) manager->AddChangeFlags(kItemTargetFrame);
    }
    ApplyKind(kItemURLInfo);
}

void WLinksAndAnchorsDS::InternetUrlCommited() {
    if (!m_pendingUrl) return;
    const QvoString text = m_pendingUrl.GetAttribute(L"text");
    // Emptied before anything is applied, so a second commit for the same input returns at the
    // top.
    m_pendingUrl = WXmlNode();
    if (text == Text(kNoUrl)) {
        // The box showed that no link applies: nothing was typed.
    } else if (text.IsEmpty() || text == Text(kNoFrame)) {
        // An emptied box, or the text of the empty frame box, removes the link; its target frame
        // goes with it.
        ApplyUrl(QvoString(), true);
    } else {
        ApplyUrl(text, false);
    }
    ResetPlaceholderList();
    // Announced even when nothing was applied, so the box returns to the URL in force. The frame,
    // boundary and colour controls are listed because their state depends on whether there is a
    // URL.
    NotifyPropertyChanged(
        L"InternetUrlItem,InternetFrameTargetEnabled,InternetFrameTargetItem,BoundaryTypeEnabled,BoundaryType,"
        L"InternetColorEnabled,InternetBackColorSpec,InternetBackColorItem,InternetFrontColorSpec,InternetFrontColorItem");
}

void WLinksAndAnchorsDS::InternetUrlCanceled() {
    m_pendingUrl = WXmlNode();
    NotifyPropertyChanged(L"InternetUrlItem");
}

int WLinksAndAnchorsDS::GetInternetFrameTargetEnabled() {
    auto* document = dynamic_cast<WQZDoc*>(m_document);
    WSelectionInfo* selection = document ? document->GetSelectionInfo() : nullptr;
    WTBItemsInfo* info = ItemsInfo();
    if (!selection || !info || UrlTarget() != 0) return 0;
    // A target frame belongs to a link, so the box stays off while the URL is empty.
    return !info->GetURLInfoProp()->url.IsEmpty() ? 1 : 0;
}

WXmlNode WLinksAndAnchorsDS::GetInternetFrameTargetItem() {
    m_frameItem.SetAttribute(L"text", Text(kNoFrame));
    WTBItemsMgr* manager = ItemsManager();
    // Asks for the target of the frame kind, not of the URL kind that UrlTarget reports.
    if (WTBItemsInfo* info = manager && manager->GetItemTargetForActiveView(kItemTargetFrame) == 0 ? ItemsInfo() : nullptr)
        if (!info->GetTargetFrameProp()->frame.IsEmpty()) m_frameItem.SetAttribute(L"text", info->GetTargetFrameProp()->frame);
    return m_frameItem.Clone(true);
}

void WLinksAndAnchorsDS::SetInternetFrameTargetItem(const WXmlNode& item) {
    m_pendingFrame = item.Clone(true);
    if (m_frameKnown.count(item.GetAttribute(L"guid"))) InternetFrameTargetCommited();
}

WXmlNode WLinksAndAnchorsDS::GetInternetFrameTargetItems() {
    std::vector<QvoString> texts;
    WQZApp* app = WQZApp::Get();
    // The predefined names are added only when the recent list exists; without it the drop-down is
    // empty.
    if (app && app->GetFileList(RecentValueLists::kRecentTargetFrames)) {
        texts = RecentEntries(RecentValueLists::kRecentTargetFrames);
        for (int legacy : kPredefinedFrames) {
            const QvoString name = Framework::Resources::GetLegacyString(L"QZCore", legacy);
            if (!name.IsEmpty()) AddUnlisted(texts, name);
        }
    }
    return FillBoxItems(m_frameBox, L"InternetFrameTargetItems", texts, m_frameKnown);
}

void WLinksAndAnchorsDS::InternetFrameTargetCommited() {
    if (!m_pendingFrame) return;
    const QvoString text = m_pendingFrame.GetAttribute(L"text");
    m_pendingFrame = WXmlNode();
    WTBItemsInfo* info = ItemsInfo();
    // Empty or unchanged text applies nothing; the notification below then puts the current frame
    // back in the box.
    if (info && !text.IsEmpty() && text != info->GetTargetFrameProp()->frame) {
        info->GetTargetFrameProp()->changeBits |= 0x1;
        info->GetTargetFrameProp()->frame = text;
        ApplyKind(kItemTargetFrame);
    }
    NotifyPropertyChanged(L"InternetFrameTargetItem");
}

void WLinksAndAnchorsDS::InternetFrameTargetCanceled() {
    m_pendingFrame = WXmlNode();
    NotifyPropertyChanged(L"InternetFrameTargetItem");
}

QvoString WLinksAndAnchorsDS::GetBoundaryType() {
    WTBItemsInfo* info = ItemsInfo();
    const int type = info ? info->GetURLInfoProp()->boundaryType : 0;
    switch (type) {
        case 0:  // the default: a region shaped as the object
        case 1: return kBoundary1;
        case 2: return kBoundary2;
        default: return QvoString();
    }
}

// The reverse of GetBoundaryType: the two keys become 1 and 2, marked by bit 0x1. Any other key
// leaves the record as it is. A stored 0 reads as the first key, and choosing that key stores 1.
void WLinksAndAnchorsDS::SetBoundaryType(const QvoString& type) {
    if (WTBItemsInfo* info = ItemsInfo()) {
        if (type == kBoundary1 || type == kBoundary2) {
            info->GetURLInfoProp()->boundaryType = type == kBoundary1 ? 1 : 2;
            info->GetURLInfoProp()->changeBits |= 0x1;
        }
    }
    ApplyKind(kItemURLInfo);
    NotifyPropertyChanged(L"BoundaryType");
}

int WLinksAndAnchorsDS::GetInternetColorEnabled() {
    auto* document = dynamic_cast<WQZDoc*>(m_document);
    WSelectionInfo* selection = document ? document->GetSelectionInfo() : nullptr;
    WTBItemsInfo* info = ItemsInfo();
    if (!selection || !info || UrlTarget() == 2) return 0;
    const bool empty = document->GetSelectionCount() == 0;
    // With nothing selected the controls are on even without a URL; with objects selected a URL is
    // needed. One selected object without a link therefore gives 0.
    return (empty || !info->GetURLInfoProp()->url.IsEmpty()) ? 1 : 0;
}

int WLinksAndAnchorsDS::GetBoundaryTypeEnabled() { return GetInternetColorEnabled(); }

int WLinksAndAnchorsDS::GetValidURLSelection() { return SelectionAcceptsInternetProperties(m_document) ? 1 : 0; }

WXmlNode WLinksAndAnchorsDS::GetInternetLinksList() {
    // The menu is built on the first read and kept until its children are removed. While there is
    // no anchor manager it stays empty, so each read tries again.
    if (!m_placeholder.GetFirstChild()) BuildInternetLinksMenu();
    return m_placeholder.Clone(true);
}

void WLinksAndAnchorsDS::BuildInternetLinksMenu() {
    for (const WXmlNode& child : m_placeholder.GetChildren()) m_placeholder.RemoveChild(child);
    const DrawIntAncPropMgr* anchors = Anchors();
    if (anchors) {
        const QvoString enable = SelectionAcceptsInternetProperties(m_document) ? L"true" : L"false";
        auto entry = [&](const QvoString& text, unsigned id, const QvoString* enabled) {
            WXmlNode item = m_placeholder.AppendChild(L"itemData");
            item.SetAttribute(L"type", L"button");
            item.SetAttribute(L"text", text);
            item.SetAttribute(L"placeholderCommandID", Decimal(id));
            if (enabled) item.SetAttribute(L"enable", *enabled);
        };
        const std::vector<QvoString> urls = anchors->GetUrlList();
        int added = 0;
        for (int i = 0; i < kMenuEntries && i < static_cast<int>(urls.size()); ++i) {
            // A skipped name still uses up its position, because the id is the index in the URL
            // list. If the first of three URLs starts with an underscore, the other two get 33782
            // and 33783, and SetInternetLinkItem looks them up at 1 and 2.
            if (urls[i].StartsWith(L"_")) continue;
            entry(urls[i], kFirstUrl + i, &enable);
            ++added;
        }
        // Depends on the full list length, so it can appear when none of the first ten names was
        // shown; it is then disabled.
        if (urls.size() > kMenuEntries) {
            const QvoString more = added > 0 ? enable : QvoString(L"false");
            entry(Text(kMore), kUrlMore, &more);
        }
        const int anchorCount = anchors->GetAnchorCount();
        if (added > 0 && anchorCount > 0) m_placeholder.AppendChild(L"itemData").SetAttribute(L"guid", kSeparator);
        const int pages = PAGE_GetNumPages(m_document);
        int count = 0;
        bool more = false;
        for (int i = 0; i < anchorCount && !more; ++i) {
            bool master = false;
            const std::uint32_t page = anchors->GetAnchorPage(i, master);
            // An anchor on a master layer gets one entry for each page, from 1 to the page count;
            // any other anchor runs the loop once, for its own page.
            for (int p = master ? 1 : static_cast<int>(page); p <= (master ? pages : static_cast<int>(page)); ++p) {
                // Tested before adding, so exactly ten entries bring no "more" entry; only an
                // eleventh candidate does.
                if (count == kMenuEntries) {
                    more = true;
                    break;
                }
                ++count;
                // The count was just raised, so the first entry gets 33769 + 1 = 33770, which is
                // kFirstBookmark.
                entry(anchors->GetStrFromAnchorList(i) + L" (" + Text(kBookmarkWord) + L" " + Decimal(p) + L")",
                      kBookmarkMore + count, &enable);
            }
        }
        // Pages share the ten places with the anchors and the same running count. Six anchor
        // entries leave room for four pages.
        for (int p = 1; p <= pages && !more; ++p) {
            if (count == kMenuEntries) {
                more = true;
                break;
            }
            ++count;
            entry(Text(kPageWord) + L" " + Decimal(p), kBookmarkMore + count, nullptr);
        }
        if (more) entry(Text(kMore), kBookmarkMore, &enable);
    }
    NotifyPropertyChanged(L"InternetLinksList");
}

// Resolves a menu id against the current anchors and pages, so they have to match those the menu
// was built from. An id that leads to no URL changes nothing.
void WLinksAndAnchorsDS::SetInternetLinkItem(unsigned command) {
    const DrawIntAncPropMgr* anchors = Anchors();
    if (!m_document || !anchors) return;
    if (command == kBookmarkMore) return RunInternalLinkDialog();
    if (command == kUrlMore) return RunExternalLinkDialog();
    QvoString url;
    if (command >= kFirstUrl && command < kFirstUrl + kMenuEntries) {
        url = anchors->GetUrlString(static_cast<int>(command - kFirstUrl));
    } else if (command >= kFirstBookmark && command < kFirstBookmark + kMenuEntries) {
        // The bookmark entries in menu order: anchors (one per page for those
        // on a master layer), then pages.
        int k = static_cast<int>(command - kFirstBookmark);
        const int pages = PAGE_GetNumPages(m_document);
        for (int i = 0; i < anchors->GetAnchorCount() && url.IsEmpty(); ++i) {
            bool master = false;
            const std::uint32_t page = anchors->GetAnchorPage(i, master);
            const int first = master ? 1 : static_cast<int>(page), last = master ? pages : static_cast<int>(page);
            // Here k is the number of entries still to pass. With three pages, anchor A on page 2
            // and B on a master layer, id 33772 gives k = 2: A takes one and leaves 1, then B
            // covers pages 1 to 3 and 1 selects page 2, so the link ends in "2#B".
            if (k <= last - first) {
                url = QvoString(GetPXATRAANCHORPAGEString()) + Decimal(first + k) + L"#" + anchors->GetStrFromAnchorList(i);
            } else {
                k -= last - first + 1;
            }
        }
        // What is left of k after all anchors is a zero-based page index, so 0 means page 1.
        if (url.IsEmpty() && k < pages) url = QvoString(GetPXATRAANCHORPAGEString()) + Decimal(k + 1);
    }
    if (url.IsEmpty()) return;
    // A separate record is applied straight to the document, past the toolbar's shared one. The
    // bits mark the URL and both colours, and the colours are those of a newly made record.
    WPropURLInfo record;
    record.changeBits = 0x2 | 0x4 | 0x8;
    record.url = url;
    ApplyURLInfo(m_document, record);
}

WXmlNode WLinksAndAnchorsDS::GetExternalURLs() {
    WXmlDoc urls;
    urls.LoadFromText(L"<container/>");
    WXmlNode container = urls.GetRootElement();
    if (const DrawIntAncPropMgr* anchors = Anchors())
        for (const QvoString& url : anchors->GetUrlList())
            if (!url.StartsWith(L"_")) CreateItem(container, &url);
    return container;
}

CLR_COLORSPEC WLinksAndAnchorsDS::GetCurrentFrontColor() {
    // At target 2 the result is an empty colour, not the one still held in the shared record.
    WTBItemsInfo* info = UrlTarget() != 2 ? ItemsInfo() : nullptr;
    return info ? info->GetURLInfoProp()->frontColor : CLR_COLORSPEC();
}

CLR_COLORSPEC WLinksAndAnchorsDS::GetCurrentBackColor() {
    WTBItemsInfo* info = UrlTarget() != 2 ? ItemsInfo() : nullptr;
    return info ? info->GetURLInfoProp()->backColor : CLR_COLORSPEC();
}

WXmlNode WLinksAndAnchorsDS::GetInternetFrontColorItem() { return NewSwatchItem(GetCurrentFrontColor()); }
WXmlNode WLinksAndAnchorsDS::GetInternetBackColorItem() { return NewSwatchItem(GetCurrentBackColor()); }

// Shared by the toolbar's colour properties and the pickers. A value of another type gives a null
// pointer from any_cast and is ignored.
void WLinksAndAnchorsDS::SetLinkColor(bool front, const QvoUtils::Any& value) {
    const auto* colour = QvoUtils::any_cast<CLR_COLORSPEC>(&value);
    // Also ends the loop between picker and property: a colour that comes back after it was stored
    // equals the current one.
    if (!colour || *colour == (front ? GetCurrentFrontColor() : GetCurrentBackColor())) return;
    if (WTBItemsInfo* info = ItemsInfo()) {
        WPropURLInfo& url = *info->GetURLInfoProp();
        CLR_COLORSPEC& stored = front ? url.frontColor : url.backColor;
        // Can still be equal here, because at target 2 the getters report an empty colour whatever
        // the record holds.
        if (!(stored == *colour)) {
            url.changeBits |= front ? 0x4 : 0x8;
            stored = *colour;
            ApplyKind(kItemURLInfo);
            if (ColorUIContextHolder* holder = (front ? m_frontColorContext : m_backColorContext).get())
                holder->Show(*colour);
        }
    }
    NotifyPropertyChanged(front ? L"InternetFrontColorSpec,InternetFrontColorItem"
                                : L"InternetBackColorSpec,InternetBackColorItem");
}

// Makes the picker on first use, starting with the current colour, and keeps it in the member so
// later reads return the same context. Its callbacks capture this object, which owns the holder.
IDataContext* WLinksAndAnchorsDS::ColorSelectionContext(bool front) {
    std::unique_ptr<ColorUIContextHolder>& holder = front ? m_frontColorContext : m_backColorContext;
    if (!holder) {
        holder = std::make_unique<ColorUIContextHolder>();
        holder->ShowAndConnect(front ? GetCurrentFrontColor() : GetCurrentBackColor(),
                               [this, front](const CLR_COLORSPEC& colour) { SetLinkColor(front, QvoUtils::Any(colour)); });
        // The picker's "no colour" button.
        if (colorUI::IColorSelector* selector = holder->GetSelector())
            selector->SetActionHandlers(
                ColorSelectorHandlerMap{{2, [this, front] { SetLinkColor(front, QvoUtils::Any(CLR_COLORSPEC())); }}});
    }
    return holder->GetDataContext();
}

// Does not create a picker, so asking for one has no side effect.
colorUI::IColorSelector* WLinksAndAnchorsDS::GetColorPicker(bool front) {
    ColorUIContextHolder* holder = (front ? m_frontColorContext : m_backColorContext).get();
    return holder ? holder->GetSelector() : nullptr;
}
