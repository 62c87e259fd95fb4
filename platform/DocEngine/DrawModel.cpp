/*
 * Keeps a drawing as a tree of nodes in blocks of slots and records edits so that they can be
 * undone. Between BeginChanges and EndChanges a mutator checks its handles, saves the old place or
 * content through the Touch methods, then relinks or rewrites the node. The finished change set
 * holds references that keep deleted nodes in existence, and Apply swaps its saved state with the
 * current one for undo and redo alike. Selection and active layer may also change outside a
 * recording and are then not undoable. Spatial queries first bring the index up to date from the
 * nodes marked dirty.
 */
#include "DocEngine/DrawModel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <random>

#include "DocEngine/DrawNode.h"
#include "DocEngine/SiblingOrder.h"
#include "DocEngine/SpatialIndex.h"

using DrawNodeStore::At;
using DrawNodeStore::AtOrNull;
using DrawNodeStore::ContentOf;

namespace {

// A model's first block is small (most documents the engine makes for its
// own use hold a handful of nodes); each next one doubles, up to the most.
constexpr std::uint32_t kFirstBlockSize = 64;
// How far ahead loops over many nodes ask for the nodes they will touch.
constexpr size_t kPrefetchAhead = 16;

WNodeHandle HandleAt(std::uint32_t slot) { return slot == kNoSlot ? WNodeHandle() : At(slot)->Handle(); }
// The node of a handle known to name a node in use.
DrawNode* NodeOf(const WNodeHandle& handle) { return At(static_cast<std::uint32_t>(handle.GetId() & 0xffffffffu) - 1); }

// Objects, groups, effects (link groups) and symbol instances; never structural nodes.
bool Selectable(const DrawNode* node) {
    const int type = node->TreeType();
    return type == TREE_OBJECT || type == TREE_GROUP || type == TREE_LINK_GROUP || type == TREE_SYMBOL;
}

NodeData PageData(const QvoString& name, bool master) {
    NodeData data;
    data.treeType = TREE_PAGE;
    data.name = name;
    data.master = master;
    return data;
}

// The lock covers both the first seeding and each draw, because all models share one generator.
// The fixed bits mark a random GUID: low bits 0xABCD of the first number become 0x4BCD in Data3,
// and a first byte 0xFF in Data4 becomes 0xBF.
GUID NewLayerId() {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static std::mt19937_64 random{std::random_device{}()};
    GUID id{};
    std::uint64_t high = random(), low = random();
    id.Data1 = static_cast<std::uint32_t>(high >> 32);
    id.Data2 = static_cast<std::uint16_t>(high >> 16);
    id.Data3 = static_cast<std::uint16_t>((high & 0x0fff) | 0x4000);  // version 4
    for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<std::uint8_t>(low >> (8 * (7 - i)));
    id.Data4[0] = static_cast<std::uint8_t>((id.Data4[0] & 0x3f) | 0x80);
    return id;
}

NodeData LayerData(const QvoString& name, bool master) {
    NodeData data;
    data.treeType = TREE_LAYER;
    data.name = name;
    data.master = master;
    data.layerId = NewLayerId();
    return data;
}

}  // namespace

// ---- change sets ----

CDrawChangeSet::~CDrawChangeSet() {
    // Gives back the reference that Record took for each change. A node that was deleted and is
    // named by no other change set is freed here, so the model must still exist when a change set
    // is destroyed.
    for (size_t i = 0; i < m_changes.size(); ++i) m_model->ReleaseNode(m_changes[i].node);
}

std::vector<WNodeHandle> CDrawChangeSet::GetTouchedNodes() const {
    std::vector<WNodeHandle> nodes;
    nodes.reserve(m_changes.size());
    for (size_t i = 0; i < m_changes.size(); ++i) nodes.push_back(m_changes[i].node->Handle());
    return nodes;
}

// ---- construction and storage ----

CDrawModel::CDrawModel(EmptyTag) {
    NodeData root;
    root.treeType = TREE_DOCUMENT;
    root.page = PageProperties{DocUnits::FromInches(8.5), DocUnits::FromInches(11), false};
    m_root = NewNode(root);
    // The root is marked by hand because it has no parent. Other nodes take this flag from their
    // parent in FollowParent, so without it nothing appended below the root would count as alive.
    m_root->state |= NODE_IN_TREE;
}

// A new drawing starts with a master page holding the guides layer, then one page with one layer,
// which becomes active. AppendLoaded needs no open change set, so this first content is not an
// undoable step.
CDrawModel::CDrawModel() : CDrawModel(EmptyTag{}) {
    WNodeHandle master = AppendLoaded(m_root->Handle(), PageData(QvoString(), true));
    NodeData guides = LayerData(L"Guides", true);
    guides.layer.edit().guides = true;
    AppendLoaded(master, guides);
    WNodeHandle page = AppendLoaded(m_root->Handle(), PageData(L"Page 1", false));
    m_activeLayer = AppendLoaded(page, LayerData(L"Layer 1", false));
}

CDrawModel::~CDrawModel() {
    // The open change set goes first: its destructor may free nodes, which touches both the index
    // and the blocks. The blocks go last because they hold the nodes themselves.
    m_open.reset();
    m_recording = nullptr;
    m_index.reset();
    for (DrawNodeBlock* block : m_blocks) DrawNodeStore::ReleaseBlock(block);
}

// Takes the slot freed last, else the next unused one of the newest block, else a new block: 64
// nodes, then 128, then 256, up to the limit. The node comes back unlinked and not yet in the
// tree; the caller links it and then calls FollowParent.
DrawNode* CDrawModel::NewNode(const NodeData& data) {
    DrawNode* node;
    if (!m_freeSlots.empty()) {
        node = At(m_freeSlots.back());
        m_freeSlots.pop_back();
    } else {
        DrawNodeBlock* block = m_blocks.empty() ? nullptr : m_blocks.back();
        if (!block || block->constructed == block->capacity) {
            const std::uint32_t size = block ? std::min(2 * block->capacity, DrawNodeStore::kMaxBlockSize) : kFirstBlockSize;
            // Room in the list is made before the block exists, so push_back cannot fail
            // afterwards and leave a block that the destructor does not know of.
            m_blocks.reserve(m_blocks.size() + 1);
            block = DrawNodeStore::NewBlock(this, size);
            m_blocks.push_back(block);
        }
        node = DrawNodeStore::MakeNode(block);
    }
    ContentOf(node) = data;
    node->state = NODE_IN_USE | (data.master ? NODE_MASTER : 0u) |
                  (static_cast<std::uint32_t>(data.treeType) << NODE_TREE_TYPE_SHIFT);
    ++m_nodeCount;
    return node;
}

// The node leaves the index while its slot is still its own. Raising the generation then tells the
// slot's next node from this one, so the slot can be reused although old handles to it may still
// be around.
void CDrawModel::FreeNode(DrawNode* node) {
    if (m_index) m_index->Remove(node);
    ContentOf(node) = NodeData();
    node->state = 0;
    node->refs = 0;
    node->parent = node->prev = node->next = node->first = node->last = kNoSlot;
    node->selection = kNoSlot;
    if (++node->generation == 0) node->generation = 1;  // 0 marks handles the engine never issued
    m_freeSlots.push_back(node->slot);
    --m_nodeCount;
}

