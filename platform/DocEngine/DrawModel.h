// The in-memory document: one tree of nodes (document root, the master page
// and pages 1 to 999, their layers, objects and groups), the ordered
// selection, the active layer and the recording of changes that transactions
// undo and redo.
//
// Every change of the tree goes through a change set opened with
// BeginChanges (the transaction manager does this): a mutator called while
// none is open changes nothing and answers false or a null handle. The
// selection and the active layer may change at any time; inside a change
// set they are recorded too, so undo gives them back.
//
// The model is used from one thread at a time (the user-interface thread).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <list>
#include <unordered_map>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/Guid.h"

class CDrawModel;
struct DrawNode;

// What the model tells its document as it changes.
class IDrawModelListener {
public:
    virtual ~IDrawModelListener() = default;
    virtual void ModelNodeAdded(const WNodeHandle&) {}
    virtual void ModelNodeDeleted(const WNodeHandle&, bool /*undoing*/) {}
    virtual void ModelPagesChanged() {}
    virtual void ModelLayerChanged(const GUID& /*layer*/, bool /*removed*/) {}
    virtual void ModelPageCountChanged(int /*before*/, int /*after*/, int /*count*/) {}
    virtual void ModelSelectionChanged() {}
};

// The recorded change of one node: its place and content before and after.
struct NodeState {
    WNodeHandle parent;   // null: not in a tree
    WNodeHandle next;     // the sibling it lay before; null: last child
    std::shared_ptr<NodeData> data;  // shared with the node until it changes
};

// The changes made between BeginChanges and EndChanges. It keeps the storage
// of the nodes it names alive, so undo can put deleted nodes back under the
// same handles; destroying it lets the model free nodes no one can reach.
class CDrawChangeSet {
public:
    ~CDrawChangeSet();
    CDrawChangeSet(const CDrawChangeSet&) = delete;
    CDrawChangeSet& operator=(const CDrawChangeSet&) = delete;

    bool IsEmpty() const noexcept { return m_changes.empty() && !m_selectionTouched && !m_activeLayerTouched; }
    size_t GetNodeCount() const noexcept { return m_changes.size(); }
    // The nodes this change touched, in the order first touched.
    std::vector<WNodeHandle> GetTouchedNodes() const;

private:
    friend class CDrawModel;
    explicit CDrawChangeSet(CDrawModel* model) : m_model(model) {}

    struct Change {
        DrawNode* node;
        NodeState before, after;
    };
    CDrawModel* m_model;
    std::vector<Change> m_changes;
    std::unordered_map<const DrawNode*, size_t> m_index;
    bool m_selectionTouched = false;
    std::vector<WNodeHandle> m_selectionBefore, m_selectionAfter;
    bool m_activeLayerTouched = false;
    WNodeHandle m_activeLayerBefore, m_activeLayerAfter;
};

class CDrawModel {
public:
    static constexpr int kMaxPages = 999;

    // A new drawing: the master page with its "Guides" layer and one page
    // with the active layer "Layer 1".
    CDrawModel();
    // An empty tree (root only), for the file reader to fill.
    struct EmptyTag {};
    explicit CDrawModel(EmptyTag);
    ~CDrawModel();
    CDrawModel(const CDrawModel&) = delete;
    CDrawModel& operator=(const CDrawModel&) = delete;

    void SetListener(IDrawModelListener* listener) noexcept { m_listener = listener; }

    // The model holding a live node, or null.
    static CDrawModel* ModelOf(const WNodeHandle& node);

    // ---- the tree ----
    WNodeHandle GetRoot() const;
    // True while the node is part of this or any model's tree.
    static bool IsAlive(const WNodeHandle& node);
    bool Contains(const WNodeHandle& node) const;
    // The node's content; null for a node that is not alive. Valid until the
    // next change of the drawing.
    const NodeData* GetData(const WNodeHandle& node) const;
    WNodeHandle GetParent(const WNodeHandle& node) const;
    WNodeHandle GetFirstChild(const WNodeHandle& node) const;
    WNodeHandle GetLastChild(const WNodeHandle& node) const;
    WNodeHandle GetNext(const WNodeHandle& node) const;
    WNodeHandle GetPrevious(const WNodeHandle& node) const;
    // The next node of a depth-first walk under `within` (pre-order), or null.
    WNodeHandle GetNextInTree(const WNodeHandle& node, const WNodeHandle& within) const;
    std::vector<WNodeHandle> GetChildren(const WNodeHandle& node) const;
    size_t GetObjectCount() const;
    // The object with this identifier; null when none.
    WNodeHandle FindObject(std::uint32_t objectId) const;

