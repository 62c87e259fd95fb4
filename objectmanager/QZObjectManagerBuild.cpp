// Building the rows: pages, layers and objects in depth-first order, top of
// each stack first, with the name filter keeping only the rows that match
// and the containers on the way to them.
#include <algorithm>
#include <atomic>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/LinkCalls.h"
#include "objectmanager/LinkedObjectQueries.h"
#include "objectmanager/NodeHandlePolicies.h"
#include "objectmanager/QZObjectManager.h"
#include "objectmanager/RowLabels.h"

using namespace ObjectManager;

namespace {

constexpr std::size_t kReservedRows = 10000;
// One value for the whole process, not one for each manager: the last Rebuild of any instance sets
// it. It is atomic so that a read from another thread gets a whole value.
std::atomic<std::uint32_t> g_indentationBaseLevel{1};

// Plug-in effect groups of this component show through their parts only.
constexpr GUID kPluginEffectComponent = {0x6B08FED5, 0x68F2, 0x4013, {0x8E, 0x90, 0xC2, 0x1A, 0xC8, 0x33, 0xD1, 0x31}};


}  // namespace

// Lets a node handle policy decide which rows a linked object gets while this class still adds
// them. The policy interface carries no view, so the rows take it from m_buildingView, which
// Rebuild sets before any policy can run.
class QZObjectManager::PolicyRows final : public IOMListBuilder {
public:
    explicit PolicyRows(QZObjectManager& model) : m_model(model) {}
    // True means the node has a row now, whether it was added here or earlier; false means a null
    // node or one the filter refused. The flags and the last argument are ignored.
    bool AddNodeEntry(const WNodeHandle& node, std::uint32_t level, std::uint32_t, bool) override {
        const CDrawModel* drawing = m_model.Model();
        return m_model.AddRow(node, level, m_model.m_buildingView, drawing && drawing->GetFirstChild(node));
    }
    void AddNodeWithChildren(const WNodeHandle& node, std::uint32_t level, std::uint32_t flags) override {
        // Asked before the row is added, because AddNodeEntry also answers true for a row that was
        // already there. Without it the children of a node listed earlier would be walked again.
        const bool had = m_model.FindRowByKey(node).has_value();
        if (AddNodeEntry(node, level, flags, true) && !had) m_model.AddChildren(node, level + 1, m_model.m_buildingView);
    }

private:
    QZObjectManager& m_model;
};

// Collects the ids in one walk of the whole tree before any object row is built. The depth-first
// build can meet a control before its link group, so IsLinkedObject must be able to answer for
// nodes whose group has not been reached yet.
void QZObjectManager::GatherLinkedObjects() {
    m_linkedObjects.clear();
    CDrawModel* model = Model();
    if (!model) return;
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root)) {
        const NodeData* data = model->GetData(n);
        // A text tied to a path, and the path, are placed by the path's policy.
        if (IsTextObjectType(data->objectType) && data->geometry.text->pathObject != 0) {
            m_linkedObjects.insert(data->objectId);
            m_linkedObjects.insert(data->geometry.text->pathObject);
        }
        if (data->treeType != TREE_LINK_GROUP) continue;
        const LinkRecord& link = data->geometry.link.get();
        m_linkedObjects.insert(link.controls.begin(), link.controls.end());
    }
}

bool QZObjectManager::IsLinkedObject(const NodeData& data) const {
    // Id 0 means no object, as in a text whose pathObject is 0, so a node without an id never
    // counts as linked.
    return data.objectId != 0 && m_linkedObjects.count(data.objectId) != 0;
}

// Any name other than the two known ones, an empty one included, falls back to the "Pages" view.
QZObjectManager::View QZObjectManager::ViewOfName(const QvoString& name) {
    if (name == L"Layers") return View::Layers;
    if (name == L"All") return View::All;
    return View::Pages;
}

std::uint32_t QZObjectManager::GetIndentationBaseLevel() { return g_indentationBaseLevel.load(); }

CDrawModel* QZObjectManager::Model() const { return m_document ? m_document->GetDrawModel() : nullptr; }

