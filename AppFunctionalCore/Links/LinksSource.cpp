/*
 * Serves the links list, its selection and its commands to the user interface, and keeps the list
 * in step with the background link check. The constructor builds the XML containers and the
 * checker; the property table and the first refresh wait for a callback after construction.
 * Records are queued, handed to the checker in one batch, and come back one at a time through a
 * locked slot and an idle event. Callers get clones of the list and selection, and choices they
 * write back are matched to the real entries by GUID.
 */
#include "AppFunctionalCore/Links/LinksSource.h"

#include <set>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkChecker.h"
#include "AppFunctionalCore/Links/LinkIcons.h"
#include "AppFunctionalCore/Links/LinksDocker.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/WAppPrefs.h"
#include "Framework/Dockers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "snapping/SwatchItems.h"

namespace {

// Constructing this static object registers the data source for the frame context.
DataSourceFactory<WLinksAndAnchorsDS> s_wLinksAndAnchorsDSFactory(DataContextNames::Frame);

// The checker callbacks post these two names and InitEventMap listens for them, so both sides must
// use the same constants.
constexpr const wchar_t* kWorkingOnLink = L"LinkAnchorDS::ThreadWorkingOnLink";
constexpr const wchar_t* kCheckCompleted = L"LinkAnchorDS::ThreadCompleted";

// The icons entries name, registered before any entry is made.
constexpr const wchar_t* kEntryIcons[] = {
    L"guid://d2021c65-4880-5c9a-4ffa-9ee1cfec0397", L"guid://f8c4f504-00eb-4fa7-4765-b8ffb714cd3e",
    L"guid://46d167e0-913c-b2a7-4a19-bac1cd89e1fe", L"guid://081da2a3-1bc8-008c-4ae4-6fae588ed2d7",
    L"guid://d5899914-a217-7b8a-4339-ccfced965f72", L"guid://8203bf6e-adc4-4088-48a1-9eb2b599f8e9",
    L"guid://34b99c67-ca54-4283-4e49-8c199b0b6290", L"guid://3ba5c210-f8cf-aeb3-4c9d-16d3131a858b",
    L"guid://513655f4-7f9e-57a2-4318-4d1d81f20b0e", L"guid://3995cca8-5765-9c98-4474-2c10e68a87cd",
    L"guid://f649e9f6-0533-e281-45a9-75d494fc28fa", L"guid://186512c4-8ec1-b3a0-4136-50c0911b1e1e",
    L"guid://588b868b-837e-7a84-4ae3-855ba6e50365", L"guid://8cb1d69c-ecfb-a988-4bdb-47f5d93e69f7",
    L"guid://99a8954e-87f5-f59a-498b-63d3872a3922", L"guid://bfe9fa6f-1f25-f7bf-49e2-1802ada70643",
};

// The icons by name.
class LinkIconList final : public Framework::ImageListBase {
public:
    LinkIconList() {
        for (const wchar_t* icon : kEntryIcons) m_known.insert(icon);
    }
    bool IsKnown(const QvoString& id) const { return m_known.count(id) != 0; }

protected:
    // Makes the image for an icon name when the list is asked for it. Bitmap thumbnails are added
    // by SetItemIcon instead.
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString& id) override { return MakeLinkIcon(id); }

private:
    std::set<QvoString> m_known;
};

// One column of the list: a resource id for the title, the entry attribute it shows, and its share
// of the width. The docker reads the first column's width to place the split.
struct HeaderColumn {
    const wchar_t* text;
    const wchar_t* xpath;
    const wchar_t* length;
};
constexpr HeaderColumn kHeader[] = {
    {L"a317a6d3-86cc-4dcd-9f29-38e2e6c0e7e4", L"@name", L"70%"},
    {L"c6c26002-5657-4d35-b87b-316256cd3acf", L"@page", L"30%"},
};
constexpr const wchar_t* kCellEditor = L"62a5cd13-6ac4-14af-4b8d-b1835ccaf6fa";

// Takes a copy of the preferences when a check starts, so a change made during the check applies
// only to the next one. Without an application the defaults of the settings remain.
LinkChecker::Settings CheckSettings() {
    LinkChecker::Settings settings;
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp()) {
        settings.verifyInternet = app->GetAppPrefs().GetVerifyInternetLinks();
        settings.cacheMinutes = app->GetAppPrefs().GetLinkCheckCacheMinutes();
    }
    return settings;
}

}  // namespace