void CDrawModel::ReleaseNode(DrawNode* node) {
    // A node is freed only when its last reference goes and it hangs under no parent. The root has
    // no parent either and is excluded by name; a deleted node below another deleted one waits for
    // the top of that subtree.
    if (--node->refs > 0) return;
    if (node != m_root && node->parent == kNoSlot) FreeSubtree(node);
}

void CDrawModel::FreeSubtree(DrawNode* top) {
    // An explicit stack replaces recursion, so deep nesting cannot exhaust the call stack. The
    // next sibling is read before a child is handled, since keeping a child clears its links.
    std::vector<DrawNode*> pending{top};
    while (!pending.empty()) {
        DrawNode* node = pending.back();
        pending.pop_back();
        for (DrawNode* child = AtOrNull(node->first); child;) {
            DrawNode* next = AtOrNull(child->next);
            if (child->refs > 0) {
                // Still named by a change set: it stays, on its own, and goes
                // when that change set does.
                child->parent = child->prev = child->next = kNoSlot;
            } else {
                pending.push_back(child);
            }
            child = next;
        }
        FreeNode(node);
    }
}

// ---- lookup ----

CDrawModel* CDrawModel::ModelOf(const WNodeHandle& handle) {
    // Works from the handle alone, whichever model it belongs to. A deleted node that a change set
    // still keeps gives null, because it is no longer in a tree.
    DrawNodeBlock* block = nullptr;
    DrawNode* node = DrawNodeStore::Find(handle, &block);
    return node && (node->state & NODE_IN_TREE) ? block->model : nullptr;
}

const NodeData* CDrawModel::LiveData(const WNodeHandle& handle) {
    DrawNode* node = DrawNodeStore::Find(handle);
    return node && (node->state & NODE_IN_TREE) ? &ContentOf(node) : nullptr;
}

bool CDrawModel::IsAlive(const WNodeHandle& handle) { return LiveData(handle) != nullptr; }

// Finds this model's node even when it is out of the tree, which undo needs in order to put
// deleted nodes back. LiveNode adds the in-tree condition; both refuse handles of another model.
inline DrawNode* CDrawModel::Lookup(const WNodeHandle& handle) const {
    DrawNodeBlock* block = nullptr;
    DrawNode* node = DrawNodeStore::Find(handle, &block);
    return node && block->model == this ? node : nullptr;
}

inline DrawNode* CDrawModel::LiveNode(const WNodeHandle& handle) const {
    DrawNode* node = Lookup(handle);
    return node && (node->state & NODE_IN_TREE) ? node : nullptr;
}

inline void CDrawModel::IndexChanged(DrawNode* node) {
    // Without an index there is nothing to note, since the first RefreshIndex marks the root and
    // so covers the whole tree. The flag keeps a node from being listed again before the next
    // refresh.
    if (m_index && !(node->state & NODE_INDEX_DIRTY)) MarkIndexDirty(node);
}

bool CDrawModel::Contains(const WNodeHandle& node) const { return LiveNode(node) != nullptr; }

WNodeHandle CDrawModel::GetRoot() const { return m_root->Handle(); }

const NodeData* CDrawModel::GetData(const WNodeHandle& handle) const {
    DrawNode* node = LiveNode(handle);
    return node ? &ContentOf(node) : nullptr;
}

WNodeHandle CDrawModel::GetParent(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleAt(node->parent) : WNodeHandle();
}
WNodeHandle CDrawModel::GetFirstChild(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleAt(node->first) : WNodeHandle();
}
WNodeHandle CDrawModel::GetLastChild(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleAt(node->last) : WNodeHandle();
}
WNodeHandle CDrawModel::GetNext(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleAt(node->next) : WNodeHandle();
}
WNodeHandle CDrawModel::GetPrevious(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleAt(node->prev) : WNodeHandle();
}

WNodeHandle CDrawModel::GetNextInTree(const WNodeHandle& h, const WNodeHandle& within) const {
    // Walks parents before children: for a layer with group G (a, b) and object c the order is
    // layer, G, a, b, c, then null. The climb stops at `within`, so the starting node must lie in
    // its subtree or the walk strays outside it.
    DrawNode* node = Lookup(h);
    DrawNode* top = Lookup(within);
    if (!node || !top) return WNodeHandle();
    if (node->first != kNoSlot) return HandleAt(node->first);
    while (node && node != top) {
        if (node->next != kNoSlot) return HandleAt(node->next);
        node = AtOrNull(node->parent);
    }
    return WNodeHandle();
}

std::vector<WNodeHandle> CDrawModel::GetChildren(const WNodeHandle& h) const {
    // The result is a copy, so a caller may move or delete the children while looping over it.
    std::vector<WNodeHandle> children;
    if (DrawNode* node = LiveNode(h))
        for (DrawNode* child = AtOrNull(node->first); child; child = AtOrNull(child->next)) children.push_back(child->Handle());
    return children;
}

template <class Visit>
void CDrawModel::ForSubtree(DrawNode* top, Visit visit) {
    // Visits a node before its children and follows the links without recursion. The links are
    // read after the visit, so a visitor may change flags and content but must not unlink or free
    // nodes.
    DrawNode* node = top;
    while (true) {
        visit(node);
        if (node->first != kNoSlot) {
            node = At(node->first);
            continue;
        }
        while (node != top && node->next == kNoSlot) node = At(node->parent);
        if (node == top) return;
        node = At(node->next);
    }
}

bool CDrawModel::IsUnder(const DrawNode* node, const DrawNode* top) const {
    // A node counts as being under itself. MayMove relies on this to refuse moving a node into
    // itself as well as into its own descendants.
    for (; node; node = AtOrNull(node->parent))
        if (node == top) return true;
    return false;
}

size_t CDrawModel::GetObjectCount() const {
    // Groups count along with their members, so a group of three objects adds four.
    size_t count = 0;
    ForSubtree(m_root, [&count](const DrawNode* node) { count += Selectable(node); });
    return count;
}

WNodeHandle CDrawModel::FindObject(std::uint32_t objectId) const {
    // Structural nodes carry the identifier 0, so 0 is refused rather than matched to the root.
    // Any other identifier costs a walk of the tree up to the match.
    if (objectId == 0) return WNodeHandle();
    for (WNodeHandle node = GetRoot(); node; node = GetNextInTree(node, GetRoot()))
        if (GetData(node)->objectId == objectId) return node;
    return WNodeHandle();
}

// ---- pages and layers ----

WNodeHandle CDrawModel::GetMasterPage() const {
    for (DrawNode* page = AtOrNull(m_root->first); page; page = AtOrNull(page->next))
        if (page->state & NODE_MASTER) return page->Handle();
    return WNodeHandle();
}

int CDrawModel::GetPageCount() const {
    int count = 0;
    for (DrawNode* page = AtOrNull(m_root->first); page; page = AtOrNull(page->next))
        if (!(page->state & NODE_MASTER)) ++count;
    return count;
}

WNodeHandle CDrawModel::GetPage(int index) const {
    // Ordinary pages are numbered from 1 in sibling order, with the master page skipped wherever
    // it stands. Zero or less means the master page, and an index past the last page gives null.
    if (index <= 0) return GetMasterPage();
    int n = 0;
    for (DrawNode* page = AtOrNull(m_root->first); page; page = AtOrNull(page->next))
        if (!(page->state & NODE_MASTER) && ++n == index) return page->Handle();
    return WNodeHandle();
}

