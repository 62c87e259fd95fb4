#include "DocEngine/DrawModel.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <random>
#include <unordered_set>

// A node's storage. Handles name it through a process-wide slot table whose
// generation grows each time a slot is freed, so a handle of a freed node
// never finds the node that reuses the slot.
struct DrawNode {
    CDrawModel* model = nullptr;
    std::uint32_t slot = 0;
    WNodeHandle handle;
    size_t modelIndex = 0;
    int refs = 0;  // change sets that name the node
    // Shared with the change sets that recorded it; copied before a change.
    std::shared_ptr<NodeData> data;
    DrawNode* parent = nullptr;
    DrawNode* prev = nullptr;
    DrawNode* next = nullptr;
    DrawNode* first = nullptr;
    DrawNode* last = nullptr;
};

namespace {

struct Slot {
    std::uint32_t generation = 1;
    DrawNode* node = nullptr;
};

// The slot table grows in chunks that never move, so a lookup needs no
// lock while documents on other threads (a task's clone) allocate; the
// free list and the growth are guarded.
constexpr std::uint32_t kChunkBits = 16;
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
constexpr std::uint32_t kMaxChunks = 1u << 16;

struct SlotTable {
    std::array<std::atomic<Slot*>, kMaxChunks> chunks{};
    std::mutex lock;
    std::uint32_t used = 0;
    std::vector<std::uint32_t> free;

    Slot* Find(std::uint32_t slot) const {
        Slot* chunk = chunks[slot >> kChunkBits].load(std::memory_order_acquire);
        return chunk ? &chunk[slot & (kChunkSize - 1)] : nullptr;
    }
    std::uint32_t Allocate() {
        std::lock_guard<std::mutex> guard(lock);
        if (!free.empty()) {
            std::uint32_t slot = free.back();
            free.pop_back();
            return slot;
        }
        std::uint32_t slot = used++;
        if ((slot >> kChunkBits) >= kMaxChunks) throw std::bad_alloc();
        auto& chunk = chunks[slot >> kChunkBits];
        if (!chunk.load(std::memory_order_relaxed)) chunk.store(new Slot[kChunkSize], std::memory_order_release);
        return slot;
    }
    void Release(std::uint32_t slot) {
        Slot* entry = Find(slot);
        entry->node = nullptr;
        ++entry->generation;
        if (entry->generation == 0) entry->generation = 1;  // 0 marks handles the engine never issued
        std::lock_guard<std::mutex> guard(lock);
        free.push_back(slot);
    }
};

SlotTable& Slots() {
    static SlotTable* table = new SlotTable();  // lives as long as the process
    return *table;
}

WNodeHandle HandleFor(std::uint32_t slot, std::uint32_t generation) {
    return WNodeHandle((static_cast<std::uintptr_t>(generation) << 32) | (static_cast<std::uintptr_t>(slot) + 1));
}

DrawNode* FindNode(const WNodeHandle& handle) {
    std::uintptr_t id = handle.GetId();
    std::uint32_t low = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (low == 0) return nullptr;
    Slot* slot = Slots().Find(low - 1);
    if (!slot || slot->generation != static_cast<std::uint32_t>(id >> 32)) return nullptr;
    return slot->node;
}

NodeData PageData(const QvoString& name, bool master) {
    NodeData data;
    data.treeType = TREE_PAGE;
    data.name = name;
    data.master = master;
    return data;
}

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
    for (Change& change : m_changes) m_model->ReleaseNode(change.node);
}

std::vector<WNodeHandle> CDrawChangeSet::GetTouchedNodes() const {
    std::vector<WNodeHandle> nodes;
    nodes.reserve(m_changes.size());
    for (const Change& change : m_changes) nodes.push_back(change.node->handle);
    return nodes;
}

// ---- construction ----

CDrawModel::CDrawModel(EmptyTag) {
    NodeData root;
    root.treeType = TREE_DOCUMENT;
    root.page = PageProperties{DocUnits::FromInches(8.5), DocUnits::FromInches(11), false};
    m_root = NewNode(root);
}