    // ---- pages and layers ----
    WNodeHandle GetMasterPage() const;
    int GetPageCount() const;
    // Page 1 to GetPageCount(); 0 or -1 is the master page; null otherwise.
    WNodeHandle GetPage(int index) const;
    int GetPageIndex(const WNodeHandle& page) const;
    WNodeHandle GetPageOf(const WNodeHandle& node) const;
    WNodeHandle GetLayerOf(const WNodeHandle& node) const;
    WNodeHandle GetActiveLayer() const noexcept { return m_activeLayer; }
    WNodeHandle GetActivePage() const { return GetPageOf(m_activeLayer); }
    bool SetActiveLayer(const WNodeHandle& layer);

    // ---- changes (inside a change set) ----
    bool BeginChanges();
    bool IsRecording() const noexcept { return m_recording != nullptr; }
    // Closes the change set with every touched node's state after.
    std::unique_ptr<CDrawChangeSet> EndChanges();
    // Undoes the open change set and discards it.
    void CancelChanges();
    void Undo(const CDrawChangeSet& changes);
    void Redo(const CDrawChangeSet& changes);

    // A new node under `parent`, before `before` (null: on top, last child).
    WNodeHandle CreateNode(const WNodeHandle& parent, const NodeData& data, const WNodeHandle& before = WNodeHandle());
    // Takes the node (with its subtree) out of the tree.
    bool DeleteNode(const WNodeHandle& node);
    bool MoveNode(const WNodeHandle& node, const WNodeHandle& newParent, const WNodeHandle& before = WNodeHandle());
    bool SetData(const WNodeHandle& node, const NodeData& data);
    // Changes the node's content in place.
    bool ModifyData(const WNodeHandle& node, const std::function<void(NodeData&)>& change);
    bool Transform(const WNodeHandle& node, const MATRIX& by);
    bool SetProperty(const WNodeHandle& node, const std::wstring& name, const QvoString& value);
    // A page's size and orientation: its own, or the document's (the root's)
    // when it has none. Setting the root's sets the document's default.
    PageProperties GetPageSize(const WNodeHandle& page) const;
    bool SetPageSize(const WNodeHandle& page, const PageProperties& size);
    // A new page after page `after` (0: first), with one layer; null when
    // the document already has the most pages.
    WNodeHandle InsertPage(int after, const QvoString& name = QvoString());
    bool DeletePage(int index);
    WNodeHandle CreateLayer(const WNodeHandle& page, const QvoString& name);

    // ---- the selection (ordered, first selected first) ----
    bool Select(const WNodeHandle& node);
    bool Deselect(const WNodeHandle& node);
    void DeselectAll();
    bool IsSelected(const WNodeHandle& node) const;
    int GetSelectionCount() const noexcept { return static_cast<int>(m_selection.size()); }
    WNodeHandle GetFirstSelected() const;
    WNodeHandle GetNextSelected(const WNodeHandle& node) const;
    std::vector<WNodeHandle> GetSelection() const { return {m_selection.begin(), m_selection.end()}; }

    // Builders for the file reader: no recording, no notifications.
    WNodeHandle AppendLoaded(const WNodeHandle& parent, NodeData data);
    void SetActiveLayerLoaded(const WNodeHandle& layer) noexcept { m_activeLayer = layer; }
    void ModifyLoadedRoot(std::vector<std::string> unknownXml);
    void SetLoadedRootProperties(std::map<std::wstring, QvoString> properties);

private:
    friend class CDrawChangeSet;
    DrawNode* Lookup(const WNodeHandle& node) const;
    DrawNode* LiveNode(const WNodeHandle& node) const;
    DrawNode* NewNode(const NodeData& data);
    // The node's content, made its own before a change.
    static NodeData& Writable(DrawNode* node);
    void Touch(DrawNode* node);
    void TouchSelection();
    void TouchPrevious(DrawNode* node);
    NodeState StateOf(const DrawNode* node) const;
    void Link(DrawNode* node, DrawNode* parent, DrawNode* before);
    void Unlink(DrawNode* node);
    void Apply(const CDrawChangeSet& changes, bool undo);
    void ReleaseNode(DrawNode* node);
    void FreeSubtree(DrawNode* node);
    void DropFromSelection(DrawNode* subtreeRoot);
    bool InTree(const DrawNode* node) const;
    void RestoreSelection(const std::vector<WNodeHandle>& selection);
    void TouchActiveLayer();
    void RepairActiveLayer();
    static bool MayHoldChild(const NodeData& parent, const NodeData& child);

    IDrawModelListener* m_listener = nullptr;
    DrawNode* m_root = nullptr;
    std::vector<DrawNode*> m_nodes;  // every node this model allocated
    CDrawChangeSet* m_recording = nullptr;
    std::unique_ptr<CDrawChangeSet> m_open;
    std::list<WNodeHandle> m_selection;
    std::unordered_map<std::uintptr_t, std::list<WNodeHandle>::iterator> m_selectionIndex;
    WNodeHandle m_activeLayer;
    std::uint32_t m_nextObjectId = 1;
};
