// What the object data manager's grid shows: one row per selected object
// (and per group member down to the group depth), one column per field of
// the document, and a last row of totals. It gives each cell's texts, takes
// edits back as undo steps, and turns cell blocks into tab-separated text
// and back.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "objectmanager/DataGrid/RleArray.h"

class CDrawlibDoc;
class USERDATA;

struct SheetRow {
    WNodeHandle object;  // null: the total row
    int level = 0;       // 0 for a selected object, n for a member n levels down
};

struct SheetCellText {
    QvoString text;
    bool bold = false;
    bool italic = false;
};

// Cells gathered for copying or printing: per row the object's static
// identifier, or for the total row 0 followed by those of the level-0 rows.
struct CollectedCells {
    std::vector<std::vector<std::uint32_t>> rows;
    std::vector<std::uint16_t> columns;
    bool Empty() const { return rows.empty() || columns.empty(); }
};

class ObjectDataSheet {
public:
    // Typed values are cut to this many characters.
    static constexpr size_t kLongestTypedValue = 250;

    explicit ObjectDataSheet(CDrawlibDoc* document) : m_document(document) {}

    // The rows of the objects (the last selected first, as the selection
    // lists them backwards) and the columns of the document's fields.
    void Build(const std::vector<WNodeHandle>& selection);
    // Selects the level-0 objects and builds again from them.
    void Rebuild();
    std::vector<WNodeHandle> TopLevelObjects() const;

    int RowCount() const { return int(m_rows.size()); }
    int ColumnCount() const { return int(m_columns.size()); }
    const std::vector<SheetRow>& Rows() const noexcept { return m_rows; }
    const std::vector<std::uint16_t>& Columns() const noexcept { return m_columns; }
    bool IsTotalRow(int row) const { return row >= 0 && row < RowCount() && !m_rows[row].object; }
    CDrawlibDoc* Document() const noexcept { return m_document; }

    // ---- what the grid's look asks ----
    QvoString ColumnTitle(int column) const;
    QvoString RowTitle(int row) const;
    QvoString CellName(int row, int column) const;
    SheetCellText DisplayText(int row, int column) const;
    QvoString EditText(int row, int column) const;
    bool IsEditable(int row, int column) const;
    // Stores a typed value (cut to kLongestTypedValue) as one undo step.
    bool StoreText(int row, int column, const QvoString& text);
    // The drawing's selection follows the grid's current row.
    void OnCurrentRowChanged(int row);
    // Column widths in units of 50/1220 inch (16 when none is stored).
    int GetColumnWidth(int column) const;
    // Stores min(width, 255) in the field's definition, as one undo step.
    bool SetColumnWidth(int column, int width);
    // Columns first..last take the width, as one undo step.
    bool SetColumnWidths(int first, int last, int width);

    // The sum of the column over the object rows (members left out when the
    // field sums its groups); false for a field that shows no total.
    bool Total(int column, double& sum) const;
    bool IsNumeric(int column) const;
    bool ShowsTotal(int column) const;

    // ---- cell blocks ----
    bool CollectSelectedCells(const RleArray2D& selection, CollectedCells& cells) const;
    bool CollectAllCells(CollectedCells& cells) const;
    // Rows end in "\r\n", cells are separated by "\t"; a value holding a
    // tab, a line end or a quote is quoted, its quotes doubled.
    QvoString CopyText(const RleArray2D& selection) const;
    // Clears the selected values as one step (false when there were none).
    bool ClearCells(const RleArray2D& selection);
    // Fills the block the text describes from the cell on, cut at the last
    // object row and field, as one step. Lines end at "\r\n" or "\n"; an
    // empty cell clears its value; a number field skips a cell that is no
    // number. False when nothing changed.
    bool PasteText(const QvoString& text, int row, int column);

    // The text of a copied or printed cell: an object's value, or a total.
    QvoString CollectedCellText(const std::vector<std::uint32_t>& record, std::uint16_t key) const;
    // The level of the object in the rows (0 when it is not listed).
    int LevelOf(const WNodeHandle& object) const;

private:
    bool FieldOf(int column, USERDATA& field) const;
    void AddObject(const WNodeHandle& object, int level, int depth);
    std::vector<std::uint32_t> RecordOf(int row) const;

    CDrawlibDoc* m_document;
    std::vector<SheetRow> m_rows;
    std::vector<std::uint16_t> m_columns;
};

// Splits tab-separated text into lines of cells: "\r\n" or "\n" end a line,
// "\t" a cell; a cell that starts with a quote runs to its closing quote
// (doubled quotes are one). No line is made for a final line end.
std::vector<std::vector<QvoString>> ParseTabSeparated(const QvoString& text);
// The cell as tab-separated text writes it.
QvoString QuoteTabSeparatedCell(const QvoString& value);