CDrawModel::CDrawModel() : CDrawModel(EmptyTag{}) {
    WNodeHandle master = AppendLoaded(m_root->handle, PageData(QvoString(), true));
    AppendLoaded(master, LayerData(L"Guides", true));
    WNodeHandle page = AppendLoaded(m_root->handle, PageData(L"Page 1", false));
    m_activeLayer = AppendLoaded(page, LayerData(L"Layer 1", false));
}

CDrawModel::~CDrawModel() {
    m_open.reset();
    m_recording = nullptr;
    for (DrawNode* node : m_nodes) {
        Slots().Release(node->slot);
        delete node;
    }
}

DrawNode* CDrawModel::NewNode(const NodeData& data) {
    std::uint32_t slot = Slots().Allocate();
    Slot* entry = Slots().Find(slot);
    auto* node = new DrawNode();
    node->model = this;
    node->slot = slot;
    node->handle = HandleFor(slot, entry->generation);
    node->data = std::make_shared<NodeData>(data);
    node->modelIndex = m_nodes.size();
    m_nodes.push_back(node);
    entry->node = node;
    return node;
}

void CDrawModel::ReleaseNode(DrawNode* node) {
    if (--node->refs > 0) return;
    if (node != m_root && !node->parent) FreeSubtree(node);
}

void CDrawModel::FreeSubtree(DrawNode* top) {
    std::vector<DrawNode*> pending{top};
    while (!pending.empty()) {
        DrawNode* node = pending.back();
        pending.pop_back();
        for (DrawNode* child = node->first; child;) {
            DrawNode* next = child->next;
            if (child->refs > 0) {
                // Still named by a change set: it stays, on its own, and goes
                // when that change set does.
                child->parent = child->prev = child->next = nullptr;
            } else {
                pending.push_back(child);
            }
            child = next;
        }
        Slots().Release(node->slot);
        DrawNode* moved = m_nodes.back();
        m_nodes[node->modelIndex] = moved;
        moved->modelIndex = node->modelIndex;
        m_nodes.pop_back();
        delete node;
    }
}

// ---- lookup ----

CDrawModel* CDrawModel::ModelOf(const WNodeHandle& handle) {
    DrawNode* node = FindNode(handle);
    return node && node->model->InTree(node) ? node->model : nullptr;
}

bool CDrawModel::IsAlive(const WNodeHandle& handle) { return ModelOf(handle) != nullptr; }

DrawNode* CDrawModel::Lookup(const WNodeHandle& handle) const {
    DrawNode* node = FindNode(handle);
    return node && node->model == this ? node : nullptr;
}

DrawNode* CDrawModel::LiveNode(const WNodeHandle& handle) const {
    DrawNode* node = Lookup(handle);
    return node && InTree(node) ? node : nullptr;
}

bool CDrawModel::InTree(const DrawNode* node) const {
    while (node->parent) node = node->parent;
    return node == m_root;
}

bool CDrawModel::Contains(const WNodeHandle& node) const { return LiveNode(node) != nullptr; }

WNodeHandle CDrawModel::GetRoot() const { return m_root->handle; }

const NodeData* CDrawModel::GetData(const WNodeHandle& handle) const {
    DrawNode* node = LiveNode(handle);
    return node ? node->data.get() : nullptr;
}

namespace {
WNodeHandle HandleOf(const DrawNode* node) { return node ? node->handle : WNodeHandle(); }
}  // namespace

WNodeHandle CDrawModel::GetParent(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleOf(node->parent) : WNodeHandle();
}
WNodeHandle CDrawModel::GetFirstChild(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleOf(node->first) : WNodeHandle();
}
WNodeHandle CDrawModel::GetLastChild(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleOf(node->last) : WNodeHandle();
}
WNodeHandle CDrawModel::GetNext(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleOf(node->next) : WNodeHandle();
}
WNodeHandle CDrawModel::GetPrevious(const WNodeHandle& h) const {
    DrawNode* node = LiveNode(h);
    return node ? HandleOf(node->prev) : WNodeHandle();
}

