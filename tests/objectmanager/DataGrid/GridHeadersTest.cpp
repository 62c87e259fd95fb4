/*
 * Drives the data grid by window messages, as a mouse or keyboard would, and reads back what the
 * grid made of them. The fixture fills a document, builds a dialog over it and creates the frame
 * window; the tests then send presses and moves to the header strips and keys to the cells. The
 * expectations compare pressed buttons, cell selection, cursor, painted pixels and undo history,
 * which have to stay in step. The last test puts the same frame over a look of its own with no
 * document, to reach row numbers beyond 16 bits.
 */
#include <gtest/gtest.h>

#include "Clipboard/QvoClip.h"
#include "Framework/Cursor.h"
#include "SheetTestFixture.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "objectmanager/DataGrid/ObjectDataManager.h"
#include "services/Clipboard/ClipboardProbes.h"

namespace {

// A grid of six fields over ten objects, wide enough to show every column.
class GridHeadersTest : public SheetTest {
protected:
    // The base SetUp runs first because it supplies the document, manager and model used below.
    // Fields and objects go in before Build, so that the sheet finds them, and the window is
    // created last, over a filled sheet.
    void SetUp() override {
        SheetTest::SetUp();
        for (const wchar_t* name : {L"Size", L"Colour", L"Maker", L"Place"}) {
            ObjectDataField field;
            field.name = name;
            ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, field));
        }
        for (int i = 0; i < 8; ++i) Add(OBJ_RECTANGLE);
        // Tests below expect exactly one undo step, or none, so whatever the fields and objects
        // recorded has to be gone before they start.
        manager->ClearHistory();
        dialog = std::make_unique<ObjectDataManagerDialog>(document);
        dialog->RunPostConstruct();
        // The rows come from the whole active layer, not from the model's selection.
        dialog->Sheet().Build(model->GetChildren(model->GetActiveLayer()));
        // The tests address columns 0 to 5 by number, so fewer than six would make their
        // coordinates meaningless.
        ASSERT_GE(dialog->Sheet().ColumnCount(), 6);
        // Style 0 leaves out WS_VISIBLE, so the frame starts hidden; tests that look at visibility
        // or pixels call ShowWindow themselves.
        ASSERT_TRUE(Frame().CreateEx(0, kAfxWndClass, L"grid", 0, 0, 0, 700, 400, nullptr, 0));
        Cells().SetCurrentCell(0, 0);
    }
    // The window goes before the dialog that owns its frame object. Timers and the clipboard
    // outlive the dialog, so they are emptied here to keep one test's state out of the next.
    void TearDown() override {
        Frame().DestroyWindow();
        dialog.reset();
        QvoWin32::KillAllTimers();
        QvoClip::EmptyClipboard();
        SheetTest::TearDown();
    }
    CDataManWnd& Frame() { return dialog->Frame(); }
    CDataArray& Cells() { return dialog->Cells(); }
    // The coordinates are relative to the receiving window and travel as 16-bit halves of lParam,
    // so a negative x such as -30 survives when it is read back as signed. The default keys say
    // that the left button is held; a release or a plain hover passes 0.
    static void Send(CWnd& window, UINT message, int x, int y, WPARAM keys = MK_LBUTTON) {
        window.SendMessage(message, keys, MAKELPARAM(x, y));
    }
    // A drag over a header strip through the points, in its own coordinates.
    static void Drag(CWnd& strip, std::initializer_list<POINT> points) {
        // The list must hold at least one point, since the first is read unchecked. One point
        // gives a press and a release in the same place with no move between, which is a click;
        // with more, the release repeats the last point.
        const POINT* p = points.begin();
        Send(strip, WM_LBUTTONDOWN, p->x, p->y);
        for (++p; p != points.end(); ++p) Send(strip, WM_MOUSEMOVE, p->x, p->y);
        Send(strip, WM_LBUTTONUP, (points.end() - 1)->x, (points.end() - 1)->y, 0);
    }
    // The middle of a column's header, and its right border.
    int ColumnMiddle(int column) { return Cells().ColumnX(column) + Cells().ColumnWidthPixels(column) / 2; }
    // The last pixel that belongs to the column: if the next column starts at x 100, the border is
    // 99.
    int Border(int column) { return Cells().ColumnX(column + 1) - 1; }
    int RowMiddle(int row) { return Cells().RowY(row) + CDataArray::RowHeight() / 2; }
    // The total row counts too: one unselected cell anywhere in the column makes the answer false.
    bool ColumnSelected(int column) {
        const int rows = dialog->Sheet().RowCount();
        for (int r = 0; r < rows; ++r)
            if (!Cells().GetSelection().Lookup(std::uint32_t(r), std::uint32_t(column))) return false;
        return true;
    }
    std::unique_ptr<ObjectDataManagerDialog> dialog;
};