int CDrawModel::GetPageIndex(const WNodeHandle& h) const {
    // The inverse of GetPage: 0 for the master page, 1 and up for the others, and -1 for a handle
    // that is dead or names no page.
    DrawNode* target = LiveNode(h);
    if (!target || target->TreeType() != TREE_PAGE) return -1;
    if ((target->state & NODE_MASTER)) return 0;
    int n = 0;
    for (DrawNode* page = AtOrNull(m_root->first); page; page = AtOrNull(page->next))
        if (!(page->state & NODE_MASTER)) {
            ++n;
            if (page == target) return n;
        }
    return -1;
}

WNodeHandle CDrawModel::GetPageOf(const WNodeHandle& h) const {
    for (DrawNode* node = LiveNode(h); node; node = AtOrNull(node->parent))
        if (node->TreeType() == TREE_PAGE) return node->Handle();
    return WNodeHandle();
}

WNodeHandle CDrawModel::GetLayerOf(const WNodeHandle& h) const {
    for (DrawNode* node = LiveNode(h); node; node = AtOrNull(node->parent))
        if (node->TreeType() == TREE_LAYER) return node->Handle();
    return WNodeHandle();
}

bool CDrawModel::SetActiveLayer(const WNodeHandle& h) {
    DrawNode* layer = LiveNode(h);
    if (!layer || layer->TreeType() != TREE_LAYER) return false;
    if (m_activeLayer == h) return true;
    // The old layer must be noted before it is replaced. Outside a recording nothing is noted and
    // the switch is not part of the history.
    TouchActiveLayer();
    m_activeLayer = h;
    return true;
}

void CDrawModel::TouchActiveLayer() {
    // Only the first call in a change set stores the layer, so undo returns to the one active
    // before the whole step and not to one passed through on the way.
    if (!m_recording || m_recording->m_activeLayerTouched) return;
    m_recording->m_activeLayerTouched = true;
    m_recording->m_activeLayerBefore = m_activeLayer;
}

void CDrawModel::RepairActiveLayer() {
    // Does nothing while the active layer is alive. Otherwise it takes the first layer of the
    // first ordinary page that has one, or null when there is none. During a recording the switch
    // is noted in the change set.
    if (LiveNode(m_activeLayer)) return;
    WNodeHandle layer;
    for (DrawNode* page = AtOrNull(m_root->first); page && layer.IsNull(); page = AtOrNull(page->next))
        if (!(page->state & NODE_MASTER) && page->first != kNoSlot) layer = HandleAt(page->first);
    if (layer == m_activeLayer) return;  // none still
    TouchActiveLayer();
    m_activeLayer = layer;
}

// ---- recording ----

bool CDrawModel::BeginChanges() {
    // Change sets do not nest: a second call is refused and leaves the open set as it is.
    if (m_recording) return false;
    m_open.reset(new CDrawChangeSet(this));
    m_recording = m_open.get();
    NextSerial();
    return true;
}

void CDrawModel::NextSerial() {
    // A node counts as recorded only while its serial equals the model's, so raising the number
    // clears that mark on all nodes at once without visiting them.
    if (++m_serial != 0) return;
    // After four billion change sets the numbers start again; no node may
    // keep an old one.
    for (DrawNodeBlock* block : m_blocks)
        for (std::uint32_t i = 0; i < block->constructed; ++i) block->nodes[i].serial = 0;
    m_serial = 1;
}

inline CDrawModel::Change& CDrawModel::Record(DrawNode* node) {
    // Gives the node's one entry in the open change set, adding it on first touch. The added
    // reference keeps the node in existence after a deletion. The callback runs before the entry
    // is in the list, so it must not record changes itself: that would shift the index just stored
    // in the node.
    CDrawChangeSet& set = *m_recording;
    if (node->serial == m_serial) return set.m_changes[node->record];
    node->serial = m_serial;
    node->state &= ~NODE_PLACE_RECORDED;
    node->record = static_cast<std::uint32_t>(set.m_changes.size());
    ++node->refs;
    if (m_firstTouch) m_firstTouch(node->Handle());
    return set.m_changes.emplace_back(Change{node});
}

void CDrawModel::TouchPlace(DrawNode* node) {
    // Saves the parent and next sibling as they are before the first move; later moves in the same
    // set keep that first place. The previous sibling is not needed, because Link inserts before a
    // given node. A node made in this set has no earlier place to save.
    if (node->serial == m_serial && (node->state & NODE_PLACE_RECORDED)) return;
    Change& change = Record(node);
    node->state |= NODE_PLACE_RECORDED;
    if (change.place != CDrawChangeSet::kNoPlace || change.otherOutside) return;
    change.place = static_cast<std::uint32_t>(m_recording->m_places.size());
    m_recording->m_places.push_back({HandleAt(node->parent), HandleAt(node->next)});
}

// A node's recorded place names its next sibling, which changes when a
// sibling after it comes or goes: such a node is recorded before that.
void CDrawModel::TouchPrevious(DrawNode* node) {
    if (node) TouchPlace(node);
}

inline void CDrawModel::TouchMatrix(DrawNode* node, const MATRIX& matrix) {
    Change& change = Record(node);
    // Transforms save just the matrix instead of the whole content. If either kind of content is
    // already saved, it includes the older matrix and must not be overwritten.
    if (change.createdHere || change.contentKind != CDrawChangeSet::NoContent) return;
    change.contentKind = CDrawChangeSet::MatrixOnly;
    change.content = static_cast<std::uint32_t>(m_recording->m_matrices.size());
    m_recording->m_matrices.push_back(matrix);
}

void CDrawModel::TouchContent(DrawNode* node) {
    Change& change = Record(node);
    if (change.createdHere || change.contentKind == CDrawChangeSet::WholeContent) return;
    ChunkedList<NodeData>& contents = m_recording->m_contents;
    contents.push_back(ContentOf(node));
    // The copy just taken has the current matrix, which an earlier transform in this set already
    // changed. If that went from A to B, the copy holds B and gets A back here, so one undo
    // reverts both edits.
    if (change.contentKind == CDrawChangeSet::MatrixOnly) contents.back().matrix = m_recording->m_matrices[change.content];
    change.contentKind = CDrawChangeSet::WholeContent;
    change.content = static_cast<std::uint32_t>(contents.size() - 1);
}

void CDrawModel::TouchSelection() {
    // Must run before the selection changes, as it copies the whole selection once for each change
    // set. Outside a recording it does nothing.
    if (!m_recording || m_recording->m_selectionTouched) return;
    m_recording->m_selectionTouched = true;
    m_recording->m_selectionBefore = GetSelection();
}

std::unique_ptr<CDrawChangeSet> CDrawModel::EndChanges() {
    if (!m_recording) return nullptr;
    // A page made in this change may hold the first layer there is.
    RepairActiveLayer();
    // Taken after the last edit, so that redo restores the selection as the step left it.
    // RepairActiveLayer above runs while the recording is still open, so its switch can be undone
    // too.
    if (m_recording->m_selectionTouched) m_recording->m_selectionAfter = GetSelection();
    m_recording->m_activeLayerAfter = m_activeLayer;
    // Recording ends before the held notices go out, so a listener may read the finished model and
    // even open a change set of its own.
    m_recording = nullptr;
    std::unique_ptr<CDrawChangeSet> changes = std::move(m_open);
    SendHeldNotices();
    return changes;
}

