#include "DocEngine/DrawNode.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

namespace DrawNodeStore {

std::atomic<DrawNodeBlock*> g_blocks[kMaxBlocks];

namespace {

// Block numbers are handed out and taken back under a lock; lookups need
// none, as a block is published only once it is ready.
struct Directory {
    std::mutex lock;
    std::uint32_t used = 0;
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> nextGeneration;  // by block number, for its next use
};

Directory& TheDirectory() {
    static Directory* directory = new Directory();  // lives as long as the process
    return *directory;
}

}  // namespace

DrawNodeBlock* NewBlock(CDrawModel* model, std::uint32_t capacity) {
    auto* block = new DrawNodeBlock();
    block->model = model;
    block->capacity = std::min(capacity, kMaxBlockSize);
    block->nodes = static_cast<DrawNode*>(::operator new(sizeof(DrawNode) * block->capacity, std::align_val_t{64}));
    block->contents =
        static_cast<DrawNodeContent*>(::operator new(sizeof(DrawNodeContent) * block->capacity, std::align_val_t{64}));
    Directory& directory = TheDirectory();
    {
        std::lock_guard<std::mutex> guard(directory.lock);
        if (!directory.free.empty()) {
            block->id = directory.free.back();
            directory.free.pop_back();
        } else {
            if (directory.used >= kMaxBlocks) {
                ::operator delete(block->nodes, std::align_val_t{64});
                ::operator delete(block->contents, std::align_val_t{64});
                delete block;
                throw std::bad_alloc();
            }
            block->id = directory.used++;
            directory.nextGeneration.push_back(1);
        }
        block->firstGeneration = directory.nextGeneration[block->id];
    }
    g_blocks[block->id].store(block, std::memory_order_release);
    return block;
}

void ReleaseBlock(DrawNodeBlock* block) {
    std::uint32_t highest = block->firstGeneration;
    for (std::uint32_t i = 0; i < block->constructed; ++i) {
        highest = std::max(highest, block->nodes[i].generation);
        block->nodes[i].~DrawNode();
        block->contents[i].~DrawNodeContent();
    }
    g_blocks[block->id].store(nullptr, std::memory_order_release);
    Directory& directory = TheDirectory();
    {
        std::lock_guard<std::mutex> guard(directory.lock);
        // 0 marks handles the engine never issued.
        directory.nextGeneration[block->id] = highest + 1 == 0 ? 1 : highest + 1;
        directory.free.push_back(block->id);
    }
    ::operator delete(block->nodes, std::align_val_t{64});
    ::operator delete(block->contents, std::align_val_t{64});
    delete block;
}

DrawNode* MakeNode(DrawNodeBlock* block) {
    const std::uint32_t place = block->constructed;
    new (&block->contents[place]) DrawNodeContent();
    DrawNode* node = new (&block->nodes[place]) DrawNode();
    node->slot = (block->id << kBlockBits) | place;
    node->generation = block->firstGeneration;
    // Published after the node is made: a lookup checks `constructed` first.
    std::atomic_thread_fence(std::memory_order_release);
    ++block->constructed;
    return node;
}

}  // namespace DrawNodeStore