bool IsLinksDockerOpen() { return Framework::IsDockerShown(kLinksDockerGuid); }

WLinksAndAnchorsDS::WLinksAndAnchorsDS() : AppEventListener(true) {
    // The containers live in one document of their own, so the root must exist before the header,
    // editors, list, selection and placeholder nodes are added to it.
    m_containers.LoadFromText(L"<containers/>");
    WXmlNode holder = m_containers.GetRootElement();
    m_header = holder.AppendChild(L"container");
    m_editors = holder.AppendChild(L"container");
    m_list = holder.AppendChild(L"container");
    m_selection = holder.AppendChild(L"container");
    m_placeholder = holder.AppendChild(L"placeholderData");
    m_doc.LoadFromText(L"<WLinksAndAnchorsDS/>");
    WXmlNode root = m_doc.GetRootElement();
    m_urlItem = root.AppendChild(L"defaultInternetURL");
    m_urlItem.SetAttribute(L"text", Framework::Resources::GetString(L"6754c6bd-f169-420c-b8a4-dd2190d6f686"));
    m_urlBox = root.AppendChild(L"InternetURLCombo");
    m_frameItem = root.AppendChild(L"defaultInternetFrameTarget");
    m_frameItem.SetAttribute(L"text", Framework::Resources::GetString(L"8cb81679-f7bf-424c-be55-bf51b1bc24a3"));
    m_frameBox = root.AppendChild(L"InternetFrameTargetCombo");
    // The icon list must exist before the first refresh, since entries refer to its images by
    // name.
    m_entryIcons = std::make_shared<LinkIconList>();
    m_frontSwatches = std::make_shared<SwatchImageList>([this] { return GetCurrentFrontColor(); });
    m_backSwatches = std::make_shared<SwatchImageList>([this] { return GetCurrentBackColor(); });
    m_checker = std::make_unique<LinkChecker>(
        [this](const LinkEntryRecord& record) {
            {
                // The checker fills the slot and the event handler empties it, so both take the
                // lock. The record is stored before the event is posted, and the lock is released
                // first so that it is not held during the broadcast.
                std::lock_guard<std::mutex> guard(m_handoffLock);
                m_handoff = record;
            }
            IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(kWorkingOnLink);
        },
        [] { IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(kCheckCompleted); });
    // BuildTable and the first list refresh use the complete object, so they are deferred until
    // construction has finished.
    AddPostConstructCallback([this] {
        BuildTable();
        OnRefreshList();
    });
}

// The checker (the last member) stops and joins its worker first; the
// hand-shake it may still post finds no listener.
WLinksAndAnchorsDS::~WLinksAndAnchorsDS() = default;

// Passes the names on unchanged, then repaints the docker if one of them affects what it draws.
// Because of the break, "List, ListCurSel" causes one invalidation and not two; the spaces after
// commas are trimmed before comparing.
void WLinksAndAnchorsDS::NotifyPropertyChanged(const QvoString& names) {
    DataSource<WLinksAndAnchorsDS>::NotifyPropertyChanged(names);
    for (const QvoString& name : names.Tokenize(L","))
        if (const QvoString trimmed = name.Trimmed(); trimmed == L"List" || trimmed == L"ListCurSel" || trimmed == L"ImageList" || trimmed == L"*") {
            LinksDocker::Invalidate();
            break;
        }
}

void WLinksAndAnchorsDS::InitEventMap() {
    using T = WLinksAndAnchorsDS;
    // Changing the active view and closing a document share one handler, because either can change
    // which document the list has to show.
    EventRegister0<T>::Create(*this, L"ActiveViewChange", this, &T::RebuildForActiveDocument);
    EventRegister0<T>::Create(*this, L"SelectionChange", this, &T::OnSelectionChange);
    EventRegister0<T>::Create(*this, L"CloseDocument", this, &T::RebuildForActiveDocument);
    EventRegister0<T>::Create(*this, kWorkingOnLink, this, &T::OnThreadWorkingOnLink);
    EventRegister0<T>::Create(*this, kCheckCompleted, this, &T::OnThreadCompleted);
    EventRegister0<T>::Create(*this, L"ExternalLinkChanged", this, &T::OnRefreshList);
    EventRegister0<T>::Create(*this, L"PageCountChange", this, &T::ResetPlaceholderList);
}

