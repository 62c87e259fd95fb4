/*
 * Keeps descriptor entries in a vector searched from the front, so order is that of insertion.
 */
#include "services/PluginHost/PluginDescriptor.h"

#include <algorithm>

void PluginDescriptor::Set(const QvoString& key, DescriptorValue value) {
    for (DescriptorEntry& entry : entries) {
        if (entry.key == key) {
            // Replacing in place keeps the entry's position.
            entry.value = std::move(value);
            return;
        }
    }
    entries.push_back({key, std::move(value)});
}

void PluginDescriptor::EraseKey(const QvoString& key) {
    std::erase_if(entries, [&](const DescriptorEntry& entry) { return entry.key == key; });
}

const DescriptorEntry* PluginDescriptor::Find(const QvoString& key) const {
    for (const DescriptorEntry& entry : entries) {
        // Points into the vector: adding or erasing entries can invalidate it.
        if (entry.key == key) return &entry;
    }
    return nullptr;
}
