/*
 * Edits a list entry in place and writes the result to the drawing object behind it. Starting an
 * edit copies the first selected entry into m_edited; the setters change only that copy until
 * ListEditOk commits it or ListEditCancel drops it. A commit updates the list entry first, then
 * swaps the document's selection to the entry's object for as long as the items manager needs to
 * apply the change. New links and bookmarks take the same path: an unnamed entry is added to the
 * list, selected and opened for editing at once.
 */
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZApp/WTBItemsMgr.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "DocEngine/AnchorPageLink.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"

namespace {

constexpr const wchar_t* kPageLinkLabel = L"297e9fe6-ca37-4307-8a02-9428afd19e34";
constexpr const wchar_t* kAnchorLinkLabel = L"c234ef55-3cf6-4cc0-ae8b-e33ad40562c0";

// One link type the user can pick. The displayed text is scheme plus separator, and the table also
// decides which kinds count as internet links.
struct LinkType {
    const wchar_t* scheme;  // null: the page-link label
    const wchar_t* separator;
    std::int32_t kind;
};
// The row order is the order of the type list shown to the user. The page link has no scheme, so
// its text comes from the resources.
constexpr LinkType kLinkTypes[] = {
    {L"http", L"://", kLinkHttp}, {L"https", L"://", kLinkHttps}, {L"ftp", L"://", kLinkFtp},
    {L"mailto", L":", kLinkMail}, {L"file", L"://", kLinkFile},   {nullptr, L"", kLinkPage},
};

QvoString Decimal(std::int64_t value) { return QvoString::FromUtf8(std::to_string(value)); }

QvoString TypeText(const LinkType& type) {
    return type.scheme ? QvoString(type.scheme) + type.separator : Framework::Resources::GetString(kPageLinkLabel);
}

const LinkType* TypeOfKind(std::int32_t kind) {
    for (const LinkType& type : kLinkTypes)
        if (type.kind == kind) return &type;
    return nullptr;
}

// True for every kind in the table, which includes file and page links; bookmarks, bitmaps and the
// other kinds are not in it.
bool IsInternetKind(std::int32_t kind) { return TypeOfKind(kind) != nullptr; }

WTBItemsMgr* ItemsManager() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetTBItemsMgr() : nullptr;
}

}  // namespace

// During an edit the kind comes from m_edited, so a type the user has just picked counts before it
// is committed. Otherwise it is the kind of the first selected entry, with 0 as the fallback.
bool WLinksAndAnchorsDS::GetEditedKind(std::int32_t& kind) {
    kind = 0;
    if (m_edited) {
        kind = m_edited->kind;
        return true;
    }
    if (!m_selection) return false;
    kind = static_cast<std::int32_t>(ReadIntAttribute(GetItemAt(m_selection, 0), L"objtype", 0));
    return true;
}

namespace {
// Turns a test on the current kind into the 0 or 1 that the integer properties need; when no kind
// can be found the answer is 0.
template <typename Test>
int EditedKindIs(WLinksAndAnchorsDS& source, Test test) {
    std::int32_t kind = 0;
    return source.GetEditedKind(kind) && test(kind) ? 1 : 0;
}
}  // namespace

int WLinksAndAnchorsDS::GetEditingURL() { return EditedKindIs(*this, IsInternetKind); }
int WLinksAndAnchorsDS::GetEditingAnchor() { return EditedKindIs(*this, [](int k) { return k == kLinkAnchor; }); }
int WLinksAndAnchorsDS::GetEditingAnchorLink() { return EditedKindIs(*this, [](int k) { return k == kLinkPage; }); }
int WLinksAndAnchorsDS::GetEditingNormExternFile() { return EditedKindIs(*this, [](int k) { return k == kLinkBitmapFile; }); }
int WLinksAndAnchorsDS::GetEditingExternDiskFile() {
    return EditedKindIs(*this, [](int k) { return k == kLinkBitmapFile || k == kLinkFile; });
}
int WLinksAndAnchorsDS::GetEditListNameReadOnly() {
    // This is a range test, so it depends on the numeric order of the kind constants between these
    // two.
    return EditedKindIs(*this, [](int k) { return k >= kLinkBitmapFile && k <= kLinkSymbol; });
}

QvoString WLinksAndAnchorsDS::GetEditListInitialFocus() {
    std::int32_t kind = 0;
    return GetEditedKind(kind) && kind == kLinkPage ? L"374e0dff-e334-84a3-4c62-618e30b4afd1"
                                                    : L"9e47a3e3-3650-d986-463c-df34f28d758c";
}