void QZObjectManager::Rebuild(const QvoString& viewName) {
    const View view = ViewOfName(viewName);
    Clear();
    ReserveRows(kReservedRows);  // a larger tree keeps the room it grew to
    m_pendingAncestors.clear();
    CDrawModel* model = Model();
    // Set before the model is checked: without a model the manager counts as built with an empty
    // list, and requests for a refresh that were waiting are dropped as answered.
    m_built = true;
    m_pendingLevel = REFRESH_NONE;
    m_rebuildPending = false;
    // In a full build the "Layers" view puts layers at level 1, while the other views give level 1
    // to pages and level 2 to layers.
    g_indentationBaseLevel = view == View::Layers ? 1 : 2;
    if (!model) return;
    m_buildingView = view;
    // The "Pages" view lists no object.
    m_linkedObjects.clear();
    // With only the current layer shown, objects are listed whatever the view is, so the ids are
    // needed even for "Pages".
    if (view != View::Pages || m_currentLayerOnly) GatherLinkedObjects();
    if (m_currentLayerOnly) {
        const WNodeHandle layer = model->GetActiveLayer();
        // The three calls belong together: AddRow may queue the layer as a pending ancestor,
        // AddChildren may turn it into a row once something below matches, and LeaveNode takes it
        // off the queue if nothing did.
        AddRow(layer, 1, view, true);
        AddChildren(layer, 2, view);
        LeaveNode(layer);
        return;
    }
    if (view == View::Layers) {
        // The active page gets no row of its own here, so its layers start at level 1.
        AddChildren(model->GetActivePage(), 1, view);
        return;
    }
    AddPages(view);
    if (view == View::All) {
        const WNodeHandle master = model->GetMasterPage();
        m_pendingAncestors.clear();
        AddRow(master, 1, view, true);
        AddChildren(master, 2, view);
        LeaveNode(master);
    }
}

void QZObjectManager::AddPages(View view) {
    CDrawModel* model = Model();
    const WNodeHandle active = model->GetActivePage();
    for (int number = 1; number <= model->GetPageCount(); ++number) {
        const WNodeHandle page = model->GetPage(number);
        // In the "Pages" view no LeaveNode follows, so a page the filter refused is still queued
        // here. With the filter "2" and pages labelled "Page 1" and "Page 2", the first would
        // otherwise be inserted as an ancestor of the second.
        m_pendingAncestors.clear();
        AddRow(page, 1, view, view == View::All);
        // The "Pages" view keeps the active page among the selected rows. The search prevents a
        // second entry when it is already selected, and a page the filter left out has no row to
        // select.
        if (view == View::Pages && page == active) {
            if (auto row = FindRowByKey(page); row && std::find(m_selectedRows.begin(), m_selectedRows.end(), *row) == m_selectedRows.end()) {
                m_selectedRows.push_back(*row);
                m_selectionDirty = true;
            }
        }
        if (view == View::All) {
            AddChildren(page, 2, view);
            LeaveNode(page);
        }
    }
}

RowRecord QZObjectManager::NewRecord(const WNodeHandle& node, bool childrenAllowed) {
    RowRecord record;
    record.treeNodeType = node.GetTreeNodeType();
    record.objectType = node.GetObjectType();
    record.present = true;
    record.hasChildren = childrenAllowed;
    // This is more than a read: on a node's first listing it also stores the expansion state on
    // the node.
    record.expanded = InitialExpansion(node, childrenAllowed);
    record.node = node;
    return record;
}

// Unlike AddNewRow, this may be called for a node that already has a row, and answers true without
// touching it. AddNewRow does no lookup, so its callers must have ruled out an existing row.
bool QZObjectManager::AddRow(const WNodeHandle& node, std::uint32_t level, View view, bool childrenAllowed) {
    if (node.IsNull()) return false;
    if (FindRowByKey(node)) return true;
    return AddNewRow(node, level, view, childrenAllowed);
}

bool QZObjectManager::AddNewRow(const WNodeHandle& node, std::uint32_t level, View view, bool childrenAllowed) {
    // On a match Filter first inserts the queued ancestors, so the row inserted next lands below
    // its parents.
    if (!Filter(node, level, view, nullptr)) return false;
    Insert(NewRecord(node, childrenAllowed), node, level);
    return true;
}