void CDrawModel::CancelChanges() {
    // Cancelling is an ordinary end followed by an undo, so listeners hear of both. The change set
    // is destroyed on return, which frees the nodes that were created in it.
    std::unique_ptr<CDrawChangeSet> changes = EndChanges();
    if (changes) Undo(*changes);
}

// Both directions make the same swap, so a change set must be undone and redone in turn. The flag
// only picks which stored selection and active layer to restore.
void CDrawModel::Undo(CDrawChangeSet& changes) { Apply(changes, true); }
void CDrawModel::Redo(CDrawChangeSet& changes) { Apply(changes, false); }

void CDrawModel::Apply(CDrawChangeSet& changes, bool undo) {
    // Refused while recording, since the swap would bypass the open change set, and for a change
    // set of another model, whose nodes are not in this tree.
    if (m_recording || changes.m_model != this) return;
    ChunkedList<Change>& list = changes.m_changes;
    const size_t count = list.size();
    NextSerial();
    // The nodes whose place changes, with the places they have now, taken
    // before any of them moves (they become the recorded places for the way
    // back) and whether they were alive. Contents are swapped on the way.
    struct Moving {
        size_t index;
        CDrawChangeSet::Place now;
        bool wasInTree;
    };
    std::vector<Moving> placesNow;
    bool pagesTouched = false;
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) {
            const Change& ahead = list[i + kPrefetchAhead];
            __builtin_prefetch(ahead.node, 1);
            if (ahead.contentKind != CDrawChangeSet::NoContent) __builtin_prefetch(&ContentOf(ahead.node), 1);
        }
        Change& change = list[i];
        DrawNode* node = change.node;
        // Marks the node as part of this change set and stores its index there, so that a sibling
        // reached through a handle can be matched to its own entry without a search.
        node->serial = m_serial;
        node->record = static_cast<std::uint32_t>(i);
        // The root's content holds the document's default page size.
        pagesTouched |= node->TreeType() == TREE_PAGE ||
                        (node->TreeType() == TREE_DOCUMENT && change.contentKind == CDrawChangeSet::WholeContent);
        if (change.place != CDrawChangeSet::kNoPlace || change.otherOutside)
            placesNow.push_back({i, {HandleAt(node->parent), HandleAt(node->next)}, (node->state & NODE_IN_TREE) != 0});
        if (change.contentKind == CDrawChangeSet::MatrixOnly) std::swap(ContentOf(node).matrix, changes.m_matrices[change.content]);
        else if (change.contentKind == CDrawChangeSet::WholeContent) std::swap(ContentOf(node), changes.m_contents[change.content]);
        else continue;
        IndexChanged(node);
    }
    const int pagesBefore = pagesTouched ? GetPageCount() : 0;

    // Take every moving node out, then put each back before its recorded
    // next sibling (placing that sibling first when it moves too).
    for (const Moving& moving : placesNow) Unlink(list[moving.index].node);
    auto target = [&](size_t i) {
        // An entry whose other side lies outside the tree gives an empty place. Its parent lookup
        // then fails below and the node stays unlinked, which is how undoing a creation removes
        // the node.
        return list[i].otherOutside ? CDrawChangeSet::Place{} : changes.m_places[list[i].place];
    };
    auto moves = [&](size_t i) { return list[i].place != CDrawChangeSet::kNoPlace || list[i].otherOutside; };
    std::vector<char> placed(placesNow.empty() ? 0 : count);
    std::vector<size_t> chain;
    for (const Moving& moving : placesNow) {
        if (placed[moving.index]) continue;
        chain.clear();
        // Collects a run of moving siblings and links it from its end. If a, b and c were deleted
        // before d, the chain is a, b, c; then c goes before d, b before c and a before b. Linking
        // a first would find b not yet in place.
        for (size_t at = moving.index;;) {
            chain.push_back(at);
            placed[at] = 1;
            DrawNode* next = Lookup(target(at).next);
            if (!next || next->serial != m_serial || !moves(next->record) || placed[next->record]) break;
            at = next->record;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const CDrawChangeSet::Place place = target(*it);
            DrawNode* parent = Lookup(place.parent);
            if (!parent) continue;
            DrawNode* next = Lookup(place.next);
            // The recorded sibling is used only if it now hangs under the same parent; otherwise
            // the node is appended as the last child.
            Link(list[*it].node, parent, next && next->parent == parent->slot ? next : nullptr);
        }
    }
    // Runs once all links are set. A child handled before its parent may get the old state, but
    // the parent's turn then carries the new one down its subtree.
    for (const Moving& moving : placesNow) FollowParent(list[moving.index].node);
    for (const Moving& moving : placesNow) {
        const CDrawChangeSet::Place& place = moving.now;
        Change& change = list[moving.index];
        // The place held before this call becomes the one for the way back. After undoing a
        // creation the entry stores where the node stood; after the redo it is marked as outside
        // again.
        change.otherOutside = place.parent.IsNull();
        if (change.otherOutside) continue;
        if (change.place == CDrawChangeSet::kNoPlace) {
            change.place = static_cast<std::uint32_t>(changes.m_places.size());
            changes.m_places.push_back(place);
        } else {
            changes.m_places[change.place] = place;
        }
    }

    // Comes after the relinking because RestoreSelection skips nodes that are not in the tree;
    // earlier, objects just brought back would be lost from the selection.
    if (changes.m_selectionTouched) RestoreSelection(undo ? changes.m_selectionBefore : changes.m_selectionAfter);
    if (changes.m_activeLayerTouched) m_activeLayer = undo ? changes.m_activeLayerBefore : changes.m_activeLayerAfter;
    // A layer made active outside the history may have gone with this change.
    RepairActiveLayer();
    // Nodes that came or went; a node selected after this change was
    // recorded may leave the tree now.
    bool selectionChanged = changes.m_selectionTouched;
    std::vector<size_t> cameOrWent;
    // Nodes that only changed position are passed over, as are descendants that merely came along
    // with a moved parent and have no place entry of their own.
    for (const Moving& moving : placesNow) {
        const size_t i = moving.index;
        const bool inTree = (list[i].node->state & NODE_IN_TREE) != 0;
        if (inTree == moving.wasInTree) continue;
        cameOrWent.push_back(i);
        if (!inTree) selectionChanged |= DropFromSelection(list[i].node);
    }

    // Listeners are called only now, when tree, selection and active layer agree. The `true`
    // passed with a deletion tells it apart from DeleteNode, which passes false.
    if (!m_listener) return;
    for (size_t i : cameOrWent) {
        const DrawNode* node = list[i].node;
        const bool inTree = (node->state & NODE_IN_TREE) != 0;
        if (node->TreeType() == TREE_LAYER) m_listener->ModelLayerChanged(ContentOf(node).layerId, !inTree);
        if (inTree) m_listener->ModelNodeAdded(node->Handle());
        else m_listener->ModelNodeDeleted(node->Handle(), true);
    }
    const int pagesAfter = pagesTouched ? GetPageCount() : 0;
    if (pagesAfter != pagesBefore) m_listener->ModelPageCountChanged(pagesBefore, pagesAfter, pagesAfter - pagesBefore);
    if (pagesTouched) m_listener->ModelPagesChanged();
    if (selectionChanged) m_listener->ModelSelectionChanged();
}

// ---- notices ----