void WLinksAndAnchorsDS::SetListEditing(int value) {
    if (value == GetListEditing()) return;
    if (value != 0) {
        const WXmlNode first = GetItemAt(m_selection, 0);
        // The text, kind and GUID are copied out, so the edit does not depend on the selection's
        // nodes. The GUID is what later finds the entry in the list again.
        m_edited = EditedEntry{first.GetAttribute(L"shortname"), static_cast<std::int32_t>(ReadIntAttribute(first, L"objtype", 0)),
                               first.GetAttribute(L"guid")};
    }
    // The values of these properties depend on m_edited, so they are announced together when an
    // edit starts.
    for (const wchar_t* name : {L"ListEditing", L"CurrEditListType", L"EditListName", L"CurrEditListAnchorLinkItem"})
        NotifyPropertyChanged(name);
}

void WLinksAndAnchorsDS::SetEditListName(const QvoString& text) {
    // Setting the same text again is ignored, which avoids a needless refresh of the list.
    if (!m_edited || m_edited->text == text) return;
    m_edited->text = text;
    NotifyPropertyChanged(L"List");
}

WCmnUI_List WLinksAndAnchorsDS::GetEditListTypeList() {
    WCmnUI_List list;
    for (const LinkType& type : kLinkTypes) list.items.push_back({TypeText(type)});
    return list;
}

WCmnUI_ListItem WLinksAndAnchorsDS::GetCurrEditListType() {
    const LinkType* type = m_edited ? TypeOfKind(m_edited->kind) : nullptr;
    return type ? WCmnUI_ListItem{TypeText(*type)} : WCmnUI_ListItem{};
}

void WLinksAndAnchorsDS::SetCurrEditListType(const WCmnUI_ListItem& item) {
    if (!m_edited) return;
    QvoString scheme = item.text;
    if (const size_t colon = scheme.Find(L':'); colon != QvoString::npos) scheme = scheme.Left(colon);
    std::int32_t kind = 0;
    if (ClassifyUrlScheme(scheme, kind)) {
        m_edited->kind = kind;
    } else if (item.text.EqualsNoCase(Framework::Resources::GetString(kPageLinkLabel))) {
        m_edited->kind = kLinkPage;
    } else {
        return;
    }
    NotifyPropertyChanged(L"List");
    NotifyEditingStates();
}

WCmnUI_ListItem WLinksAndAnchorsDS::GetCurrEditListAnchorLinkItem() {
    return m_edited ? WCmnUI_ListItem{m_edited->text} : WCmnUI_ListItem{};
}

void WLinksAndAnchorsDS::SetCurrEditListAnchorLinkItem(const WCmnUI_ListItem& item) {
    if (!m_edited || item.text == m_edited->text) return;
    m_edited->text = item.text;
    NotifyPropertyChanged(L"List");
}

// Builds every page-link address the document can offer. A bookmark on a master page is offered
// once for each page, any other only for its own page. With 3 pages, one master bookmark and one
// ordinary bookmark that makes 3 + 1 addresses, and the 3 plain page addresses bring it to 7.
std::vector<QvoString> WLinksAndAnchorsDS::PageLinkChoices() {
    std::vector<QvoString> choices;
    const DrawIntAncPropMgr* anchors = Anchors();
    const int pages = m_document ? PAGE_GetNumPages(m_document) : 0;
    const int count = anchors ? anchors->GetAnchorCount() : 0;
    for (int i = 0; i < count; ++i) {
        bool master = false;
        const std::uint32_t page = anchors->GetAnchorPage(i, master);
        const QvoString name = anchors->GetStrFromAnchorList(i);
        auto add = [&](std::int64_t p) { choices.push_back(QvoString(GetPXATRAANCHORPAGEString()) + Decimal(p) + L"#" + name); };
        if (master)
            for (int p = 1; p <= pages; ++p) add(p);
        else
            add(page);
    }
    // A page link to the page itself, so that it resolves like the others.
    for (int p = 1; p <= pages; ++p) choices.push_back(QvoString(GetPXATRAANCHORPAGEString()) + Decimal(p));
    return choices;
}

WCmnUI_List WLinksAndAnchorsDS::GetEditListAnchorLink() {
    WCmnUI_List list;
    for (const QvoString& choice : PageLinkChoices()) list.items.push_back({choice});
    return list;
}

void WLinksAndAnchorsDS::OnEditListAnchorLinkCommit() {
    if (!m_edited) return;
    const QvoString prefix = GetPXATRAANCHORPAGEString();
    if (!m_edited->text.StartsWith(prefix)) return;
    const size_t cut = std::min(m_edited->text.length(), prefix.length() + 1);
    m_edited->text = Framework::Resources::GetString(kAnchorLinkLabel) + m_edited->text.Mid(cut);
}

