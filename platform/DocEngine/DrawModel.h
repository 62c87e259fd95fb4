// The in-memory document: one tree of nodes (document root, the master page
// and pages 1 to 999, their layers, objects and groups), the ordered
// selection, the active layer, a spatial index of the objects' boxes and
// the recording of changes that transactions undo and redo.
//
// Every change of the tree goes through a change set opened with
// BeginChanges (the transaction manager does this): a mutator called while
// none is open changes nothing and answers false or a null handle. The
// selection and the active layer may change at any time; inside a change
// set they are recorded too, so undo gives them back.
//
// Inside a change set the listener hears of the selection and of the pages
// once, when the set closes; nodes added and deleted it hears of one by one.
//
// The model is used from one thread at a time (the user-interface thread).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "DocEngine/ChunkedList.h"
#include "DocEngine/DrawModelListener.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/Guid.h"

class CDrawModel;
class CSpatialIndex;
struct DrawNode;
struct DrawNodeBlock;


// The changes made between BeginChanges and EndChanges. It keeps the storage
// of the nodes it names alive, so undo can put deleted nodes back under the
// same handles; destroying it lets the model free nodes no one can reach.
//
// For each touched node it keeps only the parts that changed (its place,
// its matrix, or its whole content), as they were before the change while
// the change is done, and as they were after it while it is undone: undo
// and redo swap them with the node's own. Content changes of a node made in
// the same change set need no record: undoing takes the node out of reach.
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

    static constexpr std::uint32_t kNoPlace = 0xffffffffu;
    struct Place {
        WNodeHandle parent, next;  // null parent: in no tree; null next: last child
    };
    enum ContentKind : std::uint32_t { NoContent = 0, MatrixOnly = 1, WholeContent = 2 };
    struct Change {
        DrawNode* node;
        std::uint32_t place = kNoPlace;  // into m_places; kNoPlace: the place did not change
        std::uint32_t content : 28 = 0;  // into m_matrices or m_contents, by kind
        std::uint32_t contentKind : 2 = NoContent;
        std::uint32_t createdHere : 1 = 0;   // made in this change set
        std::uint32_t otherOutside : 1 = 0;  // the recorded place is in no tree
    };
    CDrawModel* m_model;
    ChunkedList<Change> m_changes;
    ChunkedList<Place> m_places;
    ChunkedList<MATRIX> m_matrices;
    ChunkedList<NodeData> m_contents;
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
    // Called with each node the first time a change set touches it, before
    // the change: who needs a node's state from before the change (where it
    // lay) reads it there. Empty: none.
    void SetFirstTouchHook(std::function<void(const WNodeHandle&)> hook) { m_firstTouch = std::move(hook); }

    // The model holding a live node, or null.
    static CDrawModel* ModelOf(const WNodeHandle& node);
    // The content of a live node of any model, or null.
    static const NodeData* LiveData(const WNodeHandle& node);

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

    // ---- where objects lie ----
    // The objects (with geometry of their own) whose box, grown by
    // `tolerance`, holds the point; those whose box meets `area`. Bottom to
    // top; only those under `within` when it is given (a page, a layer, a
    // group). The boxes are ObjectWorldBounds'; the callers decide what a
    // hit on the shape itself is.
    std::vector<WNodeHandle> ObjectsAt(double x, double y, double tolerance, const WNodeHandle& within = WNodeHandle()) const;
    std::vector<WNodeHandle> ObjectsMeeting(const DrawBox& area, const WNodeHandle& within = WNodeHandle()) const;
    // The nodes of this model's tree in stacking order, bottom to top (others
    // dropped); each node given once.
    std::vector<WNodeHandle> InStackingOrder(const std::vector<WNodeHandle>& nodes) const;
    // Differs between any two models and after every change set begun,
    // undone or redone (not within one): who keeps what it read of the
    // tree compares it.
    std::uint64_t GetTreeStamp() const noexcept { return m_instance << 32 | m_serial; }

    // ---- pages and layers ----
    WNodeHandle GetMasterPage() const;
    int GetPageCount() const;
    // Page 1 to GetPageCount(); 0 or -1 is the master page; null otherwise.
    WNodeHandle GetPage(int index) const;
    int GetPageIndex(const WNodeHandle& page) const;
    WNodeHandle GetPageOf(const WNodeHandle& node) const;
    WNodeHandle GetLayerOf(const WNodeHandle& node) const;
    // A live layer of a page whenever a page holds one: a change or an undo
    // that takes it away makes another active.
    WNodeHandle GetActiveLayer() const noexcept { return m_activeLayer; }
    WNodeHandle GetActivePage() const { return GetPageOf(m_activeLayer); }
    bool SetActiveLayer(const WNodeHandle& layer);

    // Whether guidelines are drawn: a display setting of the document, kept
    // outside the recorded changes.
    bool AreGuidelinesShown() const noexcept { return m_guidelinesShown; }
    void ShowGuidelines(bool show) noexcept { m_guidelinesShown = show; }

    // ---- changes (inside a change set) ----
    bool BeginChanges();
    bool IsRecording() const noexcept { return m_recording != nullptr; }
    // Closes the change set; the listener then hears of its selection and
    // page changes.
    std::unique_ptr<CDrawChangeSet> EndChanges();
    // Undoes the open change set and discards it.
    void CancelChanges();
    // Undo and redo in the order of the history (the last done first undone);
    // refused while a change set is open.
    void Undo(CDrawChangeSet& changes);
    void Redo(CDrawChangeSet& changes);

    // A new node under `parent`, before `before` (null: on top, last child).
    WNodeHandle CreateNode(const WNodeHandle& parent, const NodeData& data, const WNodeHandle& before = WNodeHandle());
    // Takes the node (with its subtree) out of the tree.
    bool DeleteNode(const WNodeHandle& node);
    bool MoveNode(const WNodeHandle& node, const WNodeHandle& newParent, const WNodeHandle& before = WNodeHandle());
    // MoveNode of each node in turn, so they keep their order (grouping,
    // ungrouping), faster than one call each; answers how many it moved.
    int MoveMany(const std::vector<WNodeHandle>& nodes, const WNodeHandle& newParent, const WNodeHandle& before = WNodeHandle());
    bool SetData(const WNodeHandle& node, const NodeData& data);
    // Changes the node's content in place.
    bool ModifyData(const WNodeHandle& node, const std::function<void(NodeData&)>& change);
    bool Transform(const WNodeHandle& node, const MATRIX& by);
    // Transform of each node alive, faster than one call each; answers how
    // many it transformed.
    int TransformMany(const std::vector<WNodeHandle>& nodes, const MATRIX& by);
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
    // Selects the nodes, in their order, that Select would take, with one
    // notice for all; answers how many it selected.
    int SelectMany(const std::vector<WNodeHandle>& nodes);
    // The selection becomes the nodes SelectMany would take, with one notice
    // (none when it stays the same); answers how many are selected.
    int ReplaceSelection(const std::vector<WNodeHandle>& nodes);
    bool Deselect(const WNodeHandle& node);
    void DeselectAll();
    bool IsSelected(const WNodeHandle& node) const;
    int GetSelectionCount() const noexcept { return static_cast<int>(m_selectionCount); }
    WNodeHandle GetFirstSelected() const;
    WNodeHandle GetNextSelected(const WNodeHandle& node) const;
    std::vector<WNodeHandle> GetSelection() const;

    // ---- view state: kept beside the tree, never recorded, undone or saved,
    // and no change of the drawing ----
    // Bits a view keeps for a live node (0 for any other).
    std::uint8_t GetViewFlags(const WNodeHandle& node) const;
    void SetViewFlags(const WNodeHandle& node, std::uint8_t flags);

    // Builders for the file reader: no recording, no notifications.
    WNodeHandle AppendLoaded(const WNodeHandle& parent, NodeData data);
    void SetActiveLayerLoaded(const WNodeHandle& layer) noexcept { m_activeLayer = layer; }
    void SetLoadedRootProperties(std::map<std::wstring, QvoString> properties);

