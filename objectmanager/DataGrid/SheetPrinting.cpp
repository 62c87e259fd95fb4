/*
 * Prints the grid as one rendered page: PrintObjectDataSheet shows the print dialog, gathers the
 * cells and hands WriteRenderedPage a callback that draws them with cairo. Coordinates have their
 * origin at the page centre with y pointing up, so each row is placed by subtracting the row
 * height from the running top. Cell text goes through DrawTextRun, which has Pango measure it,
 * cuts it to the cell and flips it upright.
 */
#include "objectmanager/DataGrid/SheetPrinting.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataValues.h"
#include "DocEngine/UserData.h"
#include "DocUtil/NumberFormat.h"
#include "Print/PrnDocumentUi.h"
#include "ResourceLib/Resources.h"
#include "objectmanager/DataGrid/DataGridPreferences.h"

namespace {

using namespace SheetMetrics;

constexpr const wchar_t* kTotalRowTitle = L"cdbc4c15-45e5-4b73-8ad8-f4510b29bf4e";
constexpr const char* kFace = "Arial";

struct PangoLayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
// A font description is no GObject, unlike a layout, so it needs Pango's own free function instead
// of g_object_unref.
struct FontDeleter {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

void DrawCell(cairo_t* cr, double left, double top, double width, bool outline, bool header) {
    if (!outline) return;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Headers take a heavier rule than body cells.
    cairo_set_line_width(cr, header ? 2 * 1270.0 : 1270.0);
    // With y pointing up, top is the cell's upper edge and the rectangle grows from its lower left
    // corner.
    cairo_rectangle(cr, left, top - kRowHeight, width, kRowHeight);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The cell's text inside it, from the baseline 2 points above its bottom.
void DrawCellText(cairo_t* cr, const QvoString& text, bool bold, bool italic, double left, double top, double width) {
    // A column no wider than kTextMargin leaves no room, and DrawTextRun then draws nothing.
    DrawTextRun(cr, text, bold, italic, kTextSize, left + kTextInset, top - kRowHeight + kTextInset, width - kTextMargin);
}

}  // namespace

// Margins are measured inwards from the page's left and upper edges, at -width/2 and height/2. A
// page 1000 by 800 with a left margin of 100 and a top margin of 50 gives left -400 and top 350.
SheetPrintSettings SheetPrintSettings::FromPreferences(double pageWidth, double pageHeight) {
    SheetPrintSettings settings;
    settings.columnHeaders = DataGridPrefs::PrintColumnHeaders.GetValue();
    settings.rowHeaders = DataGridPrefs::PrintRowHeaders.GetValue();
    settings.gridLines = DataGridPrefs::PrintGridLines.GetValue();
    settings.boldRows = DataGridPrefs::BoldRows.GetValue();
    settings.italicReadOnly = DataGridPrefs::ItalicReadOnly.GetValue();
    // Margins are kept in internal units; their unit only shows them.
    settings.left = std::trunc(-pageWidth / 2 + DataGridPrefs::LeftMargin.GetValue());
    settings.top = std::trunc(pageHeight / 2 - DataGridPrefs::TopMargin.GetValue());
    return settings;
}

// Draws one run of black text with its baseline starting at (x, y), cut at a character boundary to
// fit maxWidth. Returns false when nothing was drawn: empty text, no context, no width, or a first
// character that is already too wide.
bool DrawTextRun(cairo_t* cr, const QvoString& text, bool bold, bool italic, double size, double x, double y,
                 double maxWidth) {
    if (text.IsEmpty() || !cr || maxWidth <= 0) return false;
    const QvoString run = text.Left(kLongestRun);
    std::unique_ptr<PangoLayout, PangoLayoutDeleter> layout(pango_cairo_create_layout(cr));
    std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), kFace);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in the drawing's own units, so the font map's resolution does not scale
    // it as it would a point size.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    std::string utf8 = run.ToUtf8();
    pango_layout_set_text(layout.get(), utf8.c_str(), int(utf8.size()));
    // Keep the characters that end within the width.
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    // Counts bytes of the UTF-8 text, not characters, because Pango's indices are byte offsets.
    int keep = 0;
    do {
        PangoRectangle extent;
        pango_layout_iter_get_char_extents(iter, &extent);
        // The first character that ends past the width stops the scan. With maxWidth 100 and
        // characters ending at 40, 80 and 120, the first two are kept.
        if ((extent.x + extent.width) / double(PANGO_SCALE) > maxWidth) break;
        // The character's byte offset plus its encoded length, so a cut never splits a multi-byte
        // character: a two-byte one at offset 3 gives 5.
        keep = pango_layout_iter_get_index(iter) + int(g_utf8_next_char(utf8.c_str() + pango_layout_iter_get_index(iter)) -
                                                       (utf8.c_str() + pango_layout_iter_get_index(iter)));
    } while (pango_layout_iter_next_char(iter));
    pango_layout_iter_free(iter);
    if (keep == 0) return false;
    if (keep < int(utf8.size())) pango_layout_set_text(layout.get(), utf8.c_str(), keep);
    cairo_save(cr);
    // Text reads with y down: flip about the baseline.
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, -1);
    // Pango draws a layout from its top left corner, so the start moves up by the baseline's depth
    // to put the baseline itself on y.
    cairo_move_to(cr, 0, -pango_layout_get_baseline(layout.get()) / double(PANGO_SCALE));
    cairo_set_source_rgb(cr, 0, 0, 0);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
    return true;
}