// Checks that each header can be found by its control id as a child of the frame, and that the
// layout's rectangles meet without gap or overlap.
TEST_F(GridHeadersTest, TheHeadersAreWindowsOfTheirOwnAroundTheCells) {
    struct Case {
        UINT id;
        CWnd* window;
    };
    const Case cases[] = {{CDataManWnd::kCornerId, &Frame().Corner()},
                          {CDataManWnd::kRowHeadersId, &Frame().RowHeaders()},
                          {CDataManWnd::kColumnHeadersId, &Frame().ColumnHeaders()}};
    // IsWindowVisible also asks the parents, so the headers would count as hidden while the frame
    // is.
    Frame().ShowWindow(SW_SHOW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Frame().GetDlgItemHandle(int(c.id)), c.window->m_hWnd);
        EXPECT_TRUE(c.window->IsWindowVisible());
    }
    const GridLayout& layout = Frame().Layout();
    EXPECT_EQ(layout.columnHeaders.bottom, layout.cellArea.top) << "the column headers end where the cells begin";
    EXPECT_EQ(layout.rowHeaders.right, layout.cellArea.left);
    EXPECT_EQ(layout.corner.right, layout.columnHeaders.left);
    EXPECT_GT(layout.corner.bottom - layout.corner.top, 4) << "the header's height holds a digit";
}

TEST_F(GridHeadersTest, ALargerFontMakesTheHeadersAndTheEditLineTaller) {
    // Copied by value, so that it keeps the old rectangles while the frame lays itself out anew
    // for the font.
    const GridLayout before = Frame().Layout();
    LOGFONTW style;
    style.lfHeight = 40;
    HFONT font = CreateFontIndirectW(&style);
    Frame().SendMessage(WM_SETFONT, WPARAM(font), 1);
    const GridLayout after = Frame().Layout();
    EXPECT_GT(after.columnHeaders.bottom - after.columnHeaders.top, before.columnHeaders.bottom - before.columnHeaders.top);
    EXPECT_GT(after.editLine.bottom - after.editLine.top, before.editLine.bottom - before.editLine.top);
    EXPECT_GT(after.rowHeaders.right - after.rowHeaders.left, before.rowHeaders.right - before.rowHeaders.left);
    EXPECT_GT(after.cellArea.top, before.cellArea.top) << "the cells move down";
    // A null font puts the frame back on its default before the handle is deleted; the other way
    // round it would be left holding a dead font.
    Frame().SendMessage(WM_SETFONT, 0, 1);
    DeleteObject(font);
}

// Goes from columns to rows to the corner without clearing anything between, so each step also
// proves that a new kind of selection replaces the one before it in the buttons and in the cells.
TEST_F(GridHeadersTest, ADragOverTheHeadersPressesButtonsAndSelectsTheSameWholeColumnsOrRows) {
    CButtonArray& columns = Frame().ColumnHeaders();
    // From column 2 to 5 and back to 3: columns 2 and 3 stay.
    Drag(columns, {{ColumnMiddle(2), 5}, {ColumnMiddle(5), 5}, {ColumnMiddle(3), 5}});
    // Buttons and cells are tested with the same condition, so a button that stays down over an
    // unselected column fails here. Columns 4 and 5 were passed by the drag and have to be
    // released again.
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(columns.IsPressed(c), c == 2 || c == 3);
        EXPECT_EQ(ColumnSelected(c), c == 2 || c == 3);
    }
    EXPECT_EQ(Cells().GetMode(), CDataArray::Mode::Columns);
    // -1 stands for no single column; the click on column 4 below then gives 4.
    EXPECT_EQ(Cells().GetSingleSelectedColumn(), -1) << "two columns";
    Drag(columns, {{ColumnMiddle(4), 5}});
    EXPECT_EQ(Cells().GetSingleSelectedColumn(), 4);
    EXPECT_FALSE(columns.IsPressed(2)) << "a new press lets the old buttons go";

    // Rows: the row selection ends the column one and lets its buttons go.
    CButtonArray& rows = Frame().RowHeaders();
    Drag(rows, {{5, RowMiddle(1)}, {5, RowMiddle(2)}});
    EXPECT_FALSE(columns.IsPressed(4));
    EXPECT_TRUE(rows.IsPressed(1) && rows.IsPressed(2));
    // One cell is taken near the right end of row 1 and one at the left end of row 2, and the rows
    // just above and below must stay free.
    EXPECT_TRUE(Cells().GetSelection().Lookup(1, 5) && Cells().GetSelection().Lookup(2, 0));
    EXPECT_FALSE(Cells().GetSelection().Lookup(0, 0) || Cells().GetSelection().Lookup(3, 0));
    // The current cell stays in the row where the drag began, not where it ended.
    EXPECT_EQ(Cells().GetCurrentRow(), 1);

    // The corner selects every cell.
    Drag(Frame().Corner(), {{3, 3}});
    EXPECT_FALSE(rows.IsPressed(1));
    EXPECT_TRUE(Frame().Corner().IsPressed(0));
    // The bottom row in column 5 is the far end from the corner, so its selection shows that the
    // block reaches across the sheet.
    EXPECT_TRUE(Cells().GetSelection().Lookup(std::uint32_t(dialog->Sheet().RowCount() - 1), 5));
    EXPECT_EQ(Cells().GetMode(), CDataArray::Mode::All);
}

