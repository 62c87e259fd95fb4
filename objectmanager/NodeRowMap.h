// The object manager's map from node to row: tables indexed directly by
// the node's storage index (in pages of 4096 indices, made for the pages
// the document's nodes use), so a rebuild allocates nothing per row, a
// lookup needs no hashing or probing, and nodes made together sit together
// here too (a tree's walk reads the tables almost in order).
// Rows are only added between clears; a clear starts a new stamp instead
// of wiping the table, so a small rebuild after a large one costs no more
// than its own rows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"

namespace ObjectManager {

class NodeRowMap {
public:
    std::optional<std::size_t> Find(const WNodeHandle& node) const {
        if (node.IsNull()) return std::nullopt;
        const std::size_t at = node.GetStorageIndex();
        const std::size_t page = at >> kPageBits;
        if (page >= m_pages.size() || m_pages[page].empty()) return std::nullopt;
        const Slot& slot = m_pages[page][at & kPageMask];
        if (slot.stamp != m_stamp || slot.generation != node.GetStorageGeneration()) return std::nullopt;
        return slot.row;
    }
    // Enters or replaces the node's row; a null node is not entered.
    void Set(const WNodeHandle& node, std::size_t row) {
        if (node.IsNull()) return;
        const std::size_t at = node.GetStorageIndex();
        const std::size_t page = at >> kPageBits;
        if (page >= m_pages.size()) m_pages.resize(page + 1);
        if (m_pages[page].empty()) m_pages[page].resize(kPageSize);
        Slot& slot = m_pages[page][at & kPageMask];
        if (slot.stamp != m_stamp) ++m_count;
        slot = {node.GetStorageGeneration(), static_cast<std::uint32_t>(row), m_stamp};
    }
    // Empties the map and keeps its room (the next rebuild is as large).
    void Clear() {
        if (m_count == 0) return;
        m_count = 0;
        if (++m_stamp == 0) {  // the stamps wrapped: wipe the table once
            for (auto& page : m_pages) std::fill(page.begin(), page.end(), Slot());
            m_stamp = 1;
        }
    }
    std::size_t Size() const noexcept { return m_count; }

private:
    static constexpr std::size_t kPageBits = 12, kPageSize = std::size_t(1) << kPageBits, kPageMask = kPageSize - 1;
    struct Slot {
        std::uint32_t generation = 0;  // of the node entered
        std::uint32_t row = 0;
        std::uint32_t stamp = 0;  // the entry counts while it equals the map's
    };

    std::vector<std::vector<Slot>> m_pages;
    std::size_t m_count = 0;
    std::uint32_t m_stamp = 1;
};

}  // namespace ObjectManager
