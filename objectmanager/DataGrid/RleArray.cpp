/*
 * Lookups binary-search the sorted run starts. Changes cut the runs at the borders of a range,
 * rewrite what lies between, then merge equal neighbours so that equal contents always have equal
 * run lists. The two-dimensional array does the same with row-runs, each owning a column array of
 * its own, and leaves the column work to ToggleRange.
 */
#include "objectmanager/DataGrid/RleArray.h"

#include <algorithm>

namespace {

// The position of the run holding the index.
template <typename Runs>
size_t RunAt(const Runs& runs, std::uint32_t index) {
    // The first run starts at 0, so the search never yields begin() and the subtraction cannot
    // wrap. With starts 0, 5 and 9, index 7 finds position 2 and returns 1.
    auto after = std::upper_bound(runs.begin(), runs.end(), index,
                                  [](std::uint32_t i, const auto& run) { return i < run.start; });
    return size_t(after - runs.begin()) - 1;
}

}  // namespace

std::int32_t RleArray::Lookup(std::uint32_t index) const { return m_runs[RunAt(m_runs, index)].value; }

void RleArray::SetRange(std::uint32_t first, std::uint32_t last, std::int32_t value) {
    if (last < first) return;
    last = std::min(last, kRleLastIndex);
    if (first > kRleLastIndex) return;
    // Read before the erase below, which can drop the run that holds last.
    const std::int32_t after = Lookup(last);  // what stays in force past the range
    // Drop the runs starting inside the range, then put the range and what follows it.
    const size_t from = RunAt(m_runs, first);
    // A run starting before first stays and is cut short by the new one; a run starting at first
    // is replaced, or two runs would share a start.
    auto begin = m_runs.begin() + from + (m_runs[from].start < first ? 1 : 0);
    auto end = std::find_if(begin, m_runs.end(), [&](const cRleArrayEntry& r) { return r.start > last; });
    begin = m_runs.erase(begin, end);
    begin = m_runs.insert(begin, cRleArrayEntry{first, value});
    // A run already starting at last + 1 keeps its own value. Setting 3..5 to 1 in an all-zero
    // array gives starts 0, 3 and 6.
    if (last < kRleLastIndex && (begin + 1 == m_runs.end() || begin[1].start != last + 1))
        m_runs.insert(begin + 1, cRleArrayEntry{last + 1, after});
    // Neighbours of equal value merge.
    std::vector<cRleArrayEntry> merged;
    merged.reserve(m_runs.size());
    for (const cRleArrayEntry& run : m_runs)
        if (merged.empty() || merged.back().value != run.value) merged.push_back(run);
    m_runs = std::move(merged);
}

void RleArray::ToggleRange(std::uint32_t first, std::uint32_t last) {
    if (last < first) return;
    // SetRange rebuilds m_runs, so the old runs are walked in a copy. With 0 up to index 3 and 7
    // from 4 on, toggling 2..5 sets 2..3 to 1 and 4..5 to 0.
    const RleArray copy = *this;
    for (size_t i = 0; i < copy.m_runs.size(); ++i) {
        const std::uint32_t from = std::max(first, copy.m_runs[i].start), to = std::min(last, copy.RunEnd(i));
        if (from <= to) SetRange(from, to, copy.m_runs[i].value == 0 ? 1 : 0);
    }
}

std::int32_t RleArray2D::Lookup(std::uint32_t row, std::uint32_t column) const {
    return m_rows[RunAt(m_rows, row)].columns.Lookup(column);
}

void RleArray2D::ToggleRect(std::uint32_t firstRow, std::uint32_t firstColumn, std::uint32_t lastRow,
                            std::uint32_t lastColumn) {
    if (lastRow < firstRow || lastColumn < firstColumn || firstRow > kRleLastIndex) return;
    lastRow = std::min(lastRow, kRleLastIndex);
    // Split the row-runs at the rectangle's first row and after its last.
    auto split = [&](std::uint32_t row) {
        // The new run copies the columns of the one it cuts, so a split alone changes no cell.
        const size_t at = RunAt(m_rows, row);
        if (m_rows[at].start != row) m_rows.insert(m_rows.begin() + at + 1, cRleArrayEntry2D{row, m_rows[at].columns});
    };
    split(firstRow);
    if (lastRow < kRleLastIndex) split(lastRow + 1);
    // After the splits each row-run lies wholly inside or outside the rectangle, so its start
    // alone decides.
    for (cRleArrayEntry2D& rowRun : m_rows)
        if (rowRun.start >= firstRow && rowRun.start <= lastRow) rowRun.columns.ToggleRange(firstColumn, lastColumn);
    MergeEqualRows();
}

void RleArray2D::Fill(std::int32_t value) { m_rows = {{0, RleArray(value)}}; }

void RleArray2D::Collapse() {
    RleArray last = m_rows.back().columns;
    m_rows = {{0, std::move(last)}};
}

void RleArray2D::MergeEqualRows() {
    std::vector<cRleArrayEntry2D> merged;
    merged.reserve(m_rows.size());
    for (cRleArrayEntry2D& run : m_rows)
        if (merged.empty() || !(merged.back().columns == run.columns)) merged.push_back(std::move(run));
    m_rows = std::move(merged);
}

std::vector<RleArray2D::Block> RleArray2D::NonZeroBlocks() const {
    std::vector<Block> blocks;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const std::uint32_t lastRow = r + 1 < m_rows.size() ? m_rows[r + 1].start - 1 : kRleLastIndex;
        const RleArray& columns = m_rows[r].columns;
        for (size_t c = 0; c < columns.Runs().size(); ++c)
            if (columns.Runs()[c].value != 0)
                blocks.push_back({m_rows[r].start, lastRow, columns.Runs()[c].start, columns.RunEnd(c), columns.Runs()[c].value});
    }
    return blocks;
}
