// The object data manager's sheet on paper: the collected cells as a table
// of ruled cells, with an optional row of field names and column of row
// numbers, drawn on one page through cairo and pango.
#pragma once

#include <cairo.h>

#include "Print/RenderedPagePrint.h"
#include "Strings/QvoString.h"
#include "objectmanager/DataGrid/ObjectDataSheet.h"

struct SheetPrintSettings {
    bool columnHeaders = true, rowHeaders = true, gridLines = true;
    bool boldRows = false, italicReadOnly = false;
    double left = 0, top = 0;  // the table's top-left corner, page coordinates (y up)
    // Read from the application preferences, the corner placed on a page of that size.
    static SheetPrintSettings FromPreferences(double pageWidth, double pageHeight);
};

// The table's measures, internal units.
namespace SheetMetrics {
inline constexpr double kRowHeight = 49389;         // 14 points
inline constexpr double kRowHeaderWidth = 169333;   // 2/3 inch
inline constexpr double kWidthUnit = 12700;         // a column-width unit: 0.05 inch
inline constexpr double kTextInset = 7056;          // 2 points from the cell's left and bottom
inline constexpr double kTextMargin = 14111;        // 4 points less than the cell's width
inline constexpr double kTextSize = 35278;          // 10 points
inline constexpr size_t kLongestRun = 256;
}  // namespace SheetMetrics

// Draws one line of text from the baseline origin, cut before the first
// character that would pass x + maxWidth; 256 characters at most. False
// when nothing was drawn.
bool DrawTextRun(cairo_t* cairo, const QvoString& text, bool bold, bool italic, double size, double x, double y,
                 double maxWidth);

// Draws the cells (every cell, or the selected ones) of the sheet.
void RenderObjectDataSheet(PrintPageContext& context, const ObjectDataSheet& sheet, const CollectedCells& cells,
                           const SheetPrintSettings& settings);

// The print command: the print dialog, then the page of every cell to the
// chosen file or queue. False when cancelled or nothing could be printed.
bool PrintObjectDataSheet(const ObjectDataSheet& sheet);