// The state lives on the node, so a rebuild brings rows back as they were left. A node listed
// without children is reported closed and its flags are not touched, so a page first seen in the
// "Pages" view still opens by itself in "All".
bool QZObjectManager::InitialExpansion(const WNodeHandle& node, bool childrenAllowed) const {
    if (!childrenAllowed) return false;
    if (node.GetIsExpandedOnceInObjectManager()) return node.GetIsExpandedInObjectManager();
    CDrawModel* model = Model();
    const bool expanded = node.IsPage() || (m_currentLayerOnly && model && node == model->GetActiveLayer());
    node.SetIsExpandedInObjectManager(expanded);
    node.SetIsExpandedOnceInObjectManager(true);
    return expanded;
}

// Walks from the last child backwards, because the last child is the top of the stack. Each child
// goes through AddChild, which calls back here for the next level.
void QZObjectManager::AddChildren(const WNodeHandle& parent, std::uint32_t level, View view) {
    CDrawModel* model = Model();
    if (!model || parent.IsNull()) return;
    // A page lists the master layers meant for it above its own layers.
    if (parent.IsPage() && !parent.GetIsMaster()) {
        // The master page itself is kept out of this step, or it would list its own layers twice
        // over.
        const WNodeHandle master = model->GetMasterPage();
        for (WNodeHandle layer = model->GetLastChild(master); layer; layer = model->GetPrevious(layer))
            AddChild(layer, parent, level, view);
    }
    for (WNodeHandle child = model->GetLastChild(parent); child; child = model->GetPrevious(child))
        AddChild(child, parent, level, view);
}

void QZObjectManager::AddChild(const WNodeHandle& child, const WNodeHandle& listedUnder, std::uint32_t level, View view) {
    CDrawModel* model = Model();
    // A node gets one row. The first place that reaches it wins, which also covers parts that a
    // policy has listed already.
    if (FindRowByKey(child)) return;
    const NodeData* data = model->GetData(child);
    if (!data) return;
    const bool hasChildNodes = !model->GetFirstChild(child).IsNull();
    if (data->treeType == TREE_LAYER) {
        const bool onMaster = model->GetPageOf(child) == model->GetMasterPage();
        // The layer's master flag must agree with where it lies: a flagged layer on an ordinary
        // page, or an unflagged one on the master page, gets no row and its contents are not
        // walked.
        bool shown = onMaster == data->master && (!onMaster || ShowMasterLayerHere(child, listedUnder));
        if (shown) {
            AddNewRow(child, level, view, hasChildNodes);
            // Walked even when the filter refused the layer's own row, because a match further
            // down can still bring the layer in as an ancestor.
            AddChildren(child, level + 1, view);
        }
    } else if (data->treeType >= TREE_OBJECT && data->treeType <= TREE_SYMBOL) {
        if (data->treeType != TREE_GROUP && child.GetCoreComponentID() == kPluginEffectComponent) return;
        if (data->treeType == TREE_LINK_GROUP || IsLinkedObject(*data)) {
            // Without a policy for this node the code falls through and lists it like an ordinary
            // object.
            if (const auto policy = CreateNodeHandlePolicy(child)) {
                PolicyRows rows(*this);
                policy->AddEntries(child, rows, level, 0);
                LeaveNode(child);
                return;
            }
        }
        // A frozen lens and a plug-in group that hides its members list none.
        const bool opens = hasChildNodes && !LNS_IsFrozenLensGroup(child) && !HidesContents(child);
        // When the object does not open, its members are not walked at all, so the filter does not
        // find them either.
        AddNewRow(child, level, view, opens);
        if (opens) AddChildren(child, level + 1, view);
    } else {
        return;
    }
    LeaveNode(child);
}

