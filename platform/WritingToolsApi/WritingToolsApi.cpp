/*
 * Allocates and frees the zero-filled memory that crosses the interface, and builds, fills and
 * frees text blocks with it. A zero externalBuffer, which new blocks get from the zero fill, means
 * that the block's bytes are freed or replaced along with it.
 */
#include "WritingToolsApi/WritingToolsApi.h"

#include <cstdlib>
#include <cstring>

// Zero bytes are rounded up to one, so null means only failure.
void* WtTaskAlloc(size_t bytes) { return std::calloc(1, bytes ? bytes : 1); }
void WtTaskFree(void* memory) { std::free(memory); }

WtTextBlock* WtNewTextBlock(uint32_t encoding, uint32_t capacity) {
    auto* block = static_cast<WtTextBlock*>(WtTaskAlloc(kWtTextBlockAllocated));
    if (!block) return nullptr;
    block->encoding = encoding;
    if (capacity) {
        block->bytes = static_cast<uint8_t*>(WtTaskAlloc(capacity));
        if (!block->bytes) {
            WtTaskFree(block);
            return nullptr;
        }
        block->capacity = capacity;
    }
    return block;
}

void WtFreeTextBlock(WtTextBlock* block) {
    if (!block) return;
    if (!block->externalBuffer) WtTaskFree(block->bytes);
    WtTaskFree(block);
}

bool WtSetTextBlock(WtTextBlock& block, const void* bytes, uint32_t length) {
    if (length > block.capacity) {
        if (block.externalBuffer) return false;
        // The old buffer goes only once the new one exists, so a failed growth leaves the block
        // unchanged.
        auto* grown = static_cast<uint8_t*>(WtTaskAlloc(length));
        if (!grown) return false;
        WtTaskFree(block.bytes);
        block.bytes = grown;
        block.capacity = length;
    }
    if (length) std::memcpy(block.bytes, bytes, length);
    block.length = length;
    return true;
}
