/*
 * Keeps the docker's list of links and anchors in step with a document as its transactions are
 * done, undone and redone. OnTransaction filters the steps, and DispatchTransaction turns kind and
 * phase into updates, removals, page scans or renumbering. Updates and removals of objects run
 * through WalkSubtree and VisitNode to UpdateObjectItems and RemoveItemsOfObject, and end by
 * rebuilding the anchor entries. The shared state is m_document and m_list, whose entries name
 * their object in the spnode attribute. UpdateObjectItems queues new records for checking, so the
 * link check starts after the dispatch.
 */
#include <algorithm>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Links/DrawIntAncPropMgr.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionKinds.h"

namespace {

// Kind 20 alone treats a redo unlike a first doing; DispatchTransaction ignores phases outside
// these three.
enum Phase { kDone = 0, kUndone = 1, kRedone = 2 };

// The gate before the switch in DispatchTransaction: OnTransaction drops a kind that is absent
// here, so a new case there needs an entry in this table too.
constexpr int kListedKinds[] = {0,   20,  33,  34,  35,  36,  48,  53,  54,  103, 104, 105, 106, 109, 112, 113,
                                150, 160, 161, 163, 164, 259, 263, 266, 272, 313, 361, 362, 363, 364, 365, 366};

bool IsListedKind(int kind) { return std::find(std::begin(kListedKinds), std::end(kListedKinds), kind) != std::end(kListedKinds); }

}  // namespace

void WLinksAndAnchorsDS::OnTransaction(CDrawlibDoc* document, int phase, int kind, const std::vector<WNodeHandle>& nodes) {
    WLinksAndAnchorsDS* source = FindForDocument(document);
    if (!source || !source->IsDockerOpen() || !IsListedKind(kind)) return;
    // The list follows one document: a step of another replaces it.
    if (source->m_document != document) {
        // The document is switched before the refresh, and the step's own nodes are not dispatched
        // on top of it.
        source->m_document = document;
        source->OnRefreshList();
        return;
    }
    source->DispatchTransaction(phase, kind, nodes);
    source->StartLinkCheck();
}

void WLinksAndAnchorsDS::DispatchTransaction(int phase, int kind, const std::vector<WNodeHandle>& nodes) {
    if (phase != kDone && phase != kUndone && phase != kRedone) return;
    const bool undone = phase == kUndone;
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    auto replace = [&](bool descend) { UpdateEntriesOfObjects(nodes, descend); };
    auto remove = [&](bool descend) { RemoveEntriesOfObjects(nodes, descend); };
    // Skips a node the model has no data for, so it cannot serve to drop the entries of deleted
    // objects.
    auto perNode = [&](auto test, bool removeIt, bool descend) {
        for (const WNodeHandle& node : nodes) {
            const NodeData* data = model ? model->GetData(node) : nullptr;
            if (!data || !test(*data)) continue;
            if (removeIt) RemoveEntriesOfObjects({node}, descend);
            else UpdateEntriesOfObjects({node}, descend);
        }
    };
    switch (kind) {
        case TransactionKind::kGroup:
            // A group reports only the nodes its steps touched: those still in
            // the drawing are entered again, the others leave the list.
            replace(false);
            // An empty node list skips the walk and leaves the sweep for entries whose object has
            // left the drawing, plus the anchor rebuild.
            RemoveEntriesOfObjects({}, false);
            break;
        case 20:
            // Undo drops the nodes with what lies below them. Otherwise OLE objects are entered,
            // and on a redo bitmap images too.
            if (undone) remove(true);
            else perNode([&](const NodeData& d) { return d.objectType == OBJ_OLE || (phase == kRedone && d.objectType == OBJ_BITMAP_IMAGE); },
                         false, false);
            break;
        case 33:
        case 272:
            if (undone) remove(true);
            else UpdateCurrentPageEntries();
            break;
        // Doing this step takes entries away and undoing it brings them back, with descendants
        // both ways.
        case 34: undone ? replace(true) : remove(true); break;
        case 35:
        case 36:
            // The duplicates an undo takes away are the step's nodes.
            if (undone) remove(true);
            else UpdateCurrentPageEntries();
            break;
        case 48: CheckEntryPageChanges(nodes); break;
        case 53:
        case 54: NotifyCommandStates(); break;
        // The groups lose their own entries on doing and redoing; without descending, those of
        // their members stay.
        case 103: perNode([](const NodeData& d) { return d.treeType == TREE_GROUP; }, !undone, false); break;
        case 104:
        case 105:
            remove(true);
            UpdateCurrentPageEntries();
            break;
        case 106: undone ? remove(true) : UpdateCurrentPageEntries(); break;
        case 109:
            remove(true);
            // The nodes' entries are gone by now in either direction. Undo restores them from the
            // same nodes, while doing and redoing scan the current page, which also reaches
            // objects the step did not name.
            undone ? replace(true) : UpdateCurrentPageEntries();
            break;
        case 112:
        case 113:
            for (const WNodeHandle& node : nodes) {
                // A node without data takes the update branch below, where UpdateObjectItems
                // removes its old entries and adds none.
                const NodeData* data = model ? model->GetData(node) : nullptr;
                // Text that is not HTML text is not listed after a move to another layer.
                if (data && IsTextObjectType(data->objectType)) RemoveEntriesOfObjects({node}, true);
                else UpdateEntriesOfObjects({node}, true);
            }
            break;
        case 150:
        case 160:
        case 361: RenumberEntryPages(); break;
        case 161:
            if (undone) {
                RenumberEntryPages();
                for (const WNodeHandle& node : nodes)
                    if (node && node.IsAlive()) AddLinksOfChildren(node);
            } else {
                // The entries go first, so that the renumbering runs over the remaining ones.
                remove(true);
                RenumberEntryPages();
            }
            break;
        case 163: UpdateDesktopEntries(); break;
        case 164:
            if (undone) {
                // The removal also sweeps out entries of objects that have left the drawing, which
                // the update alone would keep.
                remove(true);
                replace(true);
            }
            break;
        case 259: replace(false); break;
        case 263: undone ? remove(true) : replace(false); break;
        case 266:
        case 362:
        case 363:
        case 364:
        case 365:
        case 366: RefreshAnchorEntries(); break;
        case 313: undone ? replace(false) : remove(false); break;
        default: break;
    }
}