private:
    friend class CDrawChangeSet;
    using Change = CDrawChangeSet::Change;

    // ---- storage ----
    DrawNode* NewNode(const NodeData& data);
    void FreeNode(DrawNode* node);
    void ReleaseNode(DrawNode* node);
    void FreeSubtree(DrawNode* node);
    // This model's node named by the handle (in the tree or not), or null.
    DrawNode* Lookup(const WNodeHandle& node) const;
    DrawNode* LiveNode(const WNodeHandle& node) const;

    // ---- the tree ----
    void Link(DrawNode* node, DrawNode* parent, DrawNode* before);
    void Unlink(DrawNode* node);
    void SetInTree(DrawNode* top, bool inTree);
    // Makes the node's subtree alive when its parent is, and not otherwise.
    void FollowParent(DrawNode* node);
    void TransformNode(DrawNode* node, const MATRIX& by);
    bool MayMove(const DrawNode* node, const DrawNode* parent, const DrawNode* before) const;
    void MoveOne(DrawNode* node, DrawNode* parent, DrawNode* before);
    static bool MayHoldChild(int parentTreeType, int childTreeType);
    // Pre-order under `top`; `top` itself first.
    template <class Visit>
    static void ForSubtree(DrawNode* top, Visit visit);
    bool IsUnder(const DrawNode* node, const DrawNode* top) const;

    // ---- recording ----
    Change& Record(DrawNode* node);
    void TouchPlace(DrawNode* node);
    void TouchMatrix(DrawNode* node, const MATRIX& matrix);
    void TouchContent(DrawNode* node);
    void TouchPrevious(DrawNode* node);
    void TouchSelection();
    void TouchActiveLayer();
    void RepairActiveLayer();
    void NextSerial();
    void Apply(CDrawChangeSet& changes, bool undo);

    // ---- notices ----
    void SelectionChanged();
    void PagesChanged();
    void PageCountChanged(int before, int after);
    void SendHeldNotices();

    // ---- the selection ----
    // A node's position in the selection counts only while the entry there
    // names it, so deselecting everything touches no node.
    bool IsSelectedNode(const DrawNode* node) const;
    void Unselect(DrawNode* node);
    // True when any node of the subtree was selected.
    bool DropFromSelection(DrawNode* subtreeRoot);
    void RestoreSelection(const std::vector<WNodeHandle>& selection);
    // Appends the selectable nodes not yet selected, without a notice.
    int AppendToSelection(const std::vector<WNodeHandle>& nodes);
    void CompactSelection();

    // ---- the spatial index ----
    // The node's subtree is to get its places in the index again.
    void IndexChanged(DrawNode* node);
    void MarkIndexDirty(DrawNode* node);
    void RefreshIndex() const;
    std::vector<WNodeHandle> BottomToTop(std::vector<DrawNode*>& nodes) const;

    IDrawModelListener* m_listener = nullptr;
    std::function<void(const WNodeHandle&)> m_firstTouch;
    std::vector<DrawNodeBlock*> m_blocks;
    std::vector<std::uint32_t> m_freeSlots;
    size_t m_nodeCount = 0;
    DrawNode* m_root = nullptr;

    CDrawChangeSet* m_recording = nullptr;
    std::unique_ptr<CDrawChangeSet> m_open;
    std::uint32_t m_serial = 0;  // numbers change sets and replays
    // Notices held while a change set is open.
    bool m_selectionNoticeHeld = false, m_pagesNoticeHeld = false;
    int m_pageCountHeldFrom = -1;

    // The selection in order; null entries are deselected nodes not yet
    // compacted away. Each node's `selection` is its position here.
    std::vector<WNodeHandle> m_selection;
    size_t m_selectionCount = 0;
    size_t m_selectionStart = 0;  // no live entry before it

    WNodeHandle m_activeLayer;
    std::uint32_t m_nextObjectId = 1;
    bool m_guidelinesShown = true;
    std::unordered_map<WNodeHandle, std::uint8_t> m_viewFlags;

    // Built on the first query, then kept up to date from the nodes whose
    // subtrees changed since the last query.
    mutable std::unique_ptr<CSpatialIndex> m_index;
    mutable std::vector<WNodeHandle> m_indexDirty;
    std::uint64_t m_instance = NextInstance();  // never reused in a run
    static std::uint64_t NextInstance();
};
