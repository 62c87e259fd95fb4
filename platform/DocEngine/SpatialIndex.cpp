/*
 * Keeps each indexed node in one bucket of entries, chosen from the size and position of its box.
 * Place finds the bucket through KeyFor, overwrites the entry when the bucket is the same, and
 * otherwise calls Remove and appends the entry to the new bucket. The node's `cell` and `cellPos`
 * point back at its entry, so moving an entry must update them. CellFor makes cells on first use,
 * and DropCell recycles them once empty.
 */
#include "DocEngine/SpatialIndex.h"

#include <limits>

#include "DocEngine/DrawNode.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr double kLargestFloat = std::numeric_limits<float>::max();

// The nearest float at or below (above) the value.
float Down(double v) {
    // Values beyond float range are settled before the cast, which is undefined for them.
    if (v > kLargestFloat) return std::numeric_limits<float>::max();
    if (v < -kLargestFloat) return -kInfinity;
    float f = static_cast<float>(v);  // NaN stays NaN and meets nothing
    // The cast may round to a float above `v`; one step down puts the edge outside the box again.
    if (f > v) f = std::nextafter(f, -kInfinity);
    return f;
}
float Up(double v) {
    if (v < -kLargestFloat) return -std::numeric_limits<float>::max();
    if (v > kLargestFloat) return kInfinity;
    float f = static_cast<float>(v);
    if (f < v) f = std::nextafter(f, kInfinity);
    return f;
}

}  // namespace

size_t CSpatialIndex::CellKeyHash::operator()(const CellKey& key) const noexcept {
    std::uint64_t h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(key.y) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(key.level) * 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(h ^ (h >> 31));
}

bool CSpatialIndex::KeyFor(const DrawBox& box, CellKey& key) {
    const double corners[] = {box.minX, box.minY, box.maxX, box.maxY};
    for (double v : corners)
        if (!std::isfinite(v)) return false;
    const double extent = std::max(box.maxX - box.minX, box.maxY - box.minY);
    // Finite corners can still lie further apart than a double can hold, so the extent is checked
    // as well.
    if (!std::isfinite(extent)) return false;
    int level = kLowestLevel;
    if (extent > 0) {
        int exponent = 0;
        const double fraction = std::frexp(extent, &exponent);  // extent = fraction * 2^exponent, fraction in [0.5, 1)
        // Picks the smallest power of two not below the extent: 8 is 0.5 * 2^4 and gets level 3,
        // 10 is 0.625 * 2^4 and gets level 4.
        level = std::max(kLowestLevel, fraction == 0.5 ? exponent - 1 : exponent);
    }
    // Far from the origin the cells grow, so their numbers stay exact.
    const double reach = std::max(std::fabs(box.minX), std::fabs(box.minY));
    while (level < kHighestLevel && reach / std::ldexp(1.0, level) >= kLargestCell) ++level;
    const double size = std::ldexp(1.0, level);
    // Floor, not truncation: with cells of 16, a minX of -3 falls in cell -1 rather than 0.
    key = CellKey{level, static_cast<std::int64_t>(std::floor(box.minX / size)),
                  static_cast<std::int64_t>(std::floor(box.minY / size))};
    return true;
}

CSpatialIndex::Entry CSpatialIndex::EntryFor(std::uint32_t slot, const DrawBox& box) {
    return Entry{slot, Down(box.minX), Down(box.minY), Up(box.maxX), Up(box.maxY)};
}

std::uint32_t CSpatialIndex::CellFor(const CellKey& key) {
    auto found = m_cellByKey.find(key);
    if (found != m_cellByKey.end()) return found->second;
    std::uint32_t cell;
    if (!m_freeCells.empty()) {
        cell = m_freeCells.back();
        m_freeCells.pop_back();
    } else {
        cell = static_cast<std::uint32_t>(m_cells.size());
        m_cells.emplace_back();
    }
    Level& level = m_levels[key.level - kLowestLevel];
    // A level enters `m_usedLevels` with its first cell, at the position that keeps the list
    // sorted.
    if (level.cells.empty()) m_usedLevels.insert(std::lower_bound(m_usedLevels.begin(), m_usedLevels.end(), key.level), key.level);
    m_cells[cell].key = key;
    m_cells[cell].levelPos = static_cast<std::uint32_t>(level.cells.size());
    level.cells.push_back(cell);
    m_cellByKey.emplace(key, cell);
    return cell;
}

void CSpatialIndex::DropCell(std::uint32_t cell) {
    Cell& gone = m_cells[cell];
    Level& level = m_levels[gone.key.level - kLowestLevel];
    // The level's last cell fills the hole, so nothing is shifted, but its `levelPos` must follow.
    const std::uint32_t moved = level.cells.back();
    level.cells[gone.levelPos] = moved;
    m_cells[moved].levelPos = gone.levelPos;
    level.cells.pop_back();
    if (level.cells.empty()) m_usedLevels.erase(std::lower_bound(m_usedLevels.begin(), m_usedLevels.end(), gone.key.level));
    m_cellByKey.erase(gone.key);
    gone.entries = std::vector<Entry>();
    m_freeCells.push_back(cell);
}

void CSpatialIndex::Place(DrawNode* node, const DrawBox& box) {
    const Entry entry = EntryFor(node->slot, box);
    CellKey key;
    const bool bounded = KeyFor(box, key);
    if (bounded ? node->cell != kNoSlot && node->cell != kUnbounded && m_cells[node->cell].key == key
                : node->cell == kUnbounded) {
        Entries(node->cell)[node->cellPos] = entry;
        return;
    }
    Remove(node);
    node->cell = bounded ? CellFor(key) : kUnbounded;
    // Fetched only after CellFor, which may grow `m_cells` and invalidate references into it.
    std::vector<Entry>& entries = Entries(node->cell);
    node->cellPos = static_cast<std::uint32_t>(entries.size());
    entries.push_back(entry);
}

void CSpatialIndex::Remove(DrawNode* node) {
    if (node->cell == kNoSlot) return;
    std::vector<Entry>& entries = Entries(node->cell);
    const Entry moved = entries.back();
    entries[node->cellPos] = moved;
    // When the node is itself the last entry, this writes back its own position and changes
    // nothing.
    DrawNodeStore::At(moved.slot)->cellPos = node->cellPos;
    entries.pop_back();
    if (entries.empty() && node->cell != kUnbounded) DropCell(node->cell);
    node->cell = kNoSlot;
}