void WLinksAndAnchorsDS::VisitNode(const WNodeHandle& node, bool remove) {
    if (remove) RemoveItemsOfObject(node, false);
    else UpdateObjectItems(node);
}

void WLinksAndAnchorsDS::WalkSubtree(const WNodeHandle& node, bool descend, bool remove) {
    if (!node) return;
    // The node itself is visited even when the model no longer contains it, as its entries are
    // found by id. Its descendants can be reached only while it is in the tree.
    VisitNode(node, remove);
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!descend || !model || !model->Contains(node)) return;
    for (WNodeHandle below = model->GetNextInTree(node, node); below; below = model->GetNextInTree(below, node))
        VisitNode(below, remove);
}

void WLinksAndAnchorsDS::UpdateEntriesOfObjects(const std::vector<WNodeHandle>& nodes, bool descend) {
    for (const WNodeHandle& node : nodes) WalkSubtree(node, descend, false);
    RefreshAnchorEntries();
}

// Entries whose spnode is 0 name no object and are spared by the sweep.
void WLinksAndAnchorsDS::RemoveEntriesOfObjects(const std::vector<WNodeHandle>& nodes, bool descend) {
    for (const WNodeHandle& node : nodes) WalkSubtree(node, descend, true);
    // What lay inside a node that is gone can no longer be walked: entries
    // of objects no longer in the drawing go too.
    for (const WXmlNode& entry : m_list.GetChildren(L"itemData"))
        if (ReadUInt64Attribute(entry, L"spnode") != 0 && !EntryObject(entry)) m_list.RemoveChild(entry);
    NotifyPropertyChanged(L"List");
    RefreshAnchorEntries();
}

// Scans the current page instead of the step's nodes. UpdateObjectItems removes an object's old
// link entries first, so a repeated scan does not pile them up. Structural nodes get no entries,
// but the walk goes on below them.
void WLinksAndAnchorsDS::UpdateCurrentPageEntries() {
    if (!m_document) return;
    const WNodeHandle page = PAGE_GetCurrentPage(m_document);
    if (!page) return;
    const CDrawModel* model = m_document->GetDrawModel();
    for (WNodeHandle node = model->GetNextInTree(page, page); node; node = model->GetNextInTree(node, page)) {
        const NodeData* data = model->GetData(node);
        if (data && !IsStructuralTreeType(data->treeType)) UpdateObjectItems(node);
    }
}