TEST_F(GridHeadersTest, PressedButtonsPaintDarkOverTheCellsSelection) {
    Frame().ShowWindow(SW_SHOW);
    Drag(Frame().ColumnHeaders(), {{ColumnMiddle(2), 5}});
    // The bitmap belongs to the test from here on and is deleted at the end.
    HBITMAP shot = QvoWin32::SnapshotWindow(Frame().m_hWnd);
    ASSERT_TRUE(shot);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, shot);
    const RECT headers = Frame().Layout().columnHeaders;
    const int y = headers.top + 3;
    // Samples a point 4 pixels into the button and 3 below its top. ColumnX is measured from the
    // start of the columns, so the strip's left edge is added to get a place in the frame's
    // picture.
    auto at = [&](int column) { return GetPixel(dc, headers.left + Cells().ColumnX(column) + 4, y); };
    EXPECT_NE(at(2), at(1)) << "the pressed button";
    // The neighbours on both sides match, so the difference at column 2 comes from the press and
    // not from its position.
    EXPECT_EQ(at(1), at(3));
    // A bitmap cannot be deleted while it is selected into a device context, hence the old one
    // goes back first.
    SelectObject(dc, old);
    DeleteObject(shot);
    DeleteDC(dc);
}

TEST_F(GridHeadersTest, TheNameBoxAndTheEditLinePaintTheirTexts) {
    Frame().ShowWindow(SW_SHOW);
    // Dark pixels of the frame's snapshot within the rectangle.
    auto ink = [&](const RECT& r) {
        // Each call takes a fresh snapshot, so the count reflects the edit as it stands at that
        // moment.
        HBITMAP shot = QvoWin32::SnapshotWindow(Frame().m_hWnd);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, shot);
        int dark = 0;
        // Two pixels along each side are left out, so that a border line is not counted as text.
        // The colour is compared as one number, 0x00BBGGRR, in which blue weighs most: black text
        // counts and white ground does not, but a pure red, 0x0000FF, would count as dark too.
        for (int y = r.top + 2; y < r.bottom - 2; ++y)
            for (int x = r.left + 2; x < r.right - 2; ++x) dark += GetPixel(dc, x, y) < RGB(100, 100, 100);
        SelectObject(dc, old);
        DeleteObject(shot);
        DeleteDC(dc);
        return dark;
    };
    const RECT nameBox = Frame().Layout().nameBox, editLine = Frame().Layout().editLine;
    // Nothing was stored for this row, so the name box has text to show while the edit line has
    // none.
    Cells().SetCurrentCell(3, 0);
    EXPECT_GT(ink(nameBox), 0) << "the cell's name";
    EXPECT_EQ(ink(editLine), 0) << "an empty cell";
    // A character sent to the cells starts an edit, and the edit line must show it before anything
    // is stored. The second 8 has to add ink to the first.
    Cells().SendMessage(WM_CHAR, L'8', 1);
    const int typed = ink(editLine);
    EXPECT_GT(typed, 0);
    Cells().SendMessage(WM_CHAR, L'8', 1);
    EXPECT_GT(ink(editLine), typed);
    Cells().SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(ink(editLine), 0) << "the dropped edit leaves the empty cell";
}

