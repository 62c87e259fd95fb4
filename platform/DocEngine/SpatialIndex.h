// The spatial index of a model's objects: a hierarchy of square grids, one
// for each power-of-two cell size. An object lies in exactly one cell: on
// the level whose cells are at least as large as its box, in the cell that
// holds its box's lower-left corner, so the box reaches at most into the
// next cell up and to the right. A query looks at the few cells of each
// used level that such boxes can come from. Boxes that are not finite are
// kept apart and offered to every query.
//
// Each entry keeps its box in floats rounded outwards, to pass over the
// many that are far without reading their nodes. An entry whose float box
// still meets the area when shrunk by one float step surely meets it; for
// the others on the edge the model asks ObjectWorldBounds again. Answers
// are exact as long as the model refreshes every changed object first.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "DocEngine/ObjectWorldBounds.h"

struct DrawNode;

class CSpatialIndex {
public:
    // Puts the node where `box` belongs (moving it when it lies elsewhere).
    void Place(DrawNode* node, const DrawBox& box);
    // Takes the node out; nothing when it is not in the index.
    void Remove(DrawNode* node);
    // Calls visit(slot, sure) for each node whose rounded box meets `area`;
    // `sure`: its exact box meets it too.
    template <class Visit>
    void ForEachNear(const DrawBox& area, Visit visit) const;

private:
    struct CellKey {
        int level;
        std::int64_t x, y;
        friend bool operator==(const CellKey&, const CellKey&) = default;
    };
    struct CellKeyHash {
        size_t operator()(const CellKey& key) const noexcept;
    };
    struct Entry {
        std::uint32_t slot;
        float minX, minY, maxX, maxY;
        bool Meets(const DrawBox& area) const noexcept {
            return minX <= area.maxX && area.minX <= maxX && minY <= area.maxY && area.minY <= maxY;
        }
        // The box inside the exact one, one float step in from each edge.
        bool SurelyMeets(const DrawBox& area) const noexcept {
            constexpr float kUp = std::numeric_limits<float>::infinity();
            return std::nextafter(minX, kUp) <= area.maxX && area.minX <= std::nextafter(maxX, -kUp) &&
                   std::nextafter(minY, kUp) <= area.maxY && area.minY <= std::nextafter(maxY, -kUp);
        }
    };
    struct Cell {
        CellKey key;
        std::vector<Entry> entries;
        std::uint32_t levelPos = 0;  // in its level's list of cells
    };
    struct Level {
        std::vector<std::uint32_t> cells;  // indices into m_cells
    };
    static constexpr int kLowestLevel = -40;
    static constexpr int kHighestLevel = 1030;
    static constexpr std::uint32_t kUnbounded = 0xfffffffeu;  // the cell of boxes that are not finite
    // Cell numbers stay below this, so they convert to and from double exactly.
    static constexpr double kLargestCell = 4503599627370496.0;  // 2^52

    static bool KeyFor(const DrawBox& box, CellKey& key);
    static Entry EntryFor(std::uint32_t slot, const DrawBox& box);
    std::uint32_t CellFor(const CellKey& key);
    std::vector<Entry>& Entries(std::uint32_t cell) { return cell == kUnbounded ? m_unbounded : m_cells[cell].entries; }
    void DropCell(std::uint32_t cell);
    template <class Visit>
    void VisitCell(std::uint32_t cell, const DrawBox& area, Visit& visit) const;

    std::vector<Cell> m_cells;
    std::vector<std::uint32_t> m_freeCells;
    std::unordered_map<CellKey, std::uint32_t, CellKeyHash> m_cellByKey;
    std::vector<Level> m_levels = std::vector<Level>(kHighestLevel - kLowestLevel + 1);
    std::vector<int> m_usedLevels;  // sorted
    std::vector<Entry> m_unbounded;
};

template <class Visit>
void CSpatialIndex::VisitCell(std::uint32_t cell, const DrawBox& area, Visit& visit) const {
    for (const Entry& entry : m_cells[cell].entries)
        if (entry.Meets(area)) visit(entry.slot, entry.SurelyMeets(area));
}

template <class Visit>
void CSpatialIndex::ForEachNear(const DrawBox& area, Visit visit) const {
    for (const Entry& entry : m_unbounded)
        if (entry.Meets(area)) visit(entry.slot, entry.SurelyMeets(area));
    for (int level : m_usedLevels) {
        const double size = std::ldexp(1.0, level);
        // Boxes of this level start at most one cell before the area.
        const double x0 = std::max(std::floor(area.minX / size) - 1, -kLargestCell);
        const double x1 = std::min(std::floor(area.maxX / size), kLargestCell);
        const double y0 = std::max(std::floor(area.minY / size) - 1, -kLargestCell);
        const double y1 = std::min(std::floor(area.maxY / size), kLargestCell);
        if (!(x0 <= x1 && y0 <= y1)) continue;
        const Level& cells = m_levels[level - kLowestLevel];
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(cells.cells.size())) {
            // A wide area: every cell of the level.
            for (std::uint32_t cell : cells.cells) {
                const CellKey& key = m_cells[cell].key;
                const double kx = static_cast<double>(key.x), ky = static_cast<double>(key.y);
                if (kx >= x0 && kx <= x1 && ky >= y0 && ky <= y1) VisitCell(cell, area, visit);
            }
            continue;
        }
        for (double y = y0; y <= y1; ++y)
            for (double x = x0; x <= x1; ++x) {
                auto found = m_cellByKey.find(CellKey{level, static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)});
                if (found != m_cellByKey.end()) VisitCell(found->second, area, visit);
            }
    }
}