// The same scan rooted at the desktop's node, whatever page is current.
void WLinksAndAnchorsDS::UpdateDesktopEntries() {
    if (!m_document) return;
    const WNodeHandle desktop = PAGE_GetNode(m_document, kPageDesktop);
    const CDrawModel* model = m_document->GetDrawModel();
    if (!desktop || !model) return;
    for (WNodeHandle node = model->GetNextInTree(desktop, desktop); node; node = model->GetNextInTree(node, desktop)) {
        const NodeData* data = model->GetData(node);
        if (data && !IsStructuralTreeType(data->treeType)) UpdateObjectItems(node);
    }
}

bool WLinksAndAnchorsDS::CheckEntryPageChanges(const std::vector<WNodeHandle>& nodes) {
    bool changed = false;
    for (const WNodeHandle& node : nodes) {
        if (!node) continue;
        const std::vector<WXmlNode> entries = FindItemsOfObject(m_list, node.GetId());
        // No entry counts as page 0, an entry without a page as -1, and the first entry speaks for
        // the others of its object. An object listed on page 1 and now on page 3 is entered again;
        // one that is unlisted and on page 0 is left alone.
        const std::int64_t before = entries.empty() ? 0 : ReadIntAttribute(entries.front(), L"page", -1);
        // Signed 64 bits keep -1 apart from page numbers; as an unsigned 32-bit value it would
        // read 4294967295.
        if (before != static_cast<std::int64_t>(GetObjectPageNumber(m_document, node))) {
            UpdateEntriesOfObjects({node}, true);
            changed = true;
        }
    }
    return changed;
}

// Rewrites the page attribute in place and leaves the links themselves alone. Page 4 is stored as
// 4, page 0 as -1.
bool WLinksAndAnchorsDS::RenumberEntryPages() {
    for (WXmlNode entry : m_list.GetChildren(L"itemData")) {
        const std::uint32_t page = GetObjectPageNumber(m_document, EntryObject(entry));
        entry.SetAttribute(L"page", page == 0 ? QvoString(L"-1") : QvoString::FromUtf8(std::to_string(page)));
    }
    NotifyPropertyChanged(L"List");
    return true;
}

// Needed after work on single objects, because VisitNode and UpdateObjectItems pass false for
// anchorsOnly and so leave anchor entries as they were.
void WLinksAndAnchorsDS::RefreshAnchorEntries() {
    // Every anchor entry goes, so a bookmark taken off an object leaves none behind.
    for (const WXmlNode& entry : m_list.GetChildren(L"itemData"))
        if (ReadIntAttribute(entry, L"objtype", -1) == kLinkAnchor) m_list.RemoveChild(entry);
    AddAnchorEntries();
    NotifyPropertyChanged(L"List");
}

// The flag is compared, not just tested: true removes anchor entries and keeps links, false does
// the reverse. A non-null object gives true even when no entry matched.
bool WLinksAndAnchorsDS::RemoveItemsOfObject(const WNodeHandle& object, bool anchorsOnly) {
    if (!object) return false;
    for (const WXmlNode& entry : FindItemsOfObject(m_list, object.GetId()))
        if ((ReadIntAttribute(entry, L"objtype", -1) == kLinkAnchor) == anchorsOnly) m_list.RemoveChild(entry);
    NotifyPropertyChanged(L"List");
    return true;
}

void WLinksAndAnchorsDS::UpdateObjectItems(const WNodeHandle& object) {
    if (!object) return;
    // Removal comes before the checks below, so an object that is dead, structural or without data
    // ends up with no link entries.
    RemoveItemsOfObject(object, false);
    if (!object.IsAlive()) return;
    std::vector<LinkEntryRecord> records;
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(object) : nullptr;
    if (!data || IsStructuralTreeType(data->treeType)) return;
    // On failure the error is reported and the records gathered so far are not queued.
    if (!AddEntriesOfObject(object, records)) {
        if (WQZApp* app = WQZApp::Get()) app->ReportError(1000, L"AppFunctionalCore/DWExternalLinkManager", __LINE__);
        return;
    }
    QueueForCheck(std::move(records));
}