WNodeHandle CDrawModel::GetNextInTree(const WNodeHandle& h, const WNodeHandle& within) const {
    DrawNode* node = Lookup(h);
    DrawNode* top = Lookup(within);
    if (!node || !top) return WNodeHandle();
    if (node->first) return node->first->handle;
    while (node && node != top) {
        if (node->next) return node->next->handle;
        node = node->parent;
    }
    return WNodeHandle();
}

std::vector<WNodeHandle> CDrawModel::GetChildren(const WNodeHandle& h) const {
    std::vector<WNodeHandle> children;
    if (DrawNode* node = LiveNode(h))
        for (DrawNode* child = node->first; child; child = child->next) children.push_back(child->handle);
    return children;
}

size_t CDrawModel::GetObjectCount() const {
    size_t count = 0;
    std::vector<const DrawNode*> pending{m_root};
    while (!pending.empty()) {
        const DrawNode* node = pending.back();
        pending.pop_back();
        if (node->data->treeType == TREE_OBJECT || node->data->treeType == TREE_GROUP) ++count;
        for (DrawNode* child = node->first; child; child = child->next) pending.push_back(child);
    }
    return count;
}

// ---- pages and layers ----

WNodeHandle CDrawModel::GetMasterPage() const {
    for (DrawNode* page = m_root->first; page; page = page->next)
        if (page->data->master) return page->handle;
    return WNodeHandle();
}

int CDrawModel::GetPageCount() const {
    int count = 0;
    for (DrawNode* page = m_root->first; page; page = page->next)
        if (!page->data->master) ++count;
    return count;
}

WNodeHandle CDrawModel::GetPage(int index) const {
    if (index <= 0) return GetMasterPage();
    int n = 0;
    for (DrawNode* page = m_root->first; page; page = page->next)
        if (!page->data->master && ++n == index) return page->handle;
    return WNodeHandle();
}

int CDrawModel::GetPageIndex(const WNodeHandle& h) const {
    DrawNode* target = LiveNode(h);
    if (!target || target->data->treeType != TREE_PAGE) return -1;
    if (target->data->master) return 0;
    int n = 0;
    for (DrawNode* page = m_root->first; page; page = page->next)
        if (!page->data->master) {
            ++n;
            if (page == target) return n;
        }
    return -1;
}

WNodeHandle CDrawModel::GetPageOf(const WNodeHandle& h) const {
    for (DrawNode* node = LiveNode(h); node; node = node->parent)
        if (node->data->treeType == TREE_PAGE) return node->handle;
    return WNodeHandle();
}

WNodeHandle CDrawModel::GetLayerOf(const WNodeHandle& h) const {
    for (DrawNode* node = LiveNode(h); node; node = node->parent)
        if (node->data->treeType == TREE_LAYER) return node->handle;
    return WNodeHandle();
}

bool CDrawModel::SetActiveLayer(const WNodeHandle& h) {
    DrawNode* layer = LiveNode(h);
    if (!layer || layer->data->treeType != TREE_LAYER) return false;
    if (m_activeLayer == h) return true;
    TouchActiveLayer();
    m_activeLayer = h;
    return true;
}

void CDrawModel::TouchActiveLayer() {
    if (!m_recording || m_recording->m_activeLayerTouched) return;
    m_recording->m_activeLayerTouched = true;
    m_recording->m_activeLayerBefore = m_activeLayer;
}

void CDrawModel::RepairActiveLayer() {
    if (LiveNode(m_activeLayer)) return;
    TouchActiveLayer();
    m_activeLayer = WNodeHandle();
    for (DrawNode* page = m_root->first; page && m_activeLayer.IsNull(); page = page->next)
        if (!page->data->master && page->first) m_activeLayer = page->first->handle;
}

// ---- recording ----

bool CDrawModel::BeginChanges() {
    if (m_recording) return false;
    m_open.reset(new CDrawChangeSet(this));
    m_recording = m_open.get();
    return true;
}

NodeState CDrawModel::StateOf(const DrawNode* node) const {
    return NodeState{HandleOf(node->parent), HandleOf(node->next), node->data};
}

