// Run-length arrays over the grid's index space 0..kRleLastIndex: a value for every
// index (one-dimensional), or for every (row, column) cell. Used as sets of
// selected cells and pressed header buttons, and for column widths, so a
// selection of whole rows or columns costs a handful of runs.
//
// Invariants: the first run starts at 0, starts increase strictly,
// neighbouring runs hold different values (row-runs different columns),
// and the last run reaches to the end of the index space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Wide enough for any grid, so rows and columns past 65535 keep states of
// their own instead of following the last one.
inline constexpr std::uint32_t kRleLastIndex = 0x7FFFFFFF;

struct cRleArrayEntry {
    std::uint32_t start = 0;
    std::int32_t value = 0;
    friend bool operator==(const cRleArrayEntry&, const cRleArrayEntry&) = default;
};

class RleArray {
public:
    explicit RleArray(std::int32_t value = 0) : m_runs{{0, value}} {}

    std::int32_t Lookup(std::uint32_t index) const;
    // Every index from first to last inclusive takes the value (nothing when last < first).
    void SetRange(std::uint32_t first, std::uint32_t last, std::int32_t value);
    // Every index from first to last takes the negation of its value (0 to 1, other values to 0).
    void ToggleRange(std::uint32_t first, std::uint32_t last);
    const std::vector<cRleArrayEntry>& Runs() const noexcept { return m_runs; }
    // The last index of the run at that position.
    std::uint32_t RunEnd(std::size_t run) const { return run + 1 < m_runs.size() ? m_runs[run + 1].start - 1 : kRleLastIndex; }

    friend bool operator==(const RleArray&, const RleArray&) = default;

private:
    std::vector<cRleArrayEntry> m_runs;
};

struct cRleArrayEntry2D {
    std::uint32_t start = 0;
    RleArray columns;
    friend bool operator==(const cRleArrayEntry2D&, const cRleArrayEntry2D&) = default;
};

class RleArray2D {
public:
    RleArray2D() : m_rows{{0, RleArray()}} {}

    std::int32_t Lookup(std::uint32_t row, std::uint32_t column) const;
    void ToggleRect(std::uint32_t firstRow, std::uint32_t firstColumn, std::uint32_t lastRow, std::uint32_t lastColumn);
    // Every cell takes the value (a fresh set, or every cell selected).
    void Fill(std::int32_t value);
    // One row-run from row 0 holding the columns of the last row-run: for a
    // selection that does not reach the last row this clears every cell.
    void Collapse();
    bool IsEmpty() const { return m_rows.size() == 1 && m_rows[0].columns.Runs().size() == 1 && m_rows[0].columns.Runs()[0].value == 0; }
    const std::vector<cRleArrayEntry2D>& RowRuns() const noexcept { return m_rows; }

    // A non-zero run of cells, its last row or column kRleLastIndex when it reaches the end.
    struct Block {
        std::uint32_t firstRow, lastRow, firstColumn, lastColumn;
        std::int32_t value;
        friend bool operator==(const Block&, const Block&) = default;
    };
    // The non-zero runs in row-run order, then column order.
    std::vector<Block> NonZeroBlocks() const;

    friend bool operator==(const RleArray2D&, const RleArray2D&) = default;

private:
    void MergeEqualRows();
    std::vector<cRleArrayEntry2D> m_rows;
};