// Binds each property and command name to a member. The names must match those passed to
// NotifyPropertyChanged and those used by the user interface, since they are only compared as
// strings. The small helpers below hide the accessor types.
void WLinksAndAnchorsDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using T = WLinksAndAnchorsDS;
    auto& t = Table();
    // A property registered without a setter gets an empty one, which makes it read-only. The
    // integer and text helpers work the same way.
    auto xml = [&](const wchar_t* name, WXmlNode (T::*get)(), void (T::*set)(const WXmlNode&) = nullptr) {
        RegisterXmlNodeAccessors(t, name, Binding::Getter<WXmlNode>::FromMember(this, get),
                                 set ? Binding::Setter<WXmlNode>::FromMember(this, set) : Binding::Setter<WXmlNode>());
    };
    auto integer = [&](const wchar_t* name, int (T::*get)(), void (T::*set)(int) = nullptr) {
        RegisterIntAccessors(t, name, Binding::Getter<int>::FromMember(this, get),
                             set ? Binding::Setter<int>::FromMember(this, set) : Binding::Setter<int>());
    };
    auto text = [&](const wchar_t* name, QvoString (T::*get)(), void (T::*set)(const QvoString&) = nullptr) {
        RegisterStringAccessors(t, name, Binding::Getter<QvoString>::FromMember(this, get),
                                set ? Binding::Setter<QvoString>::FromMember(this, set) : Binding::Setter<QvoString>());
    };
    // Unlike the helpers above, this one has no default for the setter, so each list item property
    // can be written.
    auto item = [&](const wchar_t* name, WCmnUI_ListItem (T::*get)(), void (T::*set)(const WCmnUI_ListItem&)) {
        RegisterListItemAccessors(t, name, Binding::Getter<WCmnUI_ListItem>::FromMember(this, get),
                                  Binding::Setter<WCmnUI_ListItem>::FromMember(this, set));
    };
    auto list = [&](const wchar_t* name, WCmnUI_List (T::*get)()) {
        RegisterListAccessors(t, name, Binding::Getter<WCmnUI_List>::FromMember(this, get));
    };
    auto command = [&](const wchar_t* name, void (T::*run)()) { RegisterCommand(t, name, this, run); };

    xml(L"ListHeader", &T::GetListHeader);
    xml(L"Editors", &T::GetEditors);
    xml(L"List", &T::GetList);
    // Writes go to SetListCurSel, which uses only the GUIDs of what it is given.
    xml(L"ListCurSel", &T::GetListCurSel, &T::SetListCurSel);
    RegisterImageListAccessors(t, L"ImageList", Binding::Getter<Framework::ImageList>::FromMember(this, &T::GetImageList));
    command(L"ListDelete", &T::ListDelete);
    // Written by the user interface to start an edit; the commands after it commit or cancel the
    // edit.
    integer(L"ListEditing", &T::GetListEditing, &T::SetListEditing);
    command(L"ListEditOk", &T::ListEditOk);
    command(L"ListEditCancel", &T::ListEditCancel);
    command(L"ListPick", &T::ListPick);
    text(L"EditListInitialFocus", &T::GetEditListInitialFocus);
    text(L"EditListName", &T::GetEditListName, &T::SetEditListName);
    list(L"EditListTypeList", &T::GetEditListTypeList);
    item(L"CurrEditListType", &T::GetCurrEditListType, &T::SetCurrEditListType);
    list(L"EditListAnchorLink", &T::GetEditListAnchorLink);
    item(L"CurrEditListAnchorLinkItem", &T::GetCurrEditListAnchorLinkItem, &T::SetCurrEditListAnchorLinkItem);
    command(L"OnEditListAnchorLinkCommit", &T::OnEditListAnchorLinkCommit);
    command(L"OnEditListBrowse", &T::OnEditListBrowse);
    integer(L"EditingURL", &T::GetEditingURL);
    integer(L"EditingAnchor", &T::GetEditingAnchor);
    integer(L"EditingAnchorLink", &T::GetEditingAnchorLink);
    integer(L"EditingNormExternFile", &T::GetEditingNormExternFile);
    integer(L"EditingExternDiskFile", &T::GetEditingExternDiskFile);
    integer(L"EditListNameReadOnly", &T::GetEditListNameReadOnly);
    integer(L"NewLinkEnabled", &T::GetNewLinkEnabled);
    command(L"OnNewLink", &T::OnNewLink);
    integer(L"NewAnchorEnabled", &T::GetNewAnchorEnabled);
    command(L"OnNewAnchor", &T::OnNewAnchor);
    integer(L"NewLinkedImageEnabled", &T::GetNewLinkedImageEnabled);
    command(L"OnNewLinkedImage", &T::OnNewLinkedImage);
    integer(L"OpenLinkEnabled", &T::GetOpenLinkEnabled);
    text(L"OpenLinkToolTip", &T::GetOpenLinkToolTip);
    command(L"OnOpenLink", &T::OnOpenLink);
    integer(L"UpdateLinkEnabled", &T::GetUpdateLinkEnabled);
    command(L"OnUpdateLink", &T::OnUpdateLink);
    integer(L"BreakLinkEnabled", &T::GetBreakLinkEnabled);
    command(L"OnBreakLink", &T::OnBreakLink);
    integer(L"RefreshListEnabled", &T::GetRefreshListEnabled);
    command(L"OnRefreshList", &T::OnRefreshList);
    integer(L"DeleteEnabled", &T::GetDeleteEnabled);
    command(L"OnDelete", &T::OnDelete);
    integer(L"InternetUrlEnabled", &T::GetInternetUrlEnabled);
    command(L"InternetUrlCommited", &T::InternetUrlCommited);
    command(L"InternetUrlCanceled", &T::InternetUrlCanceled);
    xml(L"InternetUrlItem", &T::GetInternetUrlItem, &T::SetInternetUrlItem);
    xml(L"InternetUrlItems", &T::GetInternetUrlItems);
    integer(L"InternetFrameTargetEnabled", &T::GetInternetFrameTargetEnabled);
    command(L"InternetFrameTargetCommited", &T::InternetFrameTargetCommited);
    command(L"InternetFrameTargetCanceled", &T::InternetFrameTargetCanceled);
    // Leaving the frame target field runs the same commit as confirming it.
    command(L"InternetFrameTargetKillFocus", &T::InternetFrameTargetCommited);
    xml(L"InternetFrameTargetItem", &T::GetInternetFrameTargetItem, &T::SetInternetFrameTargetItem);
    xml(L"InternetFrameTargetItems", &T::GetInternetFrameTargetItems);
    text(L"BoundaryType", &T::GetBoundaryType, &T::SetBoundaryType);
    integer(L"BoundaryTypeEnabled", &T::GetBoundaryTypeEnabled);
    xml(L"InternetFrontColorItem", &T::GetInternetFrontColorItem);
    AddAnyProperty(t, this, L"InternetFrontColorSpec", &T::GetInternetFrontColorSpec, &T::SetInternetFrontColorSpec);
    RegisterImageListAccessors(t, L"InternetFrontColorImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &T::GetInternetFrontColorImageList));
    xml(L"InternetBackColorItem", &T::GetInternetBackColorItem);
    AddAnyProperty(t, this, L"InternetBackColorSpec", &T::GetInternetBackColorSpec, &T::SetInternetBackColorSpec);
    RegisterImageListAccessors(t, L"InternetBackColorImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &T::GetInternetBackColorImageList));
    integer(L"InternetColorEnabled", &T::GetInternetColorEnabled);
    xml(L"InternetLinksList", &T::GetInternetLinksList);
    RegisterUIntAccessors(t, L"InternetLinkItem", Binding::Getter<unsigned>::FromMember(this, &T::GetInternetLinkItem),
                          Binding::Setter<unsigned>::FromMember(this, &T::SetInternetLinkItem));
    integer(L"ValidURLSelection", &T::GetValidURLSelection);
    text(L"InitialPageFocus", &T::GetInitialPageFocus);
    xml(L"DocumentPagesCount", &T::GetDocumentPagesCount);
    xml(L"ActiveDlgPageBookmarks", &T::GetActiveDlgPageBookmarks);
    integer(L"EnableILApply", &T::GetEnableILApply);
    xml(L"ILDlgActivePage", &T::GetILDlgActivePage, &T::SetILDlgActivePage);
    xml(L"ILDlgSelectedBookmark", &T::GetILDlgSelectedBookmark, &T::SetILDlgSelectedBookmark);
    command(L"ApplyInternalLink", &T::ApplyInternalLink);
    command(L"ApplyExternalLink", &T::ApplyExternalLink);
    xml(L"ExternalURLs", &T::GetExternalURLs);
    integer(L"EnableExternalLinkApply", &T::GetEnableExternalLinkApply);
    xml(L"ExternalLink", &T::GetExternalLink, &T::SetExternalLink);
    // Both selection contexts are registered with an empty setter, so they can be read but not
    // replaced.
    Binding::AddProperty<IDataContext*>(
        t, L"InternetFrontColorSelectionContext",
        Binding::Getter<IDataContext*>::FromMember(this, &T::GetInternetFrontColorSelectionContext), {});
    Binding::AddProperty<IDataContext*>(
        t, L"InternetBackColorSelectionContext",
        Binding::Getter<IDataContext*>::FromMember(this, &T::GetInternetBackColorSelectionContext), {});
}

// Prefers the document's own data context and falls back to the application's. A null document, or
// one of another class, fails the cast and so also ends up with the application's context.
WLinksAndAnchorsDS* WLinksAndAnchorsDS::FindForDocument(CDrawlibDoc* document) {
    IDataContext* context = nullptr;
    if (auto* qzDocument = dynamic_cast<WQZDoc*>(document)) context = qzDocument->GetOwnDataContext();
    if (!context)
        if (WQZApp* app = WQZApp::Get()) context = app->GetDataContext();
    return FindDataSource<WLinksAndAnchorsDS>(context);
}

// Gives null without a document, or when the document's manager is of another class, so callers
// have to test the result.
DrawIntAncPropMgr* WLinksAndAnchorsDS::Anchors() const {
    return m_document ? dynamic_cast<DrawIntAncPropMgr*>(m_document->GetIntAncPropMgr()) : nullptr;
}

std::vector<WNodeHandle> WLinksAndAnchorsDS::SelectedObjects() const {
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    return model ? model->GetSelection() : std::vector<WNodeHandle>{};
}

bool WLinksAndAnchorsDS::IsCheckRunning() const { return m_checker->IsRunning(); }

void WLinksAndAnchorsDS::StopLinkCheck() { m_checker->Stop(); }

// Stops the check only if the docker is open and a check is running; in any other state the key
// press has no effect here.
void WLinksAndAnchorsDS::StopCheckOnEscape(CDrawlibDoc* document) {
    WLinksAndAnchorsDS* source = FindForDocument(document);
    if (source && source->IsDockerOpen() && source->IsCheckRunning()) source->StopLinkCheck();
}

WXmlNode WLinksAndAnchorsDS::GetListHeader() {
    // The header is filled on the first call and reused afterwards; the child test keeps the
    // columns from being added twice. The caller gets the live node, not a clone.
    if (!m_header.GetFirstChild())
        for (const HeaderColumn& column : kHeader) {
            const QvoString title = Framework::Resources::GetString(column.text);
            WXmlNode item = CreateItem(m_header, &title);
            item.SetAttribute(L"xpath", column.xpath);
            item.SetAttribute(L"length", column.length);
        }
    return m_header;
}

WXmlNode WLinksAndAnchorsDS::GetEditors() {
    // Filled once, like the header. The editor also commits when it loses the focus.
    if (!m_editors.GetFirstChild()) {
        WXmlNode editor = m_editors.AppendChild(L"editorData");
        editor.SetAttribute(L"editor", kCellEditor);
        editor.SetAttribute(L"doesKillFocusCommit", L"true");
    }
    return m_editors;
}

// A clone keeps callers from changing the real list. The GUIDs in it are what links a node handed
// back later to its entry.
WXmlNode WLinksAndAnchorsDS::GetList() { return m_list.Clone(true); }

WXmlNode WLinksAndAnchorsDS::GetListCurSel() { return m_selection.Clone(true); }

// Replaces the selection with copies. The entries must come from the list and not from
// m_selection, which is emptied before they are read.
void WLinksAndAnchorsDS::CopyEntriesToSelection(const std::vector<WXmlNode>& entries) {
    DeleteAllItems(m_selection);
    for (const WXmlNode& entry : entries) m_selection.AppendCopy(entry);
}

// Accepts a single item or a container of items, and an empty node clears the selection. It
// announces only the command states, so code that sets the selection itself also has to announce
// ListCurSel, as StartNewEntry does.
void WLinksAndAnchorsDS::SetListCurSel(const WXmlNode& node) {
    // The old selection goes before the node is read, so the node must not be m_selection itself;
    // GetListCurSel hands out a clone.
    DeleteAllItems(m_selection);
    if (node) {
        // Only the GUIDs of the written node are used. Its other attributes may be out of date,
        // and a GUID that is no longer in the list selects nothing. As a set, it also drops
        // duplicates.
        std::set<QvoString> guids;
        for (const WXmlNode& written : node.SelectNodes(L"descendant-or-self::itemData"))
            if (written.HasAttribute(L"guid")) guids.insert(written.GetAttribute(L"guid"));
        // Copies of the list's own entries, in list order.
        std::vector<WXmlNode> chosen;
        for (const WXmlNode& entry : m_list.GetChildren(L"itemData"))
            if (guids.count(entry.GetAttribute(L"guid"))) chosen.push_back(entry);
        CopyEntriesToSelection(chosen);
    }
    NotifyCommandStates();
}

void WLinksAndAnchorsDS::ListPick() {
    if (!m_document) return;
    const WXmlNode first = GetItemAt(m_selection, 0);
    if (!first) return;
    // The selection holds a copy, so the current entry is looked up in the list. If it has been
    // removed in the meantime, nothing happens.
    if (const WXmlNode entry = FindItemByGuid(m_list, first.GetAttribute(L"guid"))) GoToEntryObject(entry);
}

// Moves the records to the end of the queue. Nothing is checked until StartLinkCheck takes the
// whole queue, so several calls can add up to one check.
void WLinksAndAnchorsDS::QueueForCheck(std::vector<LinkEntryRecord> records) {
    m_toCheck.insert(m_toCheck.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

void WLinksAndAnchorsDS::StartLinkCheck() {
    std::vector<LinkEntryRecord> records = std::move(m_toCheck);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before new
    // records are queued.
    m_toCheck.clear();
    if (!records.empty()) m_checker->Check(std::move(records), CheckSettings(), m_forceRecheck);
    // A forced recheck counts for one start only, and it is used up even if the queue was empty.
    m_forceRecheck = false;
    NotifyCommandStates();
}

// Takes over one result from the checker: it looks up the entry, shows the new status and answers
// the checker. The lock covers only the swap, so the list is updated without holding it.
void WLinksAndAnchorsDS::OnThreadWorkingOnLink() {
    std::optional<LinkEntryRecord> record;
    {
        std::lock_guard<std::mutex> guard(m_handoffLock);
        // The swap also empties the slot, so each record is handled once and a further event with
        // nothing stored returns below.
        record.swap(m_handoff);
    }
    if (!record) return;  // another data source's hand-shake
    bool found = false;
    WXmlNode entry = FindItemByGuid(m_list, GuidToResourceText(record->guid));
    // The list may have changed since the record was queued. The result is used only if the entry
    // still exists, still has the checked kind and still has its object; a web link that has since
    // become a file link, for instance, keeps its icon.
    if (entry && ReadIntAttribute(entry, L"objtype", -1) == record->kind && EntryObject(entry)) {
        SetItemIcon(entry, record->status);
        NotifyPropertyChanged(L"List");
        found = true;
    }
    // Every record taken from the slot is answered, also when its entry was not found, so the
    // checker learns the outcome in both cases.
    m_checker->AnswerHandshake(record->guid, found);
}

// The list already shows its results by now; only the commands whose state depends on a running
// check need refreshing.
void WLinksAndAnchorsDS::OnThreadCompleted() { NotifyCommandStates(); }