void CDrawModel::Touch(DrawNode* node) {
    CDrawChangeSet& set = *m_recording;
    if (set.m_index.contains(node)) return;
    set.m_index.emplace(node, set.m_changes.size());
    set.m_changes.push_back({node, StateOf(node), {}});
    ++node->refs;
}

// A node's recorded place names its next sibling, which changes when a
// sibling after it comes or goes: such a node is recorded before that.
void CDrawModel::TouchPrevious(DrawNode* node) {
    if (node) Touch(node);
}

void CDrawModel::TouchSelection() {
    if (!m_recording || m_recording->m_selectionTouched) return;
    m_recording->m_selectionTouched = true;
    m_recording->m_selectionBefore.assign(m_selection.begin(), m_selection.end());
}

std::unique_ptr<CDrawChangeSet> CDrawModel::EndChanges() {
    if (!m_recording) return nullptr;
    for (auto& change : m_recording->m_changes) change.after = StateOf(change.node);
    if (m_recording->m_selectionTouched) m_recording->m_selectionAfter.assign(m_selection.begin(), m_selection.end());
    m_recording->m_activeLayerAfter = m_activeLayer;
    m_recording = nullptr;
    return std::move(m_open);
}

void CDrawModel::CancelChanges() {
    std::unique_ptr<CDrawChangeSet> changes = EndChanges();
    if (changes) Undo(*changes);
}

void CDrawModel::Undo(const CDrawChangeSet& changes) { Apply(changes, true); }
void CDrawModel::Redo(const CDrawChangeSet& changes) { Apply(changes, false); }

void CDrawModel::Apply(const CDrawChangeSet& changes, bool undo) {
    const auto& list = changes.m_changes;
    std::vector<char> wasInTree(list.size());
    for (size_t i = 0; i < list.size(); ++i) wasInTree[i] = InTree(list[i].node);
    int pagesBefore = GetPageCount();

    // Take every touched node out, give each its content, then put back those
    // that had a place, each before its recorded next sibling (placing that
    // sibling first when it is touched too).
    for (const auto& change : list)
        if (change.node->parent) Unlink(change.node);
    for (const auto& change : list) change.node->data = undo ? change.before.data : change.after.data;
    std::vector<char> placed(list.size());
    std::vector<size_t> chain;
    for (size_t i = 0; i < list.size(); ++i) {
        if (placed[i]) continue;
        chain.clear();
        size_t at = i;
        while (true) {
            chain.push_back(at);
            placed[at] = 1;
            const NodeState& target = undo ? list[at].before : list[at].after;
            DrawNode* next = Lookup(target.next);
            auto found = next ? changes.m_index.find(next) : changes.m_index.end();
            if (found == changes.m_index.end() || placed[found->second]) break;
            at = found->second;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const NodeState& target = undo ? list[*it].before : list[*it].after;
            DrawNode* parent = Lookup(target.parent);
            if (!parent) continue;
            DrawNode* next = Lookup(target.next);
            Link(list[*it].node, parent, next && next->parent == parent ? next : nullptr);
        }
    }
    if (changes.m_selectionTouched) RestoreSelection(undo ? changes.m_selectionBefore : changes.m_selectionAfter);
    if (changes.m_activeLayerTouched) m_activeLayer = undo ? changes.m_activeLayerBefore : changes.m_activeLayerAfter;
    // A node selected after this change was recorded may leave the tree now.
    size_t selectedBefore = m_selection.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (wasInTree[i] && !InTree(list[i].node)) DropFromSelection(list[i].node);
    bool selectionChanged = changes.m_selectionTouched || m_selection.size() != selectedBefore;

    if (!m_listener) return;
    bool pagesTouched = false;
    for (size_t i = 0; i < list.size(); ++i) {
        bool inTree = InTree(list[i].node);
        const NodeData& data = *list[i].node->data;
        if (data.treeType == TREE_PAGE || (data.treeType == TREE_DOCUMENT && *list[i].before.data->page != *list[i].after.data->page)) pagesTouched = true;
        if (inTree == static_cast<bool>(wasInTree[i])) continue;
        if (data.treeType == TREE_LAYER) m_listener->ModelLayerChanged(data.layerId, !inTree);
        if (inTree) m_listener->ModelNodeAdded(list[i].node->handle);
        else m_listener->ModelNodeDeleted(list[i].node->handle, true);
    }
    int pagesAfter = GetPageCount();
    if (pagesAfter != pagesBefore) m_listener->ModelPageCountChanged(pagesBefore, pagesAfter, pagesAfter - pagesBefore);
    if (pagesTouched) m_listener->ModelPagesChanged();
    if (selectionChanged) m_listener->ModelSelectionChanged();
}