void WLinksAndAnchorsDS::OnEditListBrowse() {
    std::int32_t kind = 0;
    if (!GetEditedKind(kind) || kind != kLinkFile || !m_edited) return;  // the drawing links no other files
    // While the file dialog is open, ListEditOk returns early on this flag, so a commit triggered
    // by the focus moving away does not end the edit.
    m_browsing = true;
    QvoString path = m_edited->text;
    // The edit may have ended, or its entry may have left the list, while the dialog was open, so
    // both are checked again before the path is stored.
    if (Framework::FileDialog::AskOpenFile(QvoString(), path) && m_edited && FindItemByGuid(m_list, m_edited->guid))
        m_edited->text = path;
    m_browsing = false;
}

// Writes m_edited to the drawing through the items manager. ListEditOk must have set m_edited and
// made the object the document's selection, since the edit goes to the selection. An empty address
// means removal: the link or bookmark is cleared and its entry leaves the list.
bool WLinksAndAnchorsDS::CommitEdit(const LinkEntryRecord& record, const WNodeHandle& object) {
    WTBItemsMgr* manager = ItemsManager();
    WTBItemsInfo* info = manager ? manager->GetItemsInfo() : nullptr;
    // Without the manager's items nothing is written, and the entry stays in the list.
    if (!info) return false;
    const bool internet = IsInternetKind(record.kind);
    if (internet) {
        WPropURLInfo& url = *info->GetURLInfoProp();
        url.changeBits |= 0x2;
        // Removing a link clears its alternative name too, so that no text is left behind for a
        // link that is gone.
        if (record.address.IsEmpty()) {
            url.url = QvoString();
            WPropURLAltName& alt = *info->GetURLAltNameProp();
            alt.altName = QvoString();
            alt.changeBits |= 0x1;
            DeleteItemByGuid(m_list, m_edited->guid);
        } else {
            url.url = m_edited->text;
        }
        manager->AddChangeFlags(kItemTargetFrame);
        manager->AddChangeFlags(kItemURLInfo);
    } else if (m_edited->kind == kLinkAnchor) {
        WPropAnchorName& anchor = *info->GetAnchorNameProp();
        if (record.address.IsEmpty()) {
            // The old name is read from the object before the edit is applied, because afterwards
            // it could no longer be used to find the links that point to it.
            const CDrawModel* model = m_document->GetDrawModel();
            const NodeData* data = model->GetData(object);
            if (data && !data->extras->bookmark.IsEmpty())
                if (DrawIntAncPropMgr* anchors = Anchors()) anchors->BreakLinksToAnchor(data->extras->bookmark);
            DeleteItemByGuid(m_list, m_edited->guid);
        }
        // An empty name takes the bookmark off the object.
        anchor.name = record.address.IsEmpty() ? QvoString() : m_edited->text;
        anchor.changeBits |= 0x1;
        manager->AddChangeFlags(kItemAnchorName);
    }
    // The properties filled in above take effect here, so this comes after the change flags. Kinds
    // that are neither internet links nor bookmarks get here with no flag added by this method.
    manager->ApplyItemEdits(nullptr);
    return true;
}

// Commits the edit in a fixed order: the typed text is parsed, the list entry is rewritten, the
// object is changed, and only then is the edit state dropped. Without an edit, a document, an
// entry or an object it returns early and leaves the edit open.
void WLinksAndAnchorsDS::ListEditOk() {
    if (!m_edited || m_browsing || !m_document) return;
    WXmlNode entry = FindItemByGuid(m_list, m_edited->guid);
    const WNodeHandle object = EntryObject(entry);
    if (!entry || !object) return;
    LinkEntryRecord record;
    record.text = record.address = m_edited->text;
    record.kind = m_edited->kind;
    ParseUrlText(record, true);
    // Stays set until the end of the method, so that the temporary selection and the notifications
    // fall within the period it covers.
    m_selectionSyncOff = true;
    // The kind is taken from the record after parsing, not from m_edited, so the prefix matches
    // the kind that is stored in the entry.
    const LinkType* type = TypeOfKind(record.kind);
    const QvoString prefix = type && type->scheme ? QvoString(type->scheme) + type->separator : QvoString();
    entry.SetAttribute(L"shortname", record.address);
    // CommitEdit writes this text to the object, so it must be complete before that call.
    m_edited->text = prefix + record.address;
    entry.SetAttribute(L"name", m_edited->text);
    entry.SetAttribute(L"tooltip", m_edited->text);
    entry.SetAttribute(L"objtype", Decimal(record.kind));

    WQZApp* app = WQZApp::Get();
    // The selection is about to be swapped and restored, and listeners should not take either step
    // for a choice made by the user.
    if (app) app->DisableSelectionChangeEvent();
    CDrawModel& model = *m_document->GetDrawModel();
    // The user's selection is saved here and put back after the commit, since the edit applies to
    // whatever is selected at that moment.
    const std::vector<WNodeHandle> saved = model.GetSelection();
    model.ReplaceSelection({object});
    CommitEdit(record, object);
    model.ReplaceSelection(saved);
    if (app) app->EnableSelectionChangeEvent(true);
    // CommitEdit still reads m_edited, so it can be cleared only now. The notification follows, so
    // that bound controls see the edit as finished.
    m_edited.reset();
    NotifyPropertyChanged(L"ListEditing");
    NotifyPropertyChanged(L"List");
    ResetPlaceholderList();
    m_selectionSyncOff = false;
}