// Draws the optional header row, then one line per collected record. Cancelling is checked after
// the header and after each record, so a cancelled page keeps the lines already drawn.
void RenderObjectDataSheet(PrintPageContext& context, const ObjectDataSheet& sheet, const CollectedCells& cells,
                           const SheetPrintSettings& settings) {
    cairo_t* cr = context.cairo;
    if (!cr || cells.Empty()) return;
    CDrawlibDoc* document = sheet.Document();
    std::vector<double> widths;
    for (std::uint16_t key : cells.columns) {
        // The cells name columns by field key while GetColumnWidth takes a position, so the key is
        // looked up first. The widths are shared by header and body, which keeps their edges
        // aligned.
        const auto at = std::find(sheet.Columns().begin(), sheet.Columns().end(), key);
        widths.push_back(sheet.GetColumnWidth(int(at - sheet.Columns().begin())) * kWidthUnit);
    }
    // Without row headers the first column starts right on the left margin.
    const double firstColumn = settings.left + (settings.rowHeaders ? kRowHeaderWidth : 0);
    double top = settings.top;
    if (settings.columnHeaders) {
        double x = firstColumn;
        for (size_t c = 0; c < cells.columns.size(); ++c) {
            DrawCell(cr, x, top, widths[c], settings.gridLines, true);
            DrawCellText(cr, USDGetFieldName(document, cells.columns[c]), false, false, x, top, widths[c]);
            x += widths[c];
        }
        top -= kRowHeight;
    }
    if (context.cancelled) return;
    for (size_t r = 0; r < cells.rows.size(); ++r) {
        const std::vector<std::uint32_t>& record = cells.rows[r];
        // A leading 0 marks the total row; an object's record starts with its static identifier.
        const bool total = !record.empty() && record[0] == 0;
        if (settings.rowHeaders) {
            DrawCell(cr, settings.left, top, kRowHeaderWidth, settings.gridLines, true);
            // Numbers follow the order of the collected records from 1, so the first record prints
            // as 1.
            const QvoString label = total ? Framework::Resources::GetString(kTotalRowTitle) : QvoString::Format(L"%d", int(r + 1));
            DrawCellText(cr, label, false, false, settings.left, top, kRowHeaderWidth);
        }
        // The object stays null for the total row, and the text below then comes from
        // CollectedCellText instead of the object's own value.
        const WNodeHandle object = total ? WNodeHandle() : USDGetSPNode(document, record[0]);
        const int level = object ? sheet.LevelOf(object) : 0;
        double x = firstColumn;
        for (size_t c = 0; c < cells.columns.size(); ++c) {
            DrawCell(cr, x, top, widths[c], settings.gridLines, false);
            USERDATA field;
            USDGetUserDataFieldInfo(document, cells.columns[c], field);
            QvoString text;
            if (object) {
                // Two spaces per level: a member two levels down is indented by four.
                if (field.HasFlag(ObjectDataFieldFlags::kIndentMembers)) text = QvoString(std::wstring(size_t(level) * 2, L' '));
                text += USDGetFormattedUserDataValue(document, object, cells.columns[c]);
            } else {
                text = sheet.CollectedCellText(record, cells.columns[c]);
            }
            // The total row is bold whatever the preference says, while other rows need level 0
            // and boldRows. Italics are used for the total row alone.
            const bool strong = total || (level == 0 && settings.boldRows);
            DrawCellText(cr, text, strong, total && settings.italicReadOnly, x, top, widths[c]);
            x += widths[c];
        }
        top -= kRowHeight;
        if (context.cancelled) return;
    }
}

// Returns false when the sheet's document is no WQZDoc or has no draw model, or when Print returns
// anything but 0. The cells are gathered only after that call, so a refused print costs no
// collecting.
bool PrintObjectDataSheet(const ObjectDataSheet& sheet) {
    auto* document = dynamic_cast<WQZDoc*>(sheet.Document());
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    if (document->GetPrnDocumentUi().Print(1) != 0) return false;
    const PageProperties page = model->GetPageSize(model->GetActivePage());
    CollectedCells cells;
    // The result can be ignored, since RenderObjectDataSheet returns at once when there are no
    // cells.
    sheet.CollectAllCells(cells);
    const SheetPrintSettings settings = SheetPrintSettings::FromPreferences(page.width, page.height);
    // The callback holds cells and settings by reference, so it must run before this function
    // returns.
    return WriteRenderedPage(
        document->GetPrnDocument().Settings(), page.width, page.height,
        [&](PrintPageContext& context) { RenderObjectDataSheet(context, sheet, cells, settings); });
}