void CDrawModel::SelectionChanged() {
    if (m_recording) m_selectionNoticeHeld = true;
    else if (m_listener) m_listener->ModelSelectionChanged();
}

void CDrawModel::PagesChanged() {
    if (m_recording) m_pagesNoticeHeld = true;
    else if (m_listener) m_listener->ModelPagesChanged();
}

void CDrawModel::PageCountChanged(int before, int after) {
    if (m_recording) {
        // Keeps only the count from before the first page change. Two insertions into three pages
        // give one notice, 3 to 5; an insertion and a deletion that cancel out give none. A
        // negative value means that nothing is held.
        if (m_pageCountHeldFrom < 0) m_pageCountHeldFrom = before;
    } else if (m_listener) {
        m_listener->ModelPageCountChanged(before, after, after - before);
    }
}

void CDrawModel::SendHeldNotices() {
    // The held values are copied and cleared before any listener runs, so notices caused by a
    // listener's own edits start from a clean state.
    const int pagesFrom = m_pageCountHeldFrom;
    const bool pages = m_pagesNoticeHeld, selection = m_selectionNoticeHeld;
    m_pageCountHeldFrom = -1;
    m_pagesNoticeHeld = m_selectionNoticeHeld = false;
    if (!m_listener) return;
    if (pagesFrom >= 0) {
        const int pagesNow = GetPageCount();
        if (pagesNow != pagesFrom) m_listener->ModelPageCountChanged(pagesFrom, pagesNow, pagesNow - pagesFrom);
    }
    if (pages) m_listener->ModelPagesChanged();
    if (selection) m_listener->ModelSelectionChanged();
}

// ---- links ----

void CDrawModel::Link(DrawNode* node, DrawNode* parent, DrawNode* before) {
    // Inserts the node before the given sibling, or as the last child when that is null. The node
    // must be unlinked beforehand. Its in-tree flag is left alone, so callers that bring in a new
    // node call FollowParent next.
    DrawNode* prev = before ? AtOrNull(before->prev) : AtOrNull(parent->last);
    node->parent = parent->slot;
    node->next = before ? before->slot : kNoSlot;
    node->prev = prev ? prev->slot : kNoSlot;
    if (prev) prev->next = node->slot;
    else parent->first = node->slot;
    if (before) before->prev = node->slot;
    else parent->last = node->slot;
    SiblingOrder::Rank(parent, node);
    IndexChanged(node);
}

void CDrawModel::Unlink(DrawNode* node) {
    DrawNode* parent = AtOrNull(node->parent);
    // A node without a parent is left as it is, so Apply can call this for nodes that are already
    // outside. The node's own children stay attached and travel with it.
    if (!parent) return;
    DrawNode* prev = AtOrNull(node->prev);
    DrawNode* next = AtOrNull(node->next);
    if (prev) prev->next = node->next;
    else parent->first = node->next;
    if (next) next->prev = node->prev;
    else parent->last = node->prev;
    node->parent = node->prev = node->next = kNoSlot;
    IndexChanged(node);
}

void CDrawModel::FollowParent(DrawNode* node) {
    const DrawNode* parent = AtOrNull(node->parent);
    // A node is alive exactly when its parent is. The subtree is walked only if that differs from
    // the node's present flag, so a move within the tree costs no walk.
    const bool alive = parent && (parent->state & NODE_IN_TREE);
    if (alive != ((node->state & NODE_IN_TREE) != 0)) SetInTree(node, alive);
}

void CDrawModel::SetInTree(DrawNode* top, bool inTree) {
    ForSubtree(top, [inTree](DrawNode* node) {
        if (inTree) node->state |= NODE_IN_TREE;
        else node->state &= ~NODE_IN_TREE;
    });
}

bool CDrawModel::MayHoldChild(int parent, int child) {
    // The tree's shape rule, checked before a node is created, loaded or moved: pages in the
    // document, layers in pages, and objects, groups, link groups and symbols in layers, groups or
    // link groups. Objects and symbols hold no children.
    switch (parent) {
    case TREE_DOCUMENT: return child == TREE_PAGE;
    case TREE_PAGE: return child == TREE_LAYER;
    case TREE_LAYER:
    case TREE_GROUP:
    case TREE_LINK_GROUP:
        return child == TREE_OBJECT || child == TREE_GROUP || child == TREE_LINK_GROUP || child == TREE_SYMBOL;
    default: return false;
    }
}

// ---- mutators ----

WNodeHandle CDrawModel::AppendLoaded(const WNodeHandle& parentHandle, NodeData data) {
    // Builds a tree without recording or notices, so it is meant for content that should not be
    // undoable. Identifiers that come with the data are kept and the counter moves past them:
    // loading 40 while the next is 7 makes the next 41.
    DrawNode* parent = Lookup(parentHandle);
    if (!parent || !MayHoldChild(parent->TreeType(), data.treeType)) return WNodeHandle();
    if (data.treeType == TREE_LAYER && data.layerId.IsNull()) data.layerId = NewLayerId();
    if (IsStructuralTreeType(data.treeType)) data.objectId = 0;
    else if (data.objectId == 0) data.objectId = m_nextObjectId++;
    else m_nextObjectId = std::max(m_nextObjectId, data.objectId + 1);
    DrawNode* node = NewNode(std::move(data));
    Link(node, parent, nullptr);
    FollowParent(node);
    return node->Handle();
}


void CDrawModel::SetLoadedRootProperties(std::map<std::wstring, QvoString> properties) {
    // Replaces all of the root's properties at once and records nothing, so it cannot be undone;
    // SetProperty is the recorded way.
    ContentOf(m_root).properties = std::move(properties);
}

WNodeHandle CDrawModel::CreateNode(const WNodeHandle& parentHandle, const NodeData& data, const WNodeHandle& beforeHandle) {
    if (!m_recording) return WNodeHandle();
    DrawNode* parent = LiveNode(parentHandle);
    if (!parent || !MayHoldChild(parent->TreeType(), data.treeType)) return WNodeHandle();
    // No second master page can be made here, and a page beyond the limit is refused with a null
    // handle.
    if (data.treeType == TREE_PAGE && (data.master || GetPageCount() >= kMaxPages)) return WNodeHandle();
    DrawNode* before = beforeHandle.IsNull() ? nullptr : LiveNode(beforeHandle);
    if (!beforeHandle.IsNull() && (!before || before->parent != parent->slot)) return WNodeHandle();
    DrawNode* node = NewNode(data);
    if (ContentOf(node).treeType == TREE_LAYER && ContentOf(node).layerId.IsNull()) ContentOf(node).layerId = NewLayerId();
    // A new object is a new identity, even when made from another's content.
    ContentOf(node).objectId = IsStructuralTreeType(ContentOf(node).treeType) ? 0 : m_nextObjectId++;
    Change& change = Record(node);
    // Undo needs no old content for a node made in this set, and its earlier place is outside the
    // tree. With the place marked as recorded, later moves in the same set add nothing.
    change.createdHere = true;
    change.otherOutside = true;
    node->state |= NODE_PLACE_RECORDED;
    // The neighbour that will precede the new node is recorded while its next link is still the
    // old one, so this must come before Link.
    TouchPrevious(before ? AtOrNull(before->prev) : AtOrNull(parent->last));
    const int pagesBefore = data.treeType == TREE_PAGE ? GetPageCount() : 0;
    Link(node, parent, before);
    FollowParent(node);
    // Node and layer notices go out at once, even during a recording. The page notices below are
    // held until the change set ends.
    if (m_listener) {
        if (data.treeType == TREE_LAYER) m_listener->ModelLayerChanged(ContentOf(node).layerId, false);
        m_listener->ModelNodeAdded(node->Handle());
    }
    if (data.treeType == TREE_PAGE) {
        PageCountChanged(pagesBefore, pagesBefore + 1);
        PagesChanged();
    }
    return node->Handle();
}

