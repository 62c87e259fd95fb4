// The row store of the object manager and the state every model keeps: the
// node-to-row map, the tree's selection and the filter text. Rows are added
// in depth-first order by Insert; a visible-row index (the rows whose
// ancestors are all expanded) is built on the first question after an
// expansion changes, so counting, finding the n-th visible row and finding
// a row's place among them cost no walk.
#pragma once

#include <optional>
#include <vector>

#include "objectmanager/NodeRowMap.h"
#include "objectmanager/OMRows.h"

namespace ObjectManager {

class WBaseObjectManager {
public:
    // Pick modes: the next clicked layer row takes the selection by moving
    // or by copying it there.
    static constexpr std::uint32_t kPickMove = 1001, kPickCopy = 1002;

    WBaseObjectManager() = default;
    virtual ~WBaseObjectManager() = default;
    WBaseObjectManager(const WBaseObjectManager&) = delete;
    WBaseObjectManager& operator=(const WBaseObjectManager&) = delete;

    std::uint32_t GetPickMode() const noexcept { return m_pickMode; }
    void SetPickMode(std::uint32_t mode) noexcept { m_pickMode = mode; }
    // When set, master layers are judged against the page they are listed
    // under instead of the active page.
    bool GetSharedMasterLayers() const noexcept { return m_sharedMasterLayers; }
    void SetSharedMasterLayers(bool shared) noexcept { m_sharedMasterLayers = shared; }
    // The tree's selection in the order made; the last is the current row.
    const std::vector<std::size_t>& GetSelectedRows() const noexcept { return m_selectedRows; }
    const QvoString& GetFilterText() const noexcept { return m_filterText; }

protected:
    std::uint32_t m_pickMode = 0;
    bool m_sharedMasterLayers = false;
    NodeRowMap m_rowOfNode;
    bool m_selectionFromTree = false;
    bool m_selectionDirty = false;
    std::vector<std::size_t> m_selectedRows;
    QvoString m_filterText;
};

class WOMModel : public WBaseObjectManager {
public:
    std::size_t GetVisibleRowCount() const;
    // The row of a node (through the node-to-row map).
    std::optional<std::size_t> FindRowByKey(const WNodeHandle& key) const;
    WNodeHandle GetRowKey(std::size_t row) const;
    const RowRecord* GetRowData(std::size_t row) const;
    void ToggleRowExpanded(std::size_t row);
    // Rows without children stay as they are.
    void SetRowExpanded(std::size_t row, bool expanded);
    bool IsRowExpanded(std::size_t row) const;
    bool GetRowInitiallyExpanded(std::size_t row) const;
    bool GetRowHasChildren(std::size_t row) const;
    std::size_t GetRowCount() const noexcept { return m_rowCount; }
    // kNoRow when there are no rows.
    std::size_t GetLastRowIndex() const noexcept { return m_rowCount - 1; }
    // kNoRow for level-1 rows and invalid rows.
    std::size_t GetParentRow(std::size_t row) const;
    std::size_t GetSubtreeSize(std::size_t row) const;
    // The n-th visible row (from 0); kNoRow past the end.
    std::size_t VisibleRowToIndex(std::size_t n) const;
    // The row's place among the visible rows; kNoRow when it is hidden.
    std::size_t IndexToVisibleRow(std::size_t row) const;
    // The visible rows shown above and below a row (a hidden row counts from
    // its first collapsed ancestor); kNoRow at either end.
    std::size_t GetPreviousVisibleRow(std::size_t row) const;
    std::size_t GetNextVisibleRow(std::size_t row) const;
    void SetModelString(const QvoString& text) { m_modelString = text; }
    const QvoString& GetModelString() const noexcept { return m_modelString; }
    bool IsEmpty() const noexcept { return m_rowCount == 0; }
    // Removes all rows, their map entries and the tree's selection.
    void Clear();

protected:
    // Appends a row at `level` under the right ancestor: the previous row
    // when the level grows, else the previous row's ancestor at level - 1.
    std::size_t Insert(RowRecord&& record, const WNodeHandle& node, std::uint32_t level);
    RowRecord* MutableRecord(std::size_t row);
    void ReserveRows(std::size_t count);
    void InvalidateVisibleRows() noexcept { m_visible.reset(); }

private:
    const std::vector<std::size_t>& Visible() const;
    // The row itself when visible, else its highest collapsed ancestor.
    std::size_t ShownAs(std::size_t row) const;

    // The first m_rowCount entries are the rows; the ones after them are
    // left from a larger build and overwritten by the next rows, so a
    // rebuild passes over the row memory once instead of freeing it first.
    std::vector<RowEntry> m_rows;
    std::size_t m_rowCount = 0;
    std::uint32_t m_buildingLevel = 0;
    mutable std::optional<std::vector<std::size_t>> m_visible;
    QvoString m_modelString;
};

}  // namespace ObjectManager
