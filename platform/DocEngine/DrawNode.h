// A node's storage and the process-wide directory through which handles
// find it; internal to the engine (the model, its change sets and its
// spatial index).
//
// Each model keeps its nodes in blocks of its own, so a document's nodes lie
// together in memory. A handle's slot names a block of the directory and a
// place in it; its generation must match the node's, which grows each time
// the place is freed and never falls when a block's number is used again,
// so a stale handle never finds a node.
#pragma once

#include <atomic>
#include <cstdint>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

class CDrawModel;

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

enum DrawNodeState : std::uint32_t {
    NODE_IN_USE = 1u << 0,
    NODE_IN_TREE = 1u << 1,        // reachable from its model's root
    NODE_INDEX_DIRTY = 1u << 2,    // its subtree's places in the spatial index are to be refreshed
    NODE_MARKED = 1u << 3,         // scratch mark of one query
    NODE_RANKS_STALE = 1u << 4,    // its children's ranks are to be renumbered before use
    NODE_MASTER = 1u << 5,         // copies of what never changes in a node's life,
    NODE_TREE_TYPE_SHIFT = 8,      // kept here so walks read one cache line
    NODE_PLACE_RECORDED = 1u << 6, // its place is recorded in the change set numbered `serial`
};

// A node's header: what walks of the tree, lookups, the selection and the
// recording of a change read, in one cache line. The headers of a block lie
// together, apart from the nodes' contents, so a walk reads only them; a
// move reads a header and the matrix at the start of the content.
struct alignas(64) DrawNode {
    std::uint32_t generation = 0;
    std::uint32_t state = 0;
    // The node's change in the change set (or the replay) numbered `serial`.
    std::uint32_t serial = 0;
    std::uint32_t record = 0;
    std::uint32_t slot = kNoSlot;
    std::uint32_t refs = 0;  // change sets that name the node
    // The tree, by slot.
    std::uint32_t parent = kNoSlot, prev = kNoSlot, next = kNoSlot, first = kNoSlot, last = kNoSlot;
    std::uint32_t selection = kNoSlot;  // position in the model's selection
    std::uint64_t order = 0;            // rank among its siblings (see SiblingOrder.h)
    std::uint32_t cell = kNoSlot, cellPos = 0;  // place in the spatial index

    WNodeHandle Handle() const {
        return WNodeHandle((static_cast<std::uintptr_t>(generation) << 32) | (static_cast<std::uintptr_t>(slot) + 1));
    }
    int TreeType() const noexcept { return static_cast<int>(state >> NODE_TREE_TYPE_SHIFT); }
};
static_assert(sizeof(DrawNode) == 64, "a header is one cache line");

// A node's content starts a cache line, so its matrix fills part of one line.
struct alignas(64) DrawNodeContent {
    NodeData data;
};

struct DrawNodeBlock {
    CDrawModel* model = nullptr;
    std::uint32_t id = 0;
    std::uint32_t capacity = 0;
    std::uint32_t constructed = 0;  // nodes made so far, from the start
    std::uint32_t firstGeneration = 1;
    DrawNode* nodes = nullptr;       // the headers
    DrawNodeContent* contents = nullptr;  // each node's content, by the same place
};

namespace DrawNodeStore {

inline constexpr std::uint32_t kBlockBits = 12;
inline constexpr std::uint32_t kMaxBlockSize = 1u << kBlockBits;
inline constexpr std::uint32_t kMaxBlocks = (1u << (32 - kBlockBits)) - 1;  // slot + 1 fits 32 bits

extern std::atomic<DrawNodeBlock*> g_blocks[kMaxBlocks];

// A new block of `capacity` (at most kMaxBlockSize) places for `model`.
DrawNodeBlock* NewBlock(CDrawModel* model, std::uint32_t capacity);
// Destroys the block's nodes and frees its number, remembering the
// generations it reached.
void ReleaseBlock(DrawNodeBlock* block);

// Makes the next unmade node of a block that has room.
DrawNode* MakeNode(DrawNodeBlock* block);

inline DrawNode* At(std::uint32_t slot) {
    DrawNodeBlock* block = g_blocks[slot >> kBlockBits].load(std::memory_order_acquire);
    return &block->nodes[slot & (kMaxBlockSize - 1)];
}
inline DrawNode* AtOrNull(std::uint32_t slot) { return slot == kNoSlot ? nullptr : At(slot); }
inline NodeData& ContentOf(const DrawNode* node) {
    DrawNodeBlock* block = g_blocks[node->slot >> kBlockBits].load(std::memory_order_acquire);
    return block->contents[node->slot & (kMaxBlockSize - 1)].data;
}

// Asks for the header (and the content) of the node a handle may name,
// ahead of a loop's use of them.
inline void Prefetch(const WNodeHandle& handle, bool content) {
    const std::uint32_t slot = static_cast<std::uint32_t>(handle.GetId() & 0xffffffffu) - 1;
    if ((slot >> kBlockBits) >= kMaxBlocks) return;
    DrawNodeBlock* block = g_blocks[slot >> kBlockBits].load(std::memory_order_acquire);
    const std::uint32_t place = slot & (kMaxBlockSize - 1);
    if (!block || place >= block->constructed) return;
    __builtin_prefetch(&block->nodes[place], 1);
    if (content) __builtin_prefetch(&block->contents[place], 1);
}

// The node in use that the handle names, or null; `block` gets its block.
inline DrawNode* Find(const WNodeHandle& handle, DrawNodeBlock** block = nullptr) {
    const std::uintptr_t id = handle.GetId();
    const std::uint32_t low = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (low == 0) return nullptr;
    const std::uint32_t slot = low - 1;
    if ((slot >> kBlockBits) >= kMaxBlocks) return nullptr;
    DrawNodeBlock* found = g_blocks[slot >> kBlockBits].load(std::memory_order_acquire);
    const std::uint32_t place = slot & (kMaxBlockSize - 1);
    if (!found || place >= found->constructed) return nullptr;
    DrawNode* node = &found->nodes[place];
    if (node->generation != static_cast<std::uint32_t>(id >> 32) || !(node->state & NODE_IN_USE)) return nullptr;
    if (block) *block = found;
    return node;
}

}  // namespace DrawNodeStore