// The press goes to the cells and not to a header, so the cells have to tell the header strip to
// let its buttons go, and that release must not wipe out the cell just selected.
TEST_F(GridHeadersTest, ClickingACellAfterAColumnSelectionReleasesTheButtonsAndKeepsTheNewSelection) {
    CButtonArray& columns = Frame().ColumnHeaders();
    Drag(columns, {{ColumnMiddle(1), 5}, {ColumnMiddle(2), 5}});
    ASSERT_TRUE(columns.IsPressed(1));
    Send(Cells(), WM_LBUTTONDOWN, ColumnMiddle(3), RowMiddle(2));
    Send(Cells(), WM_LBUTTONUP, ColumnMiddle(3), RowMiddle(2), 0);
    EXPECT_FALSE(columns.IsPressed(1) || columns.IsPressed(2));
    EXPECT_TRUE(Cells().GetSelection().Lookup(2, 3));
    EXPECT_FALSE(Cells().GetSelection().Lookup(0, 1)) << "the column went with its buttons";
    EXPECT_EQ(Cells().GetMode(), CDataArray::Mode::Cells);
}

TEST_F(GridHeadersTest, AColumnBorderIsGrabbedNearItAndRowBordersNeverAre) {
    // The grab zone is three pixels wide, from border - 1 to border + 1. Its last pixel already
    // lies in column 2, yet a press there still takes the border of column 1.
    const int border = Border(1);
    const struct {
        int x;
        bool grabs;
    } cases[] = {{border - 2, false}, {border - 1, true}, {border, true}, {border + 1, true}, {border + 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x - border);
        // The hover sets the cursor with no button held; the press after it must agree with what
        // the cursor promised.
        Send(Frame().ColumnHeaders(), WM_MOUSEMOVE, c.x, 5, 0);
        EXPECT_EQ(Framework::GetCursor(), c.grabs ? L"IDC_SIZEWE" : L"IDC_ARROW");
        Send(Frame().ColumnHeaders(), WM_LBUTTONDOWN, c.x, 5);
        EXPECT_EQ(Frame().ColumnHeaders().IsResizing(), c.grabs);
        // Ends the resize or the press, so that the next case starts from a header at rest.
        Send(Frame().ColumnHeaders(), WM_LBUTTONUP, c.x, 5, 0);
    }
    // In WM_SETCURSOR the low half of lParam is the hit-test code and the high half the mouse
    // message that caused it.
    Cells().SendMessage(WM_SETCURSOR, WPARAM(Cells().m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(Framework::GetCursor(), L"IDC_CROSS") << "over the cells";
    // The last pixel of row 1, found in the same way as a column's border, so a row strip that
    // could resize would grab here.
    const int rowBorder = Cells().RowY(2) - 1;
    Send(Frame().RowHeaders(), WM_MOUSEMOVE, 5, rowBorder, 0);
    EXPECT_EQ(Framework::GetCursor(), L"IDC_ARROW");
    Send(Frame().RowHeaders(), WM_LBUTTONDOWN, 5, rowBorder);
    EXPECT_FALSE(Frame().RowHeaders().IsResizing());
    Send(Frame().RowHeaders(), WM_LBUTTONUP, 5, rowBorder, 0);
}

TEST_F(GridHeadersTest, DraggingABorderSetsTheWidthAsOneUndoStepNeverBelowTwoPixels) {
    CButtonArray& columns = Frame().ColumnHeaders();
    // The stored width and the pixel width are different units: the first is compared exactly
    // after the undo, the second just roughly after a drag.
    const int before = dialog->Sheet().GetColumnWidth(0), border = Border(0);
    // Grabbing the border and moving twice must log one step, not one for each move. Column 0
    // starts at x 0, so a release at 100 asks for a width of about 100 pixels.
    Drag(columns, {{border, 5}, {border + 20, 5}, {100, 5}});
    // The width is stored as a whole number of its own units, so the pixel width can miss the
    // pointer by a little.
    EXPECT_NEAR(Cells().ColumnWidthPixels(0), 100, 3);
    EXPECT_EQ(Cells().ColumnX(1), Cells().ColumnWidthPixels(0)) << "the next column moves over";
    ASSERT_EQ(manager->GetUndoNames().size(), 1u);
    // This also puts the border back where it was, which keeps the coordinate in border valid for
    // the second drag.
    manager->Undo();
    EXPECT_EQ(dialog->Sheet().GetColumnWidth(0), before);
    // Dragged beyond its left edge, a column keeps the narrowest width it can store.
    Drag(columns, {{border, 5}, {-30, 5}});
    EXPECT_EQ(dialog->Sheet().GetColumnWidth(0), 1);
    EXPECT_GE(Cells().ColumnWidthPixels(0), 2);
}

TEST_F(GridHeadersTest, ResizingWithPressedColumnsGivesThemAllTheWidthInOneStep) {
    CButtonArray& columns = Frame().ColumnHeaders();
    // The pressed buttons carry over into the resize: a press on a border does not release them,
    // as a press on a button's middle would.
    Drag(columns, {{ColumnMiddle(1), 5}, {ColumnMiddle(3), 5}});
    // Serves twice: as the width that column 4 must keep, and as the width columns 1 to 3 return
    // to, since the columns start out equal.
    const int untouched = dialog->Sheet().GetColumnWidth(4);
    // Both are read before the drag. The release at left + 120 makes column 3 about 120 pixels
    // wide, and columns 1 and 2 must take that width as well, though the pointer never measured
    // them.
    const int left = Cells().ColumnX(3), border = Border(3);
    Drag(columns, {{border, 5}, {left + 120, 5}});
    for (int c = 1; c <= 3; ++c) EXPECT_NEAR(Cells().ColumnWidthPixels(c), 120, 3) << c;
    EXPECT_EQ(dialog->Sheet().GetColumnWidth(4), untouched);
    ASSERT_EQ(manager->GetUndoNames().size(), 1u) << "one step for the three columns";
    manager->Undo();
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(dialog->Sheet().GetColumnWidth(c), untouched) << c;
}

TEST_F(GridHeadersTest, RowHeightsStayFixedAndLogNothing) {
    const int height = Cells().ContentHeight();
    // The content height adds up the rows, so a change to one of them would show in it.
    Frame().SendMessage(DataGridMessage::kRowHeight, 50, MAKELPARAM(0, 3));
    EXPECT_EQ(Cells().ContentHeight(), height);
    EXPECT_FALSE(manager->CanUndo());
}

TEST_F(GridHeadersTest, ClipboardCommandsGoToTheEditUnderWayAndOtherwiseToTheLook) {
    // The text has two lines, so that the paste into an edit can show that it stops at the first
    // line end.
    QvoClip::SetClipboardText(L"40\r\nsecond line");
    Cells().SetCurrentCell(1, 0);
    // Outside an edit the object look leaves them to the menu's commands.
    for (UINT message : {WM_CUT, WM_COPY, WM_CLEAR, WM_PASTE, WM_UNDO}) EXPECT_EQ(Frame().SendMessage(message), 0) << message;
    // No edit is open, so there is nothing to undo in it. The checks below add that neither the
    // clipboard nor the document was touched.
    EXPECT_EQ(Frame().SendMessage(EM_CANUNDO), 0);
    QvoString text;
    ASSERT_TRUE(GetClipboardDisplayText(&text));
    EXPECT_EQ(text, L"40\r\nsecond line");
    EXPECT_FALSE(manager->CanUndo());

    // Typing opens the edit that the next messages go to: 1 followed by the pasted 40 gives 140.
    Cells().SendMessage(WM_CHAR, L'1', 1);
    Frame().SendMessage(WM_PASTE);
    EXPECT_EQ(Cells().GetEditBuffer(), L"140") << "the first line joins the edit";
    EXPECT_EQ(Frame().SendMessage(EM_CANUNDO), 1);
    // The cut takes the whole buffer with it, leaves the edit open and empty, and replaces the
    // two-line text on the clipboard.
    Frame().SendMessage(WM_CUT);
    EXPECT_EQ(Cells().GetEditBuffer(), L"");
    ASSERT_TRUE(GetClipboardDisplayText(&text));
    EXPECT_EQ(text, L"140");
    Frame().SendMessage(WM_PASTE);
    Frame().SendMessage(WM_UNDO);
    EXPECT_EQ(Cells().GetEditBuffer(), L"") << "back to the text the typing began with";
    Cells().SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
}

TEST_F(GridHeadersTest, TheClipboardKeysOfTheCellsAreAskedOfTheFrame) {
    QvoClip::SetClipboardText(L"7");
    Cells().SendMessage(WM_CHAR, L'2', 1);
    // The cases share one edit and have to run in this order. The buffer starts as 2; Ctrl+V makes
    // it 27, Insert pastes once more to 277, Ctrl+Z goes back to the empty text before the typing,
    // and Delete leaves it empty.
    const struct {
        UINT key;
        bool control;
        const wchar_t* edit;
    } cases[] = {{'V', true, L"27"}, {VK_INSERT, false, L"277"}, {'Z', true, L""}, {VK_DELETE, false, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A sent WM_KEYDOWN does not change the key state, so Ctrl has to be set by hand and let
        // go again before the next case.
        QvoWin32::SetKeyDown(VK_CONTROL, c.control);
        Cells().SendMessage(WM_KEYDOWN, c.key, 1);
        QvoWin32::SetKeyDown(VK_CONTROL, false);
        // Delivers whatever the key posted, since a posted message would not have acted yet when
        // the buffer is read.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        EXPECT_EQ(Cells().GetEditBuffer(), c.edit);
    }
    // An empty buffer is still an open edit, which Escape then has to close.
    EXPECT_TRUE(Cells().IsEditing());
    Cells().SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
}

TEST_F(GridHeadersTest, TheKeysMoveTheCurrentCellOrWithShiftExtendTheSelection) {
    // The last row is the total row, which the keys can reach like the others.
    const int lastRow = dialog->Sheet().RowCount() - 1, lastColumn = dialog->Sheet().ColumnCount() - 1;
    struct Case {
        const char* name;
        UINT key;
        bool shift, control;
        int row, column;                                // the current cell after the key
        int firstRow, firstColumn, lastRow, lastColumn;  // the selection
    };
    // Every case starts at row 2, column 2.
    const Case cases[] = {
        {"down", VK_DOWN, false, false, 3, 2, 3, 2, 3, 2},
        {"shift down", VK_DOWN, true, false, 2, 2, 2, 2, 3, 2},
        {"shift left", VK_LEFT, true, false, 2, 2, 2, 1, 2, 2},
        {"ctrl up", VK_UP, false, true, 0, 2, 0, 2, 0, 2},
        {"ctrl down", VK_DOWN, false, true, lastRow, 2, lastRow, 2, lastRow, 2},
        {"ctrl left", VK_LEFT, false, true, 2, 0, 2, 0, 2, 0},
        {"ctrl right", VK_RIGHT, false, true, 2, lastColumn, 2, lastColumn, 2, lastColumn},
        {"home", VK_HOME, false, false, 2, 0, 2, 0, 2, 0},
        {"end", VK_END, false, false, 2, lastColumn, 2, lastColumn, 2, lastColumn},
        {"ctrl home", VK_HOME, false, true, 0, 0, 0, 0, 0, 0},
        {"ctrl end", VK_END, false, true, lastRow, lastColumn, lastRow, lastColumn, lastRow, lastColumn},
        {"shift ctrl home", VK_HOME, true, true, 2, 2, 0, 0, 2, 2},
        {"tab", VK_TAB, false, false, 2, 3, 2, 3, 2, 3},
        {"shift tab", VK_TAB, true, false, 2, 1, 2, 1, 2, 1},
        // Every row shows: a page reaches the first or the last one.
        {"page down", VK_NEXT, false, false, lastRow, 2, lastRow, 2, lastRow, 2},
        {"page up", VK_PRIOR, false, false, 0, 2, 0, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the current cell and the selection back to one known cell, so no case builds on the
        // one before.
        Cells().SetCurrentCell(2, 2);
        QvoWin32::SetKeyDown(VK_SHIFT, c.shift);
        QvoWin32::SetKeyDown(VK_CONTROL, c.control);
        Cells().SendMessage(WM_KEYDOWN, c.key, 1);
        // Released before the checks, because a failed ASSERT leaves the test at once and would
        // leave the key held down for later tests.
        QvoWin32::SetKeyDown(VK_SHIFT, false);
        QvoWin32::SetKeyDown(VK_CONTROL, false);
        EXPECT_EQ(Cells().GetCurrentRow(), c.row);
        EXPECT_EQ(Cells().GetCurrentColumn(), c.column);
        const std::vector<RleArray2D::Block> blocks = Cells().GetSelection().NonZeroBlocks();
        ASSERT_EQ(blocks.size(), 1u);
        // A Block lists both rows before both columns, unlike Case. For "shift down" it is rows 2
        // to 3, columns 2 to 2, value 1, while the current cell stays at 2, 2.
        EXPECT_EQ(blocks[0], (RleArray2D::Block{std::uint32_t(c.firstRow), std::uint32_t(c.lastRow),
                                                std::uint32_t(c.firstColumn), std::uint32_t(c.lastColumn), 1}));
    }
}

TEST_F(GridHeadersTest, EnterWalksTheSelectionDownEachColumnThenRightAndRoundWithoutChangingIt) {
    Cells().SetCurrentCell(1, 1);
    // Two shifted arrows from 1, 1 stretch the selection to rows 1 to 2 and columns 1 to 2, with
    // the current cell still at its start.
    QvoWin32::SetKeyDown(VK_SHIFT, true);
    Cells().SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    Cells().SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    QvoWin32::SetKeyDown(VK_SHIFT, false);
    // A copy, to hold against the live selection after each Enter.
    const RleArray2D selection = Cells().GetSelection();
    // Down to the end of column 1, on to the top of column 2, down again, and from the last cell
    // back to the first.
    const std::pair<int, int> walk[] = {{2, 1}, {1, 2}, {2, 2}, {1, 1}};
    for (const auto& [row, column] : walk) {
        Cells().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
        EXPECT_EQ(Cells().GetCurrentRow(), row);
        EXPECT_EQ(Cells().GetCurrentColumn(), column);
        EXPECT_EQ(Cells().GetSelection(), selection);
    }
    // Typed into a cell of the block, the value goes there and Enter walks on.
    Cells().SendMessage(WM_CHAR, L'9', 1);
    Cells().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(dialog->Sheet().EditText(1, 1), L"9");
    EXPECT_EQ(Cells().GetCurrentRow(), 2);
}

// A look of many rows and three columns, with nothing in the cells.
class ManyRowsLook final : public CDataLook {
public:
    int GetColumnCount() override { return 3; }
    // More than 65535, so a row number or a scroll position cut to 16 bits would give itself away.
    int GetRowCount() override { return 70000; }
    QvoString GetColumnTitle(int column) override { return QvoString::Format(L"C%d", column); }
    QvoString GetRowTitle(int row) override { return QvoString::Format(L"%d", row + 1); }
    QvoString GetCellName(int row, int column) override { return GetRowTitle(row) + GetColumnTitle(column); }
    SheetCellText GetDisplayText(int, int) override { return {}; }
    QvoString GetEditText(int, int) override { return {}; }
    bool IsEditable(int, int) override { return true; }
    // Claims success without keeping anything.
    bool StoreText(int, int, const QvoString&) override { return true; }
    void OnCurrentRowChanged(int) override {}
    int GetColumnWidth(int) override { return 16; }
    bool SetColumnWidth(int, int) override { return false; }
};

TEST(GridHeadersManyRows, RowsPastTheSixtyFiveThousandthAreSelectedThemselves) {
    // The look is declared before the frame that refers to it, so it is destroyed after it.
    ManyRowsLook look;
    CDataManWnd frame(look);
    ASSERT_TRUE(frame.CreateEx(0, kAfxWndClass, L"grid", 0, 0, 0, 300, 200, nullptr, 0));
    CDataArray& cells = frame.Cells();
    cells.ScrollTo(0, cells.RowY(66000));
    CButtonArray& rows = frame.RowHeaders();
    // RowY gives the same value after scrolling, so it counts from the top of the content; the
    // header strip must have followed the cells to it.
    ASSERT_EQ(rows.GetOffset(), cells.RowY(66000));
    // Mouse positions count from the top of the visible strip: y falls into row 66000 and one row
    // height more into 66001. Cut to 16 bits, 66000 would come out as 464.
    const int y = CDataArray::RowHeight() / 2;
    rows.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, y));
    rows.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, y + CDataArray::RowHeight()));
    rows.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, y + CDataArray::RowHeight()));
    EXPECT_EQ(cells.GetCurrentRow(), 66000);
    const std::vector<RleArray2D::Block> blocks = cells.GetSelection().NonZeroBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], (RleArray2D::Block{66000, 66001, 0, 2, 1}));
    frame.DestroyWindow();
}

}  // namespace