// ---- links ----

void CDrawModel::Link(DrawNode* node, DrawNode* parent, DrawNode* before) {
    node->parent = parent;
    node->next = before;
    node->prev = before ? before->prev : parent->last;
    if (node->prev) node->prev->next = node;
    else parent->first = node;
    if (before) before->prev = node;
    else parent->last = node;
}

void CDrawModel::Unlink(DrawNode* node) {
    DrawNode* parent = node->parent;
    if (!parent) return;
    if (node->prev) node->prev->next = node->next;
    else parent->first = node->next;
    if (node->next) node->next->prev = node->prev;
    else parent->last = node->prev;
    node->parent = node->prev = node->next = nullptr;
}

bool CDrawModel::MayHoldChild(const NodeData& parent, const NodeData& child) {
    switch (parent.treeType) {
    case TREE_DOCUMENT: return child.treeType == TREE_PAGE;
    case TREE_PAGE: return child.treeType == TREE_LAYER;
    case TREE_LAYER:
    case TREE_GROUP:
    case TREE_LINK_GROUP:
        return child.treeType == TREE_OBJECT || child.treeType == TREE_GROUP || child.treeType == TREE_LINK_GROUP ||
               child.treeType == TREE_SYMBOL;
    default: return false;
    }
}

// ---- mutators ----

WNodeHandle CDrawModel::AppendLoaded(const WNodeHandle& parentHandle, NodeData data) {
    DrawNode* parent = Lookup(parentHandle);
    if (!parent || !MayHoldChild(*parent->data, data)) return WNodeHandle();
    if (data.treeType == TREE_LAYER && data.layerId.IsNull()) data.layerId = NewLayerId();
    if (IsStructuralTreeType(data.treeType)) data.objectId = 0;
    else if (data.objectId == 0) data.objectId = m_nextObjectId++;
    else m_nextObjectId = std::max(m_nextObjectId, data.objectId + 1);
    DrawNode* node = NewNode(data);
    Link(node, parent, nullptr);
    return node->handle;
}

void CDrawModel::ModifyLoadedRoot(std::vector<std::string> unknownXml) { Writable(m_root).unknownXml = std::move(unknownXml); }

void CDrawModel::SetLoadedRootProperties(std::map<std::wstring, QvoString> properties) {
    Writable(m_root).properties = std::move(properties);
}

NodeData& CDrawModel::Writable(DrawNode* node) {
    if (node->data.use_count() > 1) node->data = std::make_shared<NodeData>(*node->data);
    return *node->data;
}

WNodeHandle CDrawModel::CreateNode(const WNodeHandle& parentHandle, const NodeData& data, const WNodeHandle& beforeHandle) {
    if (!m_recording) return WNodeHandle();
    DrawNode* parent = LiveNode(parentHandle);
    if (!parent || !MayHoldChild(*parent->data, data)) return WNodeHandle();
    if (data.treeType == TREE_PAGE && (data.master || GetPageCount() >= kMaxPages)) return WNodeHandle();
    DrawNode* before = beforeHandle.IsNull() ? nullptr : LiveNode(beforeHandle);
    if (!beforeHandle.IsNull() && (!before || before->parent != parent)) return WNodeHandle();
    NodeData content = data;
    if (content.treeType == TREE_LAYER && content.layerId.IsNull()) content.layerId = NewLayerId();
    // A new object is a new identity, even when made from another's content.
    content.objectId = IsStructuralTreeType(content.treeType) ? 0 : m_nextObjectId++;
    DrawNode* node = NewNode(content);
    Touch(node);  // recorded out of the tree, with its content shared
    TouchPrevious(before ? before->prev : parent->last);
    Link(node, parent, before);
    if (m_listener) {
        if (data.treeType == TREE_LAYER) m_listener->ModelLayerChanged(node->data->layerId, false);
        m_listener->ModelNodeAdded(node->handle);
    }
    return node->handle;
}

