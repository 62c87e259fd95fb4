// Memory blocks handed to plug-ins as handles: a record whose first word
// points to the block, the way plug-ins dereference them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "FilterPluginApi/HostRecords.h"

namespace PluginHandles {

// A zero-filled block of the size; null for a negative size or no memory.
FilterPluginApi::Handle New(int32_t size) noexcept;
void Dispose(FilterPluginApi::Handle handle) noexcept;
// The block's bytes (null for a null handle) and its size.
char* Lock(FilterPluginApi::Handle handle) noexcept;
void Unlock(FilterPluginApi::Handle handle) noexcept;
int32_t GetSize(FilterPluginApi::Handle handle) noexcept;
// Gives the block the new size, keeping its bytes (new bytes zero); false
// for a null handle, a negative size or no memory (the block then stays).
bool Resize(FilterPluginApi::Handle handle, int32_t size) noexcept;

}  // namespace PluginHandles