bool CDrawModel::DropFromSelection(DrawNode* top) {
    // Covers the node and its whole subtree, because a selected member of a deleted group would
    // otherwise stay in the selection.
    if (m_selectionCount == 0) return false;
    bool dropped = false;
    ForSubtree(top, [&](DrawNode* node) {
        if (!IsSelectedNode(node)) return;
        TouchSelection();
        Unselect(node);
        dropped = true;
    });
    return dropped;
}

bool CDrawModel::DeleteNode(const WNodeHandle& h) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    // The root and the master page with its flag cannot be deleted, and below neither can the last
    // ordinary page, so a document with pages keeps at least one.
    if (!node || node == m_root || (node->state & NODE_MASTER)) return false;
    const bool page = node->TreeType() == TREE_PAGE;
    const int pagesBefore = page ? GetPageCount() : 0;
    if (page && pagesBefore <= 1) return false;
    // Both places are saved before unlinking, while they still show the old neighbours. The node
    // is not freed: the reference in the change set keeps it and its children for undo.
    TouchPlace(node);
    TouchPrevious(AtOrNull(node->prev));
    const bool selectionChanged = DropFromSelection(node);
    Unlink(node);
    FollowParent(node);
    // Has to follow FollowParent: only then does a layer in the deleted subtree count as dead, so
    // that another can take its place.
    if (IsStructuralTreeType(node->TreeType())) RepairActiveLayer();
    if (m_listener) {
        if (node->TreeType() == TREE_LAYER) m_listener->ModelLayerChanged(ContentOf(node).layerId, true);
        m_listener->ModelNodeDeleted(h, false);
    }
    if (page) {
        PageCountChanged(pagesBefore, pagesBefore - 1);
        PagesChanged();
    }
    if (selectionChanged) SelectionChanged();
    return true;
}

bool CDrawModel::MayMove(const DrawNode* node, const DrawNode* parent, const DrawNode* before) const {
    // Pages cannot be moved. A node cannot be its own next sibling, and the new parent must not
    // lie inside the moved subtree, or the links would form a ring cut off from the root.
    return node != m_root && node->TreeType() != TREE_PAGE && node != before &&
           MayHoldChild(parent->TreeType(), node->TreeType()) && !IsUnder(parent, node);
}

void CDrawModel::MoveOne(DrawNode* node, DrawNode* parent, DrawNode* before) {
    TouchPlace(node);
    TouchPrevious(AtOrNull(node->prev));
    Unlink(node);
    // The new neighbour is looked up after unlinking. When b moves before c in a, b, c, the
    // sibling before c is b itself until Unlink runs, and a afterwards.
    TouchPrevious(before ? AtOrNull(before->prev) : AtOrNull(parent->last));
    Link(node, parent, before);  // alive before and after
}

bool CDrawModel::MoveNode(const WNodeHandle& h, const WNodeHandle& parentHandle, const WNodeHandle& beforeHandle) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    DrawNode* parent = LiveNode(parentHandle);
    if (!node || !parent) return false;
    DrawNode* before = beforeHandle.IsNull() ? nullptr : LiveNode(beforeHandle);
    if (!beforeHandle.IsNull() && (!before || before->parent != parent->slot)) return false;
    if (!MayMove(node, parent, before)) return false;
    MoveOne(node, parent, before);
    return true;
}

int CDrawModel::MoveMany(const std::vector<WNodeHandle>& nodes, const WNodeHandle& parentHandle, const WNodeHandle& beforeHandle) {
    if (!m_recording) return 0;
    DrawNode* parent = LiveNode(parentHandle);
    DrawNode* before = beforeHandle.IsNull() ? nullptr : LiveNode(beforeHandle);
    if (!parent || (!beforeHandle.IsNull() && (!before || before->parent != parent->slot))) return 0;
    int moved = 0;
    // Each node goes directly before the same sibling, so the list's order is kept: x then y
    // before c gives x, y, c. Dead or unsuitable nodes are skipped, including the sibling itself,
    // and the count covers only those moved.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (i + kPrefetchAhead < nodes.size()) DrawNodeStore::Prefetch(nodes[i + kPrefetchAhead], false);
        DrawNode* node = LiveNode(nodes[i]);
        if (!node || !MayMove(node, parent, before)) continue;
        MoveOne(node, parent, before);
        ++moved;
    }
    return moved;
}

bool CDrawModel::ModifyData(const WNodeHandle& h, const std::function<void(NodeData&)>& change) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    if (!node) return false;
    // The old content is saved before the callback edits the node in place. The step is recorded
    // and true returned even if the callback changes nothing.
    TouchContent(node);
    NodeData& data = ContentOf(node);
    const TreeNodeType treeType = data.treeType;
    const bool master = data.master;
    const std::uint32_t objectId = data.objectId;
    change(data);
    // Kind, master role and identity are fixed for a node's life.
    data.treeType = treeType;
    data.master = master;
    data.objectId = objectId;
    IndexChanged(node);
    return true;
}

bool CDrawModel::SetData(const WNodeHandle& h, const NodeData& data) {
    // Going through ModifyData means the node keeps its own kind, master role and identifier while
    // the rest is replaced, so content copied from another object does not bring its identity
    // along.
    return ModifyData(h, [&data](NodeData& target) { target = data; });
}

void CDrawModel::TransformNode(DrawNode* node, const MATRIX& by) {
    // Applies the new transform after the one the node already has. Only this node's matrix
    // changes, but RefreshIndex later recomputes the boxes of its whole subtree.
    MATRIX& matrix = ContentOf(node).matrix;
    TouchMatrix(node, matrix);
    matrix = matrix.Then(by);
    IndexChanged(node);
}

bool CDrawModel::Transform(const WNodeHandle& h, const MATRIX& by) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    if (!node) return false;
    TransformNode(node, by);
    return true;
}

int CDrawModel::TransformMany(const std::vector<WNodeHandle>& nodes, const MATRIX& by) {
    if (!m_recording) return 0;
    int transformed = 0;
    // A node listed twice is transformed twice, yet its matrix is saved only at the first touch,
    // so one undo returns it to the start.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (i + kPrefetchAhead < nodes.size()) DrawNodeStore::Prefetch(nodes[i + kPrefetchAhead], true);
        DrawNode* node = LiveNode(nodes[i]);
        if (!node) continue;
        TransformNode(node, by);
        ++transformed;
    }
    return transformed;
}

bool CDrawModel::SetProperty(const WNodeHandle& h, const std::wstring& name, const QvoString& value) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    if (!node) return false;
    TouchContent(node);
    ContentOf(node).properties.edit()[name] = value;
    return true;
}

