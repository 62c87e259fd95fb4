/*
 * Keeps a tree as a flat array in depth-first order, where each row stores the distance back to
 * its parent and the size of its subtree. Walking up subtracts distances; skipping a collapsed
 * branch adds its subtree size. The list of visible rows is derived from this on demand and
 * dropped by inserting, clearing or setting expansion, so questions about it between changes share
 * one list. Row numbers are checked against m_rowCount, not the vector's size, because entries of
 * an earlier build may lie beyond it.
 */
#include "objectmanager/WOMModel.h"

#include <algorithm>

namespace ObjectManager {

std::size_t WOMModel::GetVisibleRowCount() const { return Visible().size(); }

std::optional<std::size_t> WOMModel::FindRowByKey(const WNodeHandle& key) const {
    return m_rowOfNode.Find(key);
}

WNodeHandle WOMModel::GetRowKey(std::size_t row) const { return row < m_rowCount ? m_rows[row].key : WNodeHandle(); }

// The pointer leads into the row vector: a later Insert may move the entries or, after Clear,
// overwrite this one.
const RowRecord* WOMModel::GetRowData(std::size_t row) const { return row < m_rowCount ? &m_rows[row].record : nullptr; }

RowRecord* WOMModel::MutableRecord(std::size_t row) { return row < m_rowCount ? &m_rows[row].record : nullptr; }

void WOMModel::ToggleRowExpanded(std::size_t row) {
    if (row < m_rowCount) SetRowExpanded(row, !m_rows[row].expanded);
}

void WOMModel::SetRowExpanded(std::size_t row, bool expanded) {
    // The subtree size counts the row itself, so 2 is the least that means a child.
    if (row < m_rowCount && m_rows[row].subtreeSize >= 2) m_rows[row].expanded = expanded;
    InvalidateVisibleRows();
}

bool WOMModel::IsRowExpanded(std::size_t row) const { return row < m_rowCount && m_rows[row].expanded; }

bool WOMModel::GetRowInitiallyExpanded(std::size_t row) const {
    const RowRecord* record = GetRowData(row);
    // Reads the flag in the record, which SetRowExpanded leaves alone; the live state is the
    // entry's own flag.
    return record && record->expanded;
}

bool WOMModel::GetRowHasChildren(std::size_t row) const {
    const RowRecord* record = GetRowData(row);
    return record && record->hasChildren;
}

std::size_t WOMModel::GetParentRow(std::size_t row) const {
    if (row >= m_rowCount) return kNoRow;
    return row - m_rows[row].parentDistance;  // wraps to kNoRow for level-1 rows
}

std::size_t WOMModel::GetSubtreeSize(std::size_t row) const { return row < m_rowCount ? m_rows[row].subtreeSize : 0; }

const std::vector<std::size_t>& WOMModel::Visible() const {
    if (!m_visible) {
        std::vector<std::size_t> visible;
        visible.reserve(m_rowCount);
        for (std::size_t row = 0; row < m_rowCount;) {
            visible.push_back(row);
            // An expanded row steps to its first child, a collapsed one past its whole subtree.
            // With row 0 collapsed over rows 1 and 2, and row 3 beside it, the list is 0, 3. It
            // comes out ascending, which the binary searches below rely on.
            row += m_rows[row].expanded ? 1 : m_rows[row].subtreeSize;
        }
        m_visible = std::move(visible);
    }
    return *m_visible;
}

std::size_t WOMModel::VisibleRowToIndex(std::size_t n) const {
    const auto& visible = Visible();
    return n < visible.size() ? visible[n] : kNoRow;
}

std::size_t WOMModel::IndexToVisibleRow(std::size_t row) const {
    const auto& visible = Visible();
    auto found = std::lower_bound(visible.begin(), visible.end(), row);
    return found != visible.end() && *found == row ? static_cast<std::size_t>(found - visible.begin()) : kNoRow;
}

std::size_t WOMModel::ShownAs(std::size_t row) const {
    // A hidden row lies in the subtree of the last visible row before it.
    const auto& visible = Visible();
    // With 0 and 3 visible, row 2 finds 3 as the first greater entry and so answers 0; row 3 finds
    // the end and answers itself.
    auto after = std::upper_bound(visible.begin(), visible.end(), row);
    return after == visible.begin() ? kNoRow : *(after - 1);
}

std::size_t WOMModel::GetPreviousVisibleRow(std::size_t row) const {
    if (row == 0 || row >= m_rowCount) return kNoRow;
    // The row just before in the array may be hidden, as the last child of a collapsed branch is;
    // ShownAs turns it into the row that stands for it.
    return ShownAs(row - 1);
}

std::size_t WOMModel::GetNextVisibleRow(std::size_t row) const {
    if (row >= m_rowCount) return kNoRow;
    const auto& visible = Visible();
    auto after = std::upper_bound(visible.begin(), visible.end(), row);
    return after == visible.end() ? kNoRow : *after;
}

void WOMModel::Clear() {
    // The entries stay in m_rows for reuse; only the count says that they are no longer rows. The
    // selection holds row numbers, which would point at other rows after a rebuild, so it goes
    // too.
    m_rowCount = 0;
    m_rowOfNode.Clear();
    m_selectedRows.clear();
    m_buildingLevel = 0;
    InvalidateVisibleRows();
}

void WOMModel::ReserveRows(std::size_t count) {
    if (m_rows.capacity() >= count) return;
    try {
        m_rows.reserve(count);
    } catch (const std::length_error&) {
        // The rows grow as they come instead.
    }
}

// Rows must come in depth-first order, since the parent is found from the previous row and the
// change of level alone. For levels 1, 2, 2, 1, row 1 goes under row 0, row 2 climbs one step from
// row 1 to row 0, and row 3 climbs two steps from row 2, past row 0, to kNoRow.
std::size_t WOMModel::Insert(RowRecord&& record, const WNodeHandle& node, std::uint32_t level) {
    const long delta = static_cast<long>(level) - static_cast<long>(m_buildingLevel);
    m_buildingLevel = level;
    const std::size_t index = m_rowCount;
    std::size_t parent = kNoRow;
    if (index > 0) {
        parent = index - 1;
        for (long step = 0; step < 1 - delta && parent != kNoRow; ++step) parent -= m_rows[parent].parentDistance;
    }
    record.index = index;
    record.level = level;
    if (index < m_rows.size())
        m_rows[index] = RowEntry(node, std::move(record), index - parent);  // distance index + 1 under the root
    else
        m_rows.emplace_back(node, std::move(record), index - parent);
    ++m_rowCount;
    // Each ancestor's subtree grows by the new row; with these sizes kept exact, Visible can jump
    // over a collapsed branch.
    for (std::size_t up = parent; up != kNoRow; up -= m_rows[up].parentDistance) ++m_rows[up].subtreeSize;
    m_rowOfNode.Set(node, index);
    InvalidateVisibleRows();
    return index;
}

}  // namespace ObjectManager
