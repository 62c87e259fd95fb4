/*
 * Manages blocks that plug-ins reach through a small record. The record's address is the handle
 * and stays the same while Resize may move the block behind it.
 */
#include "services/PluginHost/PluginHandles.h"

#include <cstdlib>
#include <cstring>
#include <new>

struct FilterPluginApi::HandleRecord {
    char* block = nullptr;  // first: plug-ins read the block through it
    int32_t size = 0;
    int32_t locks = 0;
};

namespace PluginHandles {

FilterPluginApi::Handle New(int32_t size) noexcept {
    if (size < 0) return nullptr;
    auto* record = new (std::nothrow) FilterPluginApi::HandleRecord;
    if (!record) return nullptr;
    // The extra byte makes a size of 0 still request memory, so null means failure.
    record->block = static_cast<char*>(std::calloc(static_cast<size_t>(size) + 1, 1));
    if (!record->block) {
        delete record;
        return nullptr;
    }
    record->size = size;
    return record;
}

void Dispose(FilterPluginApi::Handle handle) noexcept {
    if (!handle) return;
    std::free(handle->block);
    delete handle;
}

char* Lock(FilterPluginApi::Handle handle) noexcept {
    if (!handle) return nullptr;
    // Locks are merely counted; Dispose and Resize do not look at the count.
    ++handle->locks;
    return handle->block;
}

void Unlock(FilterPluginApi::Handle handle) noexcept {
    if (handle && handle->locks > 0) --handle->locks;
}

int32_t GetSize(FilterPluginApi::Handle handle) noexcept { return handle ? handle->size : 0; }

bool Resize(FilterPluginApi::Handle handle, int32_t size) noexcept {
    if (!handle || size < 0) return false;
    auto* block = static_cast<char*>(std::realloc(handle->block, static_cast<size_t>(size) + 1));
    if (!block) return false;
    // Growing from 4 to 10 clears 7 bytes from offset 4: six new ones and the extra byte.
    if (size > handle->size) std::memset(block + handle->size, 0, static_cast<size_t>(size - handle->size) + 1);
    // Pointers obtained from Lock earlier may be stale from here on.
    handle->block = block;
    handle->size = size;
    return true;
}

}  // namespace PluginHandles