PageProperties CDrawModel::GetPageSize(const WNodeHandle& page) const {
    // A page whose width or height is not positive has no size of its own and follows the
    // document's default on the root. Handles that name no page get that default too.
    const NodeData* data = GetData(page);
    const PageProperties& fallback = ContentOf(m_root).page.get();
    if (!data || data->treeType != TREE_PAGE) return fallback;
    const PageProperties& own = data->page.get();
    return own.width > 0 && own.height > 0 ? own : fallback;
}

bool CDrawModel::SetPageSize(const WNodeHandle& page, const PageProperties& size) {
    // Written as a negated test so that NaN is refused as well; infinite sizes are caught
    // separately. The root is accepted below, which sets the default for pages without a size of
    // their own.
    if (!(size.width > 0 && size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height)) return false;
    const NodeData* data = GetData(page);
    if (!data || (data->treeType != TREE_PAGE && data->treeType != TREE_DOCUMENT)) return false;
    const bool changed = ModifyData(page, [&](NodeData& node) { node.page = size; });
    if (changed) PagesChanged();
    return changed;
}

WNodeHandle CDrawModel::InsertPage(int after, const QvoString& name) {
    if (!m_recording) return WNodeHandle();
    int count = GetPageCount();
    if (count >= kMaxPages || after < 0 || after > count) return WNodeHandle();
    // The new page goes before the one now at that position. With three pages and `after` 1 it
    // goes before page 2 and is titled \"Page 2\"; `after` 0 makes it the first, and `after` 3
    // appends it.
    WNodeHandle before = GetPage(after + 1);
    if (after + 1 > count) before = WNodeHandle();
    QvoString title = name.IsEmpty() ? QvoString::Format(L"Page %d", after + 1) : name;
    WNodeHandle page = CreateNode(GetRoot(), PageData(title, false), before);
    if (page.IsNull()) return page;
    // The page gets a layer straight away, since objects can live only below a layer. Both nodes
    // belong to the caller's change set and are undone together.
    CreateNode(page, LayerData(L"Layer 1", false));
    return page;
}

bool CDrawModel::DeletePage(int index) {
    // The range check keeps 0 and negative values from reaching GetPage, which would answer with
    // the master page.
    if (index < 1 || index > GetPageCount()) return false;
    return DeleteNode(GetPage(index));
}

WNodeHandle CDrawModel::CreateLayer(const WNodeHandle& page, const QvoString& name) {
    const NodeData* data = GetData(page);
    if (!data || data->treeType != TREE_PAGE) return WNodeHandle();
    // The layer takes its master role from its page, because DeleteNode refuses nodes with that
    // flag and ModifyData never changes it.
    return CreateNode(page, LayerData(name, data->master));
}

// ---- selection ----

bool CDrawModel::Select(const WNodeHandle& h) {
    DrawNode* node = LiveNode(h);
    if (!node || !Selectable(node) || IsSelectedNode(node)) return false;
    TouchSelection();
    // The node remembers the index of its entry in the selection list. That makes the selected
    // test and the removal direct, without a search through the list.
    node->selection = static_cast<std::uint32_t>(m_selection.size());
    m_selection.push_back(h);
    ++m_selectionCount;
    SelectionChanged();
    return true;
}

int CDrawModel::AppendToSelection(const std::vector<WNodeHandle>& nodes) {
    int selected = 0;
    m_selection.reserve(m_selection.size() + nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (i + kPrefetchAhead < nodes.size()) DrawNodeStore::Prefetch(nodes[i + kPrefetchAhead], false);
        const WNodeHandle& h = nodes[i];
        DrawNode* node = LiveNode(h);
        if (!node || !Selectable(node) || IsSelectedNode(node)) continue;
        // The old selection is saved before the first addition and only if something is added.
        // Nodes already selected are skipped, so a handle listed twice is added once.
        if (selected++ == 0) TouchSelection();
        node->selection = static_cast<std::uint32_t>(m_selection.size());
        m_selection.push_back(h);
        ++m_selectionCount;
    }
    return selected;
}

int CDrawModel::SelectMany(const std::vector<WNodeHandle>& nodes) {
    const int selected = AppendToSelection(nodes);
    if (selected > 0) SelectionChanged();
    return selected;
}

int CDrawModel::ReplaceSelection(const std::vector<WNodeHandle>& nodes) {
    const std::vector<WNodeHandle> before = GetSelection();
    if (m_selectionCount > 0) {
        TouchSelection();
        // Emptying the list is enough to deselect: the indices left in the nodes no longer lead to
        // entries holding their handles, so IsSelectedNode fails for them.
        m_selection.clear();
        m_selectionCount = 0;
        m_selectionStart = 0;
    }
    AppendToSelection(nodes);
    // The notice goes out only if the result differs from the earlier selection, where a different
    // order counts as a difference.
    if (GetSelection() != before) SelectionChanged();
    return GetSelectionCount();
}

bool CDrawModel::IsSelectedNode(const DrawNode* node) const {
    // Node and entry must agree. An index left over from an earlier selection is either out of
    // range or leads to another handle or a gap, so old indices need no clearing.
    return node->selection < m_selection.size() && m_selection[node->selection] == node->Handle();
}

void CDrawModel::Unselect(DrawNode* node) {
    // The node must be selected. Its entry becomes a null gap instead of being erased, so the
    // indices kept in the other nodes stay right. The start then moves to the first remaining
    // entry, which exists because the count is above zero.
    const std::uint32_t at = node->selection;
    m_selection[at] = WNodeHandle();
    if (--m_selectionCount == 0) {
        m_selection.clear();
        m_selectionStart = 0;
        return;
    }
    while (m_selection[m_selectionStart].IsNull()) ++m_selectionStart;
    // Deselected entries are kept as gaps until they outnumber the selected.
    if (m_selection.size() - m_selectionCount > m_selectionCount) CompactSelection();
}

void CDrawModel::CompactSelection() {
    // Closes the gaps in place and renumbers the nodes. Five entries with two selected have three
    // gaps, so they shrink to entries 0 and 1. The write position never passes the read position,
    // so no entry is lost.
    size_t kept = 0;
    for (size_t i = m_selectionStart; i < m_selection.size(); ++i) {
        if (m_selection[i].IsNull()) continue;
        NodeOf(m_selection[i])->selection = static_cast<std::uint32_t>(kept);
        m_selection[kept++] = m_selection[i];
    }
    m_selection.resize(kept);
    m_selectionStart = 0;
}

bool CDrawModel::Deselect(const WNodeHandle& h) {
    DrawNode* node = Lookup(h);
    if (!node || !IsSelectedNode(node)) return false;
    TouchSelection();
    Unselect(node);
    SelectionChanged();
    return true;
}

void CDrawModel::DeselectAll() {
    if (m_selectionCount == 0) return;
    TouchSelection();
    m_selection.clear();
    m_selectionCount = 0;
    m_selectionStart = 0;
    SelectionChanged();
}

void CDrawModel::RestoreSelection(const std::vector<WNodeHandle>& selection) {
    // Records nothing and sends no notice; Apply reports the change at its end. Stored nodes that
    // are not in the tree now are left out.
    m_selection.clear();
    m_selectionCount = 0;
    m_selectionStart = 0;
    m_selection.reserve(selection.size());
    for (const WNodeHandle& h : selection) {
        DrawNode* node = LiveNode(h);
        if (!node || IsSelectedNode(node)) continue;
        node->selection = static_cast<std::uint32_t>(m_selection.size());
        m_selection.push_back(h);
        ++m_selectionCount;
    }
}