void WLinksAndAnchorsDS::ListEditCancel() {
    m_edited.reset();
    NotifyPropertyChanged(L"ListEditing");
    // The selection holds a copy of the entry, so the entry is deleted from the list by GUID. Only
    // an entry whose name is still empty goes; an existing one keeps its old values because the
    // edit never touched it.
    const WXmlNode first = GetItemAt(m_selection, 0);
    const std::int64_t kind = ReadIntAttribute(first, L"objtype", 0);
    // An entry made by "new link" or "new anchor" and never committed goes again.
    if (first && (IsInternetKind(static_cast<std::int32_t>(kind)) || kind == kLinkAnchor) &&
        first.GetAttribute(L"name").IsEmpty()) {
        DeleteItemByGuid(m_list, first.GetAttribute(L"guid"));
        NotifyPropertyChanged(L"List");
    }
    NotifyPropertyChanged(L"ListEditing");
    NotifyCommandStates();
}

namespace {
// One selected object whose item of the kind may be edited and is empty.
template <typename Empty>
int NewEntryEnabled(CDrawlibDoc* document, std::uint32_t item, Empty isEmpty) {
    WTBItemsMgr* manager = ItemsManager();
    if (!document || document->GetSelectionCount() != 1 || !manager) return 0;
    WTBItemsInfo* info = manager->GetItemsInfo();
    // The target is checked before the item is read, and any failed condition gives 0, which
    // disables the command.
    return info && manager->GetItemTargetForActiveView(item) != 2 && isEmpty(*info) ? 1 : 0;
}
}  // namespace

int WLinksAndAnchorsDS::GetNewLinkEnabled() {
    return NewEntryEnabled(m_document, kItemURLInfo, [](WTBItemsInfo& info) { return info.GetURLInfoProp()->url.IsEmpty(); });
}

int WLinksAndAnchorsDS::GetNewAnchorEnabled() {
    return NewEntryEnabled(m_document, kItemAnchorName,
                           [](WTBItemsInfo& info) { return info.GetAnchorNameProp()->name.IsEmpty(); });
}

namespace {
// Adds an unnamed entry for the one selected object and opens it for editing. The name stays empty
// on purpose: ListEditCancel recognises an uncommitted entry by it.
void StartNewEntry(WLinksAndAnchorsDS& source, std::int32_t kind, const wchar_t* icon) {
    CDrawlibDoc* document = source.GetServedDocument();
    const std::vector<WNodeHandle> selected = document->GetDrawModel()->GetSelection();
    if (selected.size() != 1) return;
    WXmlNode list = source.ListContainer();
    // The count plus one places the entry at the end of the list, whatever its page.
    WXmlNode entry = InsertNewItem(list, CountItems(list) + 1);
    entry.SetAttribute(L"objtype", Decimal(kind));
    source.NotifyPropertyChanged(L"List");
    if (!entry) return;
    entry.SetAttribute(L"icon", icon);
    WriteUInt64Attribute(entry, L"spnode", selected.front().GetId());
    entry.SetAttribute(L"page", Decimal(GetObjectPageNumber(document, selected.front())));
    // The selection receives a copy, so the kind, icon, object and page must be set before this.
    // SetListEditing then reads the kind and GUID from that copy, which is why it comes last.
    source.SetListCurSel(entry);
    source.NotifyPropertyChanged(L"ListCurSel");
    source.SetListEditing(1);
}
}  // namespace

void WLinksAndAnchorsDS::OnNewLink() {
    // The test behind the command's enabled state is repeated here, so StartNewEntry runs only
    // with a document and exactly one selected object.
    if (GetNewLinkEnabled()) StartNewEntry(*this, kLinkHttp, LinkStatusIcon::kNotChecked);
}

void WLinksAndAnchorsDS::OnNewAnchor() {
    if (GetNewAnchorEnabled()) StartNewEntry(*this, kLinkAnchor, L"guid://f649e9f6-0533-e281-45a9-75d494fc28fa");
}
