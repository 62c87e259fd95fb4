#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkChecker.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinkedFiles.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"

namespace {

constexpr const wchar_t* kSourceName = L"AppFunctionalCore/DWExternalLinkManager";
constexpr unsigned kEntriesFailed = 1000;
constexpr unsigned kUnexpectedNode = 5002;

void ReportInternalError(unsigned code, int line) {
    if (WQZApp* app = WQZApp::Get()) app->ReportError(static_cast<int>(code), kSourceName, line);
}

CDrawlibDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

}  // namespace

bool WLinksAndAnchorsDS::AddEntriesOfObject(const WNodeHandle& object, std::vector<LinkEntryRecord>& target) {
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(object) : nullptr;
    if (!data || data->treeType < TREE_OBJECT || data->treeType > TREE_SYMBOL) return false;
    const std::uint32_t page = GetObjectPageNumber(m_document, object);
    // The file a linked OLE object or a linked bitmap reads: its entry shows
    // at once whether the file is there.
    const QvoString oleSource = GetOleLinkPath(*data), image = GetBitmapLinkedFile(*data);
    if (!oleSource.IsEmpty() || !image.IsEmpty()) {
        LinkEntryRecord file;
        file.text = file.address = oleSource.IsEmpty() ? image : oleSource;
        file.page = page;
        file.kind = oleSource.IsEmpty() ? kLinkBitmapFile : kLinkOle;
        AddListEntry(file, object);
        const QvoString missing = oleSource.IsEmpty() ? LinkStatusIcon::kMissingLinkedFile : LinkStatusIcon::kUnresolved;
        SetItemIcon(FindItemByGuid(m_list, GuidToResourceText(file.guid)),
                    LinkedFileExists(file.text) ? QvoString(LinkStatusIcon::kKindIcon) : missing);
    }
    const QvoString& url = data->extras->url;
    if (url.IsEmpty()) return true;
    LinkEntryRecord record;
    record.text = record.address = url;
    record.page = page;
    ParseUrlText(record, false);
    AddListEntry(record, object);
    if (record.kind == kLinkPage) {
        // Resolved at once: the target lies in this document.
        const DrawIntAncPropMgr* anchors = Anchors();
        const bool resolves = anchors && anchors->FollowInternalLink(record, false);
        SetItemIcon(FindItemByGuid(m_list, GuidToResourceText(record.guid)),
                    resolves ? LinkStatusIcon::kKindIcon : LinkStatusIcon::kUnresolved);
        NotifyPropertyChanged(L"List");
        return true;
    }
    target.push_back(std::move(record));
    return true;
}

bool WLinksAndAnchorsDS::AddLinksOfChildren(const WNodeHandle& parent) {
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return false;
    for (WNodeHandle child = model->GetFirstChild(parent); child; child = model->GetNext(child)) {
        const NodeData* data = model->GetData(child);
        if (!data) continue;
        if (data->treeType >= TREE_OBJECT && data->treeType <= TREE_SYMBOL) {
            std::vector<LinkEntryRecord> records;
            if (!AddEntriesOfObject(child, records)) {
                ReportInternalError(kEntriesFailed, __LINE__);
                return false;
            }
            QueueForCheck(std::move(records));
            if (model->GetFirstChild(child) && !AddLinksOfChildren(child)) return false;
        } else if (data->treeType == TREE_PAGE || data->treeType == TREE_LAYER) {
            if (!AddLinksOfChildren(child)) return false;
        } else {
            ReportInternalError(kUnexpectedNode, __LINE__);
            return false;
        }
    }
    return true;
}

void WLinksAndAnchorsDS::AddAnchorEntries() {
    const DrawIntAncPropMgr* anchors = Anchors();
    if (!anchors) return;
    const std::vector<WNodeHandle> list = anchors->GetAnchorList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        LinkEntryRecord record;
        record.text = record.address = anchors->GetStrFromAnchorList(i);
        bool master = false;
        record.page = anchors->GetAnchorPage(i, master);
        record.kind = kLinkAnchor;
        AddListEntry(record, list[i]);
        SetItemIcon(FindItemByGuid(m_list, GuidToResourceText(record.guid)), LinkStatusIcon::kKindIcon);
    }
}

void WLinksAndAnchorsDS::OnRefreshList() {
    // The entries go, and with them what waits to be checked; the run stops
    // and the next one checks the new entries.
    m_checker->Stop();
    m_checker->DropPending();
    DeleteAllItems(m_list);
    m_checker->ClearCache();
    m_toCheck.clear();
    m_document = ActiveDocument();
    if (m_document && IsDockerOpen()) {
        if (const CDrawModel* model = m_document->GetDrawModel()) AddLinksOfChildren(model->GetRoot());
        AddAnchorEntries();
        StartLinkCheck();
    }
    NotifyPropertyChanged(L"List");
    NotifyCommandStates();
}

void WLinksAndAnchorsDS::RebuildForActiveDocument() {
    if (ActiveDocument() == m_document) return;
    OnRefreshList();
    m_selectionNotEmpty = m_document && m_document->GetSelectionCount() > 0;
}