bool CDrawModel::IsSelected(const WNodeHandle& h) const {
    DrawNode* node = Lookup(h);
    return node && IsSelectedNode(node);
}

WNodeHandle CDrawModel::GetFirstSelected() const { return m_selectionCount ? m_selection[m_selectionStart] : WNodeHandle(); }

WNodeHandle CDrawModel::GetNextSelected(const WNodeHandle& h) const {
    // Gives null for a node that is not selected, so a loop that deselects as it goes must fetch
    // the next one first.
    DrawNode* node = Lookup(h);
    if (!node || !IsSelectedNode(node)) return WNodeHandle();
    for (size_t i = node->selection + 1; i < m_selection.size(); ++i)
        if (!m_selection[i].IsNull()) return m_selection[i];
    return WNodeHandle();
}

std::vector<WNodeHandle> CDrawModel::GetSelection() const {
    // When sizes match there are no gaps and the list can be copied as it stands; otherwise only
    // the real entries are returned, in the order of selection.
    if (m_selection.size() == m_selectionCount) return m_selection;
    std::vector<WNodeHandle> selection;
    selection.reserve(m_selectionCount);
    for (size_t i = m_selectionStart; i < m_selection.size(); ++i)
        if (!m_selection[i].IsNull()) selection.push_back(m_selection[i]);
    return selection;
}

// ---- the spatial index ----

void CDrawModel::MarkIndexDirty(DrawNode* node) {
    // Only this node is listed, as the refresh covers its subtree. With 10 nodes the list is
    // cleared of dead handles once it holds more than 84 entries.
    node->state |= NODE_INDEX_DIRTY;
    // Freed nodes leave their handles behind; they go when they pile up.
    if (m_indexDirty.size() > 2 * m_nodeCount + 64)
        std::erase_if(m_indexDirty, [this](const WNodeHandle& dirty) { return Lookup(dirty) == nullptr; });
    m_indexDirty.push_back(node->Handle());
}

void CDrawModel::RefreshIndex() const {
    // The first query builds the index by marking just the root dirty. Later queries redo only
    // what changed, so a long run of edits costs nothing here until someone asks.
    if (!m_index) {
        m_index = std::make_unique<CSpatialIndex>();
        m_root->state |= NODE_INDEX_DIRTY;
        m_indexDirty.assign(1, m_root->Handle());
    }
    for (const WNodeHandle& dirty : m_indexDirty) {
        DrawNode* top = Lookup(dirty);
        // A node whose flag is gone was already handled in the walk of a dirty ancestor. Deleted
        // nodes are still found by Lookup, so their boxes can be taken out of the index.
        if (!top || !(top->state & NODE_INDEX_DIRTY)) continue;
        ForSubtree(top, [this](DrawNode* node) {
            node->state &= ~NODE_INDEX_DIRTY;
            std::optional<DrawBox> box;
            if (node->state & NODE_IN_TREE) box = ObjectWorldBounds(*this, node->Handle());
            if (box) m_index->Place(node, *box);
            else m_index->Remove(node);
        });
    }
    m_indexDirty.clear();
}

std::vector<WNodeHandle> CDrawModel::ObjectsAt(double x, double y, double tolerance, const WNodeHandle& within) const {
    // A negative tolerance counts as zero. The test is against bounding boxes, so an object can be
    // returned although the point misses its outline.
    return ObjectsMeeting(DrawBox::Around(x, y, std::max(0.0, tolerance)), within);
}

std::vector<WNodeHandle> CDrawModel::ObjectsMeeting(const DrawBox& area, const WNodeHandle& within) const {
    DrawNode* top = within.IsNull() ? m_root : LiveNode(within);
    if (!top) return {};
    RefreshIndex();
    std::vector<DrawNode*> found;
    m_index->ForEachNear(area, [&](std::uint32_t slot, bool sure) {
        DrawNode* node = At(slot);
        if (top != m_root && !IsUnder(node, top)) return;
        // The index vouches for some candidates itself; the others have their current bounds
        // checked against the area. `within` matches that node too, not just what lies below it.
        if (!sure) {
            const std::optional<DrawBox> box = ObjectWorldBounds(*this, node->Handle());
            if (!box || !box->Meets(area)) return;
        }
        found.push_back(node);
    });
    return BottomToTop(found);
}

std::uint64_t CDrawModel::NextInstance() {
    // One atomic counter serves the whole process, so numbers stay distinct even when models are
    // made on several threads.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::vector<WNodeHandle> CDrawModel::InStackingOrder(const std::vector<WNodeHandle>& handles) const {
    std::vector<DrawNode*> nodes;
    nodes.reserve(handles.size());
    // The root is left out because it has no siblings and so no rank to compare. Handles that are
    // dead or belong to another model are dropped silently.
    for (const WNodeHandle& handle : handles)
        if (DrawNode* node = LiveNode(handle); node && node != m_root && (node->state & NODE_IN_TREE)) nodes.push_back(node);
    return BottomToTop(nodes);
}

std::vector<WNodeHandle> CDrawModel::BottomToTop(std::vector<DrawNode*>& nodes) const {
    std::vector<WNodeHandle> ordered;
    ordered.reserve(nodes.size());
    // In a model of 1600 nodes more than 100 results take the full walk, and 100 or fewer are
    // sorted instead. The walk also clears the marks it finds, so each node passed in must be in
    // the tree.
    if (nodes.size() * 16 > m_nodeCount) {
        // Many: one walk of the tree meets them in order.
        for (DrawNode* node : nodes) node->state |= NODE_MARKED;
        ForSubtree(m_root, [&ordered](DrawNode* node) {
            if (!(node->state & NODE_MARKED)) return;
            node->state &= ~NODE_MARKED;
            ordered.push_back(node->Handle());
        });
        return ordered;
    }
    // Few: compare their ranks from the root down.
    struct Path {
        size_t begin, length;
        DrawNode* node;
    };
    std::vector<std::uint64_t> ranks;
    std::vector<Path> paths;
    paths.reserve(nodes.size());
    for (DrawNode* node : nodes) {
        const size_t begin = ranks.size();
        for (DrawNode* up = node; up != m_root; up = At(up->parent)) {
            // The parent's ranks are refreshed before one is read. Ranks are gathered from the
            // node upwards and then reversed to run from the root down; all paths share one array
            // to avoid an allocation for each node.
            SiblingOrder::Refresh(At(up->parent));
            ranks.push_back(up->order);
        }
        std::reverse(ranks.begin() + static_cast<std::ptrdiff_t>(begin), ranks.end());
        paths.push_back({begin, ranks.size() - begin, node});
    }
    std::sort(paths.begin(), paths.end(), [&ranks](const Path& a, const Path& b) {
        // A parent's path is the beginning of its child's, and the shorter one sorts first: ranks
        // 1, 2, 3 come before 1, 2, 3, 1. That matches the order of the tree walk above, so both
        // ways give the same stacking.
        return std::lexicographical_compare(ranks.begin() + static_cast<std::ptrdiff_t>(a.begin),
                                            ranks.begin() + static_cast<std::ptrdiff_t>(a.begin + a.length),
                                            ranks.begin() + static_cast<std::ptrdiff_t>(b.begin),
                                            ranks.begin() + static_cast<std::ptrdiff_t>(b.begin + b.length));
    });
    for (const Path& path : paths) ordered.push_back(path.node->Handle());
    return ordered;
}