bool QZObjectManager::ShowMasterLayerHere(const WNodeHandle& layer, const WNodeHandle& listedUnder) const {
    if (!layer.IsMasterLayer()) return false;
    const int pages = layer.GetMasterLayerVisibilityType();
    if (pages == MASTER_ALL_PAGES) return true;
    CDrawModel* model = Model();
    // With shared master layers the page the layer is listed under decides; otherwise the active
    // page does. Under the master page's own row there is no page number to judge by, so the
    // active page stands in.
    WNodeHandle page = m_sharedMasterLayers ? listedUnder : model->GetActivePage();
    if (page.GetIsMaster()) page = model->GetActivePage();
    const int number = model->GetPageIndex(page);
    if (number <= 0) return false;
    // Page 3 gives a remainder of 1, so only a layer meant for odd pages shows; page 4 gives 0 and
    // shows one meant for even pages. A page number of 0 or less has already been refused.
    return number % 2 ? pages == MASTER_ODD_PAGES : pages == MASTER_EVEN_PAGES;
}

// Matches without regard to case, against the given label or, when it is null, one built from the
// node. A refused node that could still hold a match is queued in m_pendingAncestors, so this must
// be called in depth-first order.
bool QZObjectManager::Filter(const WNodeHandle& node, std::uint32_t level, View view, const QvoString* label) {
    if (m_filterText.IsEmpty()) return true;
    const QvoString wanted = m_filterText.ToLower();
    const QvoString text = (label ? *label : FullLabel(*m_document, node, GetShowObjectProperties())).ToLower();
    if (text.Contains(wanted)) {
        // The queue runs from the outermost container inwards. If an object at level 3 matches
        // under an unmatched page and layer, the page goes in at level 1 and the layer at level 2,
        // and the caller then adds the object. Here level is the ancestor's own and hides the
        // parameter.
        for (const auto& [ancestor, level] : m_pendingAncestors)
            if (!FindRowByKey(ancestor)) Insert(NewRecord(ancestor, true), ancestor, level);
        m_pendingAncestors.clear();
        return true;
    }
    CDrawModel* model = Model();
    const bool hasChildNodes = model && !model->GetFirstChild(node).IsNull();
    bool couldHoldMatch = false;
    switch (view) {
        case View::All: couldHoldMatch = hasChildNodes; break;
        case View::Pages: couldHoldMatch = node.IsPage(); break;
        case View::Layers: couldHoldMatch = hasChildNodes && !node.IsPage(); break;
    }
    if (couldHoldMatch) m_pendingAncestors.emplace_back(node, level);
    return false;
}

// Must run after a node's subtree has been walked. The queue is used as a stack, so a refused node
// is still at its end only if nothing below it matched.
void QZObjectManager::LeaveNode(const WNodeHandle& node) {
    if (m_filterText.IsEmpty()) return;
    // A row that matched by itself but has no listed child covers one row, itself, so it loses its
    // expander.
    if (auto row = FindRowByKey(node); row && GetSubtreeSize(*row) == 1) MutableRecord(*row)->hasChildren = false;
    // A container whose subtree held no match leaves no row.
    if (!m_pendingAncestors.empty() && m_pendingAncestors.back().first == node) m_pendingAncestors.pop_back();
}

// Writes the state to the record, to the row list and to the node. The node's copy is the one
// InitialExpansion reads, so leaving it out would lose the change at the next rebuild.
void QZObjectManager::SetRowsExpanded(const std::vector<std::size_t>& rows, bool expanded) {
    for (std::size_t row : rows) {
        RowRecord* record = MutableRecord(row);
        if (!record) continue;
        record->expanded = expanded;
        SetRowExpanded(row, expanded);
        if (record->node) {
            record->node.SetIsExpandedInObjectManager(expanded);
            record->node.SetIsExpandedOnceInObjectManager(true);
        }
    }
}

std::vector<std::size_t> QZObjectManager::GetExpandableChildren(const std::vector<std::size_t>& rows) const {
    std::vector<std::size_t> children;
    for (std::size_t row : rows) {
        const std::size_t end = row + GetSubtreeSize(row);
        // Stepping by subtree size visits direct children only. If row 4 covers 6 rows, the end is
        // 10; a child at 5 covering 3 rows leads to 8, and one covering 2 rows there leads to 10,
        // where the loop stops. The search keeps a child from being listed twice when a row is
        // given twice.
        for (std::size_t child = row + 1; child < end; child += GetSubtreeSize(child))
            if (GetRowHasChildren(child) && std::find(children.begin(), children.end(), child) == children.end())
                children.push_back(child);
    }
    return children;
}