void CDrawModel::DropFromSelection(DrawNode* top) {
    if (m_selection.empty()) return;
    std::vector<DrawNode*> pending{top};
    while (!pending.empty()) {
        DrawNode* node = pending.back();
        pending.pop_back();
        auto found = m_selectionIndex.find(node->handle.GetId());
        if (found != m_selectionIndex.end()) {
            TouchSelection();
            m_selection.erase(found->second);
            m_selectionIndex.erase(found);
        }
        for (DrawNode* child = node->first; child; child = child->next) pending.push_back(child);
    }
}

bool CDrawModel::DeleteNode(const WNodeHandle& h) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    if (!node || node == m_root || node->data->master) return false;
    if (node->data->treeType == TREE_PAGE && GetPageCount() <= 1) return false;
    int pagesBefore = GetPageCount();
    Touch(node);
    TouchPrevious(node->prev);
    size_t selectedBefore = m_selection.size();
    DropFromSelection(node);
    Unlink(node);
    RepairActiveLayer();
    if (m_listener) {
        if (node->data->treeType == TREE_LAYER) m_listener->ModelLayerChanged(node->data->layerId, true);
        m_listener->ModelNodeDeleted(h, false);
        if (node->data->treeType == TREE_PAGE) {
            m_listener->ModelPageCountChanged(pagesBefore, pagesBefore - 1, -1);
            m_listener->ModelPagesChanged();
        }
        if (m_selection.size() != selectedBefore) m_listener->ModelSelectionChanged();
    }
    return true;
}

bool CDrawModel::MoveNode(const WNodeHandle& h, const WNodeHandle& parentHandle, const WNodeHandle& beforeHandle) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    DrawNode* parent = LiveNode(parentHandle);
    if (!node || !parent || node == m_root || node->data->treeType == TREE_PAGE) return false;
    if (!MayHoldChild(*parent->data, *node->data)) return false;
    for (DrawNode* up = parent; up; up = up->parent)
        if (up == node) return false;
    DrawNode* before = beforeHandle.IsNull() ? nullptr : LiveNode(beforeHandle);
    if (!beforeHandle.IsNull() && (!before || before->parent != parent || before == node)) return false;
    Touch(node);
    TouchPrevious(node->prev);
    Unlink(node);
    TouchPrevious(before ? before->prev : parent->last);
    Link(node, parent, before);
    return true;
}

bool CDrawModel::ModifyData(const WNodeHandle& h, const std::function<void(NodeData&)>& change) {
    if (!m_recording) return false;
    DrawNode* node = LiveNode(h);
    if (!node) return false;
    Touch(node);
    TreeNodeType treeType = node->data->treeType;
    bool master = node->data->master;
    std::uint32_t objectId = node->data->objectId;
    change(Writable(node));
    // Kind, master role and identity are fixed for a node's life.
    node->data->treeType = treeType;
    node->data->master = master;
    node->data->objectId = objectId;
    return true;
}

bool CDrawModel::SetData(const WNodeHandle& h, const NodeData& data) {
    return ModifyData(h, [&data](NodeData& target) { target = data; });
}

bool CDrawModel::Transform(const WNodeHandle& h, const MATRIX& by) {
    return ModifyData(h, [&by](NodeData& data) { data.matrix = data.matrix.Then(by); });
}

bool CDrawModel::SetProperty(const WNodeHandle& h, const std::wstring& name, const QvoString& value) {
    return ModifyData(h, [&](NodeData& data) { data.properties.edit()[name] = value; });
}

WNodeHandle CDrawModel::FindObject(std::uint32_t objectId) const {
    if (objectId == 0) return WNodeHandle();
    for (WNodeHandle node = GetRoot(); node; node = GetNextInTree(node, GetRoot()))
        if (GetData(node)->objectId == objectId) return node;
    return WNodeHandle();
}

PageProperties CDrawModel::GetPageSize(const WNodeHandle& page) const {
    const NodeData* data = GetData(page);
    const PageProperties& fallback = m_root->data->page.get();
    if (!data || data->treeType != TREE_PAGE) return fallback;
    const PageProperties& own = data->page.get();
    return own.width > 0 && own.height > 0 ? own : fallback;
}

bool CDrawModel::SetPageSize(const WNodeHandle& page, const PageProperties& size) {
    if (!(size.width > 0 && size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height)) return false;
    const NodeData* data = GetData(page);
    if (!data || (data->treeType != TREE_PAGE && data->treeType != TREE_DOCUMENT)) return false;
    const bool changed = ModifyData(page, [&](NodeData& node) { node.page = size; });
    if (changed && m_listener) m_listener->ModelPagesChanged();
    return changed;
}

WNodeHandle CDrawModel::InsertPage(int after, const QvoString& name) {
    if (!m_recording) return WNodeHandle();
    int count = GetPageCount();
    if (count >= kMaxPages || after < 0 || after > count) return WNodeHandle();
    WNodeHandle before = GetPage(after + 1);
    if (after + 1 > count) before = WNodeHandle();
    QvoString title = name.IsEmpty() ? QvoString::Format(L"Page %d", after + 1) : name;
    WNodeHandle page = CreateNode(GetRoot(), PageData(title, false), before);
    if (page.IsNull()) return page;
    CreateNode(page, LayerData(L"Layer 1", false));
    if (m_listener) {
        m_listener->ModelPageCountChanged(count, count + 1, 1);
        m_listener->ModelPagesChanged();
    }
    return page;
}

bool CDrawModel::DeletePage(int index) {
    if (index < 1 || index > GetPageCount()) return false;
    return DeleteNode(GetPage(index));
}

WNodeHandle CDrawModel::CreateLayer(const WNodeHandle& page, const QvoString& name) {
    const NodeData* data = GetData(page);
    if (!data || data->treeType != TREE_PAGE) return WNodeHandle();
    return CreateNode(page, LayerData(name, data->master));
}

// ---- selection ----

bool CDrawModel::Select(const WNodeHandle& h) {
    DrawNode* node = LiveNode(h);
    if (!node || (node->data->treeType != TREE_OBJECT && node->data->treeType != TREE_GROUP)) return false;
    if (m_selectionIndex.contains(h.GetId())) return false;
    TouchSelection();
    m_selection.push_back(h);
    m_selectionIndex.emplace(h.GetId(), std::prev(m_selection.end()));
    if (m_listener) m_listener->ModelSelectionChanged();
    return true;
}

bool CDrawModel::Deselect(const WNodeHandle& h) {
    auto found = m_selectionIndex.find(h.GetId());
    if (found == m_selectionIndex.end()) return false;
    TouchSelection();
    m_selection.erase(found->second);
    m_selectionIndex.erase(found);
    if (m_listener) m_listener->ModelSelectionChanged();
    return true;
}

void CDrawModel::DeselectAll() {
    if (m_selection.empty()) return;
    TouchSelection();
    m_selection.clear();
    m_selectionIndex.clear();
    if (m_listener) m_listener->ModelSelectionChanged();
}

void CDrawModel::RestoreSelection(const std::vector<WNodeHandle>& selection) {
    m_selection.clear();
    m_selectionIndex.clear();
    for (const WNodeHandle& h : selection) {
        m_selection.push_back(h);
        m_selectionIndex.emplace(h.GetId(), std::prev(m_selection.end()));
    }
}

bool CDrawModel::IsSelected(const WNodeHandle& h) const { return m_selectionIndex.contains(h.GetId()); }

WNodeHandle CDrawModel::GetFirstSelected() const { return m_selection.empty() ? WNodeHandle() : m_selection.front(); }

WNodeHandle CDrawModel::GetNextSelected(const WNodeHandle& h) const {
    auto found = m_selectionIndex.find(h.GetId());
    if (found == m_selectionIndex.end()) return WNodeHandle();
    auto next = std::next(found->second);
    return next == m_selection.end() ? WNodeHandle() : *next;
}
