/*
 * Checks the object data grid at three levels: the layout functions, a live frame window with its
 * cells, headers and scroll bars, and the menu commands of the dialog around it. The layout tests
 * need no window. The others build the sheet from the objects on the active layer, create the
 * frame, and then drive it with window messages, a clock advanced by hand and queued answers in
 * place of a user's choices. Scrolling and typing pass between frame and cells, so a message sent
 * to one is often checked on the other.
 */
#include <gtest/gtest.h>

#include "Framework/Answers.h"
#include "MFC/Menu.h"
#include "SheetTestFixture.h"
#include "Utilities/CallJournal.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "WindowSkin/WindowPainter.h"
#include "Win32/Timers.h"
#include "objectmanager/DataGrid/GridLayout.h"
#include "objectmanager/DataGrid/ObjectDataManager.h"

namespace {

// Each case starts from a cell area of 160 x 100, and the largest offset is the content less what
// the bars leave of it. A content 150 wide fits in 160, but once the vertical bar is needed only
// 143 remain, so the horizontal bar appears too and scrolls by at most 150 - 143 = 7.
TEST(GridLayout, ScrollBarsShowOnlyWhenTheCellsDoNotFit) {
    struct Case {
        const char* name;
        int width, height, contentWidth, contentHeight;
        bool horizontal, vertical;
        int maxX, maxY;
    };
    // Headers 40 x 20, bars 17, no edit line: the cells get (width - 40) x (height - 20).
    const Case cases[] = {
        {"everything fits", 200, 120, 160, 100, false, false, 0, 0},
        {"too wide", 200, 120, 300, 50, true, false, 140, 0},
        {"too tall", 200, 120, 100, 300, false, true, 0, 200 + 17 - 17},
        // The vertical bar takes 17 pixels, and then the columns no longer fit.
        {"the vertical bar makes the horizontal one needed", 200, 120, 150, 300, true, true, 7, 300 - 83},
        {"the horizontal bar makes the vertical one needed", 200, 120, 300, 90, true, true, 300 - 143, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridLayoutInput in;
        in.client = RECT{0, 0, c.width, c.height};
        in.editLine = false;
        in.headerWidth = 40, in.headerHeight = 20;
        in.contentWidth = c.contentWidth, in.contentHeight = c.contentHeight;
        const GridLayout out = LayOutGrid(in);
        EXPECT_EQ(out.horizontalShown, c.horizontal);
        EXPECT_EQ(out.verticalShown, c.vertical);
        EXPECT_EQ(out.maxScrollX, c.maxX);
        EXPECT_EQ(out.maxScrollY, c.maxY);
        // The bars sit beside and below the cell area, never over it.
        EXPECT_EQ(out.cellArea.right, c.vertical ? c.width - 17 : c.width);
        EXPECT_EQ(out.cellArea.bottom, c.horizontal ? c.height - 17 : c.height);
        if (c.horizontal) EXPECT_EQ(out.horizontalBar.top, out.cellArea.bottom);
        if (c.vertical) EXPECT_EQ(out.verticalBar.left, out.cellArea.right);
    }
}

TEST(GridLayout, TheEditLineAndNameBoxTakeALineAboveTheCells) {
    GridLayoutInput in;
    in.client = RECT{0, 0, 300, 200};
    in.charWidth = 8, in.textHeight = 16;
    const GridLayout out = LayOutGrid(in);
    // The name box runs from 2 to 74 and the edit line starts at 73, so the two share one column
    // of pixels. The edit line ends at 298, 2 short of the client's right edge.
    EXPECT_EQ(out.nameBox.left, 2);
    EXPECT_EQ(out.nameBox.right - out.nameBox.left, 72);
    EXPECT_EQ(out.editLine.left, 73);
    EXPECT_EQ(out.editLine.right, 73 + 300 - 2 - 72 - 1);
    EXPECT_EQ(out.editLine.bottom - out.editLine.top, 24);
    EXPECT_EQ(out.corner.top, 28);
    EXPECT_EQ(out.columnHeaders.top, 28);
}

// The margin is 10 pixels wide, and a point exactly on it, such as (10, 10), does not scroll.
// Directions 1 to 4 are left, right, up and down. Left and right are decided first: (-30, 200) is
// both left of the client and below it, and gives 1.
TEST(GridLayout, AutoScrollDirectionsAreOutsideTheMargin) {
    const RECT client{0, 0, 200, 100};
    const struct {
        POINT point;
        int direction;
    } cases[] = {{{100, 50}, 0}, {{5, 50}, 1}, {{195, 50}, 2}, {{100, 5}, 3}, {{100, 95}, 4},
                 {{-30, 200}, 1}, {{10, 10}, 0}, {{300, -5}, 2}};
    for (const auto& c : cases) EXPECT_EQ(AutoScrollDirection(client, c.point), c.direction) << c.point.x << "," << c.point.y;
    // A grid narrower than 40 pixels keeps a quarter of its width.
    EXPECT_EQ(AutoScrollDirection(RECT{0, 0, 20, 100}, POINT{6, 50}), 0);
    // A quarter of 20 is 5, so 6 is still inside and 4 is not.
    EXPECT_EQ(AutoScrollDirection(RECT{0, 0, 20, 100}, POINT{4, 50}), 1);
}

class GridFrameTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // Enough objects for rows beyond a small frame.
        for (int i = 0; i < 8; ++i) Add(OBJ_RECTANGLE);
        // The sheet is filled before the window is created, so the frame has its rows from the
        // start. A frame of 160 x 140 is too low for all of them, which gives the scrolling tests
        // their vertical bar.
        const std::vector<WNodeHandle> all = model->GetChildren(model->GetActiveLayer());
        dialog = std::make_unique<ObjectDataManagerDialog>(document);
        dialog->RunPostConstruct();
        dialog->Sheet().Build(all);
        ASSERT_TRUE(Frame().CreateEx(0, kAfxWndClass, L"grid", 0, 0, 0, 160, 140, nullptr, 0));
    }
    void TearDown() override {
        // The window is destroyed before the dialog that owns the frame object. Timers still
        // running are then killed, so that none fires in a later test.
        Frame().DestroyWindow();
        dialog.reset();
        QvoWin32::KillAllTimers();
        SheetTest::TearDown();
    }
    CDataManWnd& Frame() { return dialog->Frame(); }
    CDataArray& Cells() { return dialog->Cells(); }
    // Advancing the clock only makes a timer due; the scrolling happens when this loop dispatches
    // its message.
    void Drain() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    // A point of the cell area in its own coordinates.
    void Mouse(UINT message, int x, int y, WPARAM keys = MK_LBUTTON) { Cells().SendMessage(message, keys, MAKELPARAM(x, y)); }
    std::unique_ptr<ObjectDataManagerDialog> dialog;
};

TEST_F(GridFrameTest, TheScrollBarsMoveTheCellsAndFollowThem) {
    ASSERT_TRUE(Frame().Layout().verticalShown);
    const int maxY = Frame().Layout().maxScrollY;
    ASSERT_GT(maxY, 0);
    Frame().SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Cells().GetScrollY(), CDataArray::RowHeight());
    Frame().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Cells().GetScrollY(), maxY);
    Frame().SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Cells().GetScrollY(), maxY) << "never past the last row";
    // The bar is a control of its own, so its position is read from its handle with SB_CTL and not
    // from the frame.
    EXPECT_EQ(GetScrollPos(Frame().GetDlgItemHandle(CDataManWnd::kVerticalBarId), SB_CTL), maxY);
    Frame().SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Cells().GetScrollY(), 0);
    // A frame that shows every cell has no bars and scrolls nowhere.
    Frame().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    // The cells are scrolled to the end at this point, so the 0 expected below shows that the
    // resize itself pulls the offset back.
    const CSize all = Frame().GridSize();
    Frame().MoveWindow(0, 0, all.cx, all.cy);
    EXPECT_FALSE(Frame().Layout().verticalShown);
    EXPECT_FALSE(Frame().Layout().horizontalShown);
    EXPECT_EQ(Cells().GetScrollY(), 0);
}

TEST_F(GridFrameTest, ADragBelowTheCellsScrollsALineEachTickUntilItComesBack) {
    RECT client{};
    Cells().GetClientRect(&client);
    // The button goes down in the top row and the pointer then leaves through the bottom, which is
    // direction 4. From there each period of the clock scrolls by one row, without another mouse
    // message.
    Mouse(WM_LBUTTONDOWN, 40, 5);
    Mouse(WM_MOUSEMOVE, 40, client.bottom + 20);
    EXPECT_EQ(Frame().GetAutoScrollDirection(), 4);
    QvoWin32::FrameworkClock::Advance(CDataManWnd::kAutoScrollPeriodMs);
    Drain();
    EXPECT_EQ(Cells().GetScrollY(), CDataArray::RowHeight());
    EXPECT_EQ(Frame().RowHeaders().GetOffset(), CDataArray::RowHeight()) << "the row headers scroll with the cells";
    QvoWin32::FrameworkClock::Advance(CDataManWnd::kAutoScrollPeriodMs);
    Drain();
    EXPECT_EQ(Cells().GetScrollY(), 2 * CDataArray::RowHeight());
    EXPECT_TRUE(Cells().GetSelection().Lookup(1, 0)) << "the drag selects the block down to the bottom row";
    // Back among the cells the direction is 0, and one more period leaves the offset at two rows.
    Mouse(WM_MOUSEMOVE, 40, 25);
    EXPECT_EQ(Frame().GetAutoScrollDirection(), 0);
    QvoWin32::FrameworkClock::Advance(CDataManWnd::kAutoScrollPeriodMs);
    Drain();
    EXPECT_EQ(Cells().GetScrollY(), 2 * CDataArray::RowHeight());
    Mouse(WM_LBUTTONUP, 40, 25, 0);
}

TEST_F(GridFrameTest, ResizingKeepsAnEditUnderWay) {
    Cells().SetCurrentCell(1, 0);
    // The typed character starts an edit with itself as the text. The resize that follows lays the
    // frame out again and must neither commit nor drop that text.
    Cells().SendMessage(WM_CHAR, L'4', 1);
    Frame().MoveWindow(0, 0, 300, 200);
    EXPECT_TRUE(Cells().IsEditing());
    EXPECT_EQ(Cells().GetEditBuffer(), L"4");
}

TEST_F(GridFrameTest, TheNameBoxAndEditLineShowTheCurrentCell) {
    Cells().SetCurrentCell(1, 0);
    EXPECT_EQ(Frame().GetNameBoxText(), dialog->Sheet().CellName(1, 0));
    Frame().SendMessage(WM_CHAR, L'7', 1);
    EXPECT_EQ(Frame().GetEditLineText(), L"7") << "typed at the frame, the character goes to the cells";
    Cells().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    // Set again so that the check reads the cell just edited, wherever Return has left the current
    // cell.
    Cells().SetCurrentCell(1, 0);
    EXPECT_EQ(Frame().GetEditLineText(), L"7");
}

// The UI engine starts with the first open grid and stops with the last;
// a grid closed and opened again starts it again.
TEST_F(GridFrameTest, TheUIEngineRunsWhileAGridIsOpen) {
    QvoUtils::CallJournal& journal = QvoUtils::CallJournal::Instance();
    // SetUp has already opened the first grid, so its start of the engine stays out of the
    // recording.
    journal.Clear();
    journal.SetRecording(true);
    ASSERT_EQ(CDataManWnd::OpenGridCount(), 1);
    {
        // This grid opens and closes while the first stays open: the count goes from 1 to 2 and
        // back, and the engine is neither started nor stopped. The look is declared first so that
        // it outlives the window using it.
        CObjectDataLook look(dialog->Sheet());
        CDataManWnd second(look);
        ASSERT_TRUE(second.CreateEx(0, kAfxWndClass, L"second", 0, 0, 0, 160, 140, nullptr, 0));
        EXPECT_EQ(CDataManWnd::OpenGridCount(), 2);
        second.DestroyWindow();
    }
    EXPECT_EQ(CDataManWnd::OpenGridCount(), 1);
    Frame().DestroyWindow();
    EXPECT_EQ(CDataManWnd::OpenGridCount(), 0);
    // The count has been down to 0, so this opening is the one that adds UI_Init after the
    // UI_Shutdown. TearDown destroys the new window.
    ASSERT_TRUE(Frame().CreateEx(0, kAfxWndClass, L"grid", 0, 0, 0, 160, 140, nullptr, 0));
    std::vector<std::string> engine = journal.Entries();
    // Keeps only the two engine steps, in the order they were recorded, whatever else is in the
    // journal.
    std::erase_if(engine, [](const std::string& step) { return step != "UI_Init" && step != "UI_Shutdown"; });
    journal.SetRecording(false);
    journal.Clear();
    EXPECT_EQ(engine, (std::vector<std::string>{"UI_Shutdown", "UI_Init"}));
}

TEST_F(GridFrameTest, IsCellSelectedReadsTheGridsSelection) {
    // The arguments are first row, first column, last row and last column: rows 1 to 2 of columns
    // 0 to 1. Below, an index of -1 counts as not selected, even beside a selected row or column.
    Cells().SelectRect(1, 0, 2, 1);
    const struct {
        int row, column;
        bool selected;
    } cases[] = {{1, 0, true}, {2, 1, true}, {0, 0, false}, {3, 1, false}, {-1, 0, false}, {1, -1, false}};
    for (const auto& c : cases) EXPECT_EQ(IsCellSelected(Frame().m_hWnd, c.row, c.column), c.selected) << c.row << "," << c.column;
    EXPECT_FALSE(IsCellSelected(Cells().m_hWnd, 1, 0)) << "the cell area is no grid";
    EXPECT_FALSE(IsCellSelected(nullptr, 1, 0));
}

// What each range repaints: the rows across the cell area, and the headers
// of a range that starts at -1; last indices past the end stop at the grid.
TEST_F(GridFrameTest, InvalidateRangeRepaintsTheRowsAndTheirHeaders) {
    const int rowHeight = CDataArray::RowHeight();
    const int rows = dialog->Sheet().RowCount();
    struct Case {
        const char* name;
        int firstRow, firstColumn, lastRow, lastColumn;
        int top, bottom;  // of the cells' update area, -1: none
        bool rowHeaders, columnHeaders;
    };
    const Case cases[] = {
        {"one cell", 1, 1, 1, 1, rowHeight, 2 * rowHeight, false, false},
        {"whole rows with their headers", 2, -1, 3, CDataManWnd::kToTheEnd, 2 * rowHeight, 4 * rowHeight, true, false},
        {"whole columns with their headers", -1, 0, CDataManWnd::kToTheEnd, 0, 0, rows * rowHeight, false, true},
        {"past the last row", rows + 2, 0, rows + 4, 0, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the three update areas first, as what an earlier case left behind would
        // otherwise count for this one.
        for (CWnd* w : {static_cast<CWnd*>(&Cells()), static_cast<CWnd*>(&Frame().RowHeaders()),
                        static_cast<CWnd*>(&Frame().ColumnHeaders())})
            ::ValidateRect(w->m_hWnd, nullptr);
        Frame().InvalidateRange(c.firstRow, c.firstColumn, c.lastRow, c.lastColumn);
        RECT update{};
        const bool cells = ::GetUpdateRect(Cells().m_hWnd, &update, FALSE);
        EXPECT_EQ(cells, c.top >= 0);
        if (cells) {
            RECT client{};
            Cells().GetClientRect(&client);
            EXPECT_EQ(update.top, c.top);
            // Windows clips the update area to the client area, so a range reaching below the
            // visible rows ends at the client's bottom.
            EXPECT_EQ(update.bottom, std::min<int>(c.bottom, client.bottom));
            EXPECT_EQ(update.left, 0);
            EXPECT_EQ(update.right, client.right);
        }
        EXPECT_EQ(bool(::GetUpdateRect(Frame().RowHeaders().m_hWnd, &update, FALSE)), c.rowHeaders);
        EXPECT_EQ(bool(::GetUpdateRect(Frame().ColumnHeaders().m_hWnd, &update, FALSE)), c.columnHeaders);
    }
}

// Rows and columns are inches on the display: their pixels follow its density.
TEST_F(GridFrameTest, RowsAndColumnsFollowTheDisplayDensity) {
    // The density is a shared setting. The destructor puts the screen's value back after each pass
    // of the loop, and also when a failed assertion leaves the test early.
    struct DensityScope {
        explicit DensityScope(int dpi) { WindowPainter::DisplayDpi() = dpi; }
        ~DensityScope() { WindowPainter::DisplayDpi() = kScreenDpi; }
    };
    const int width = dialog->Sheet().GetColumnWidth(0);
    ASSERT_GT(width, 0);
    // Heights are worked out anew for each density and not scaled from rounded pixels: twice the
    // 19 of 96 dpi would be 38, but 192 dpi gives 37.
    const struct {
        int dpi, rowHeight;
    } cases[] = {{96, 19}, {144, 28}, {192, 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        const DensityScope density(c.dpi);
        EXPECT_EQ(CDataArray::RowHeight(), c.rowHeight);
        EXPECT_EQ(Cells().RowY(3), 3 * c.rowHeight);
        // One unit of column width is 50/1220 inch. A width of 25 at 96 dpi is 25 * 50 * 96 / 1220
        // = 98.4, so 98 pixels.
        EXPECT_EQ(Cells().ColumnWidthPixels(0), int(width * 50.0 * c.dpi / 1220 + 0.5));
    }
    // A width dragged at a high density is stored in inches, not pixels.
    const DensityScope density(192);
    // The way back: 200 / 192 * 1220 gives 1271 units, and 1271 / 50 = 25.4 is stored as the whole
    // number 25.
    ASSERT_TRUE(Cells().SetColumnWidthPixels(0, 0, 200));
    EXPECT_EQ(dialog->Sheet().GetColumnWidth(0), 25);  // 200 px at 192 dpi: 1271 units of 1/1220 inch
}

TEST_F(GridFrameTest, TheFrameKeepsHowTheEditBegan) {
    Cells().SetCurrentCell(1, 0);
    Cells().SendMessage(WM_CHAR, L'4', 1);
    EXPECT_EQ(Frame().SendMessage(DataGridMessage::kGetEditMode, 0, 0), 2) << "typing";
    // Ends the typed edit, so that F2 begins one of its own and the mode can change from 2 to 0.
    Cells().CancelEdit();
    Cells().SendMessage(WM_KEYDOWN, VK_F2, 1);
    ASSERT_TRUE(Cells().IsEditing());
    EXPECT_EQ(Frame().SendMessage(DataGridMessage::kGetEditMode, 0, 0), 0) << "F2";
    // The mode can also be set from outside while an edit is open; the value travels in the first
    // message parameter.
    Frame().SendMessage(DataGridMessage::kSetEditMode, 1, 0);
    EXPECT_EQ(Frame().GetEditMode(), 1);
}

class ObjectDataMenuTest : public GridFrameTest {
protected:
    // Builds a menu for the dialog to update. The %s marks the place of the undo or redo name.
    // Depth n has the identifier kGroupDepth0 + n, and the seven depth items are captioned 0 to 6.
    CMenu Menu() {
        using namespace ObjectDataMenu;
        CMenu menu;
        menu.AppendMenu(MF_STRING, kUndo, L"Undo %s");
        menu.AppendMenu(MF_STRING, kRedo, L"Redo %s");
        for (UINT id : {kPaste, kFormat, kSummarizeGroups, kShowTotal, kIndentMembers, kBoldRows, kItalicReadOnly})
            menu.AppendMenu(MF_STRING, id, L"item");
        for (UINT id = kGroupDepth0; id <= kGroupDepth0 + 6; ++id) menu.AppendMenu(MF_STRING, id, QvoString::Format(L"%u", id - kGroupDepth0));
        return menu;
    }
    // Takes the block from the first row to the last, since a single cell does not count as a
    // column for the format command.
    void SelectColumn(int column) { Cells().SelectRect(0, column, dialog->Sheet().RowCount() - 1, column); }
    // The identifier must be that of an item Menu has added.
    static const CMenu::Item& Item(const CMenu& menu, UINT id) { return *menu.GetItem(id, MF_BYCOMMAND); }
};

TEST_F(ObjectDataMenuTest, ChecksAndGreyedItemsFollowTheGridAndTheHistory) {
    using namespace ObjectDataMenu;
    CMenu menu = Menu();
    dialog->UpdateMenu(menu);
    // With nothing to undo, the %s goes and so does the blank before it.
    EXPECT_EQ(Item(menu, kUndo).text, L"Undo");
    EXPECT_FALSE(Item(menu, kUndo).enabled);
    EXPECT_FALSE(Item(menu, kFormat).enabled) << "one cell is no column";
    EXPECT_FALSE(Item(menu, kBoldRows).enabled) << "depth 0";
    EXPECT_TRUE(Item(menu, kGroupDepth0).checked);

    Cells().SetCurrentCell(0, 0);
    Cells().SendMessage(WM_CHAR, L'5', 1);
    Cells().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    // Grouping to depth 5 moves the check away from depth 0 and makes kBoldRows available, which
    // was greyed at depth 0.
    ASSERT_TRUE(dialog->OnMenuCommand(kGroupDepth0 + 5));
    SelectColumn(0);
    dialog->UpdateMenu(menu);
    EXPECT_TRUE(Item(menu, kUndo).enabled);
    // The first update has already replaced the %s in this same menu, yet the name must still find
    // its place. It is the one at the front of the undo list.
    EXPECT_EQ(Item(menu, kUndo).text, L"Undo " + manager->GetUndoNames().front());
    EXPECT_TRUE(Item(menu, kGroupDepth0 + 5).checked);
    EXPECT_FALSE(Item(menu, kGroupDepth0).checked);
    EXPECT_TRUE(Item(menu, kBoldRows).enabled);
    EXPECT_TRUE(Item(menu, kShowTotal).enabled && Item(menu, kShowTotal).checked) << "Price shows its total";
    EXPECT_TRUE(Item(menu, kSummarizeGroups).enabled && !Item(menu, kSummarizeGroups).checked);
    EXPECT_TRUE(Item(menu, kFormat).enabled);

    // Only the selection changes here, so the differences from the checks above come from the
    // field in column 1.
    SelectColumn(1);
    dialog->UpdateMenu(menu);
    EXPECT_FALSE(Item(menu, kShowTotal).enabled || Item(menu, kShowTotal).checked) << "a text field";
    EXPECT_TRUE(Item(menu, kIndentMembers).enabled);
}

TEST_F(ObjectDataMenuTest, TheFormatCommandChangesTheSelectedFieldsFormatAsOneStep) {
    using namespace ObjectDataMenu;
    Framework::AnswerQueue::Clear();
    const std::uint16_t price = USDFindFieldNameKey(document, L"Price");
    USERDATA field;
    Framework::AnswerQueue::Push({Framework::AnswerKind::Menu, L"0.000"});
    EXPECT_FALSE(dialog->OnMenuCommand(kFormat)) << "no column selected";
    // The failed command showed no menu and so left its answer in the queue. It has to go, because
    // the next call counts as cancelled only when it finds no answer.
    Framework::AnswerQueue::Clear();
    SelectColumn(0);
    EXPECT_FALSE(dialog->OnMenuCommand(kFormat)) << "cancelled";
    EXPECT_FALSE(manager->CanUndo());
    Framework::AnswerQueue::Push({Framework::AnswerKind::Menu, L"0.000"});
    ASSERT_TRUE(dialog->OnMenuCommand(kFormat));
    ASSERT_TRUE(USDGetUserDataFieldInfo(document, price, field));
    EXPECT_EQ(field.GetFormat(), L"0.000");
    // Neither of the two failed calls has left an undo step; the single name belongs to the change
    // just made.
    ASSERT_EQ(manager->GetUndoNames().size(), 1u);
    manager->Undo();
    // Undo changes the document and not the copy in field, so the field is read again before its
    // format is compared.
    ASSERT_TRUE(USDGetUserDataFieldInfo(document, price, field));
    EXPECT_EQ(field.GetFormat(), L"0.00");
}

TEST_F(ObjectDataMenuTest, TheFieldEditorCommandShowsFieldsMadeMeanwhile) {
    const int columns = dialog->Sheet().ColumnCount();
    ObjectDataField size;
    size.name = L"Size";
    // Creates the field past the dialog, through the document. The editor is then cancelled, so
    // the extra column must come from the grid being refreshed after the command and not from the
    // editor's result.
    ASSERT_TRUE(LogObjectDataFieldCreateTransaction(document, size));
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel});
    EXPECT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kFieldEditor));
    EXPECT_EQ(dialog->Sheet().ColumnCount(), columns + 1);
    Framework::AnswerQueue::Clear();
}

TEST_F(ObjectDataMenuTest, TheDialogOpensAtTheGridsSizeNeverBelowItsMinimum) {
    const CSize minimum = ObjectDataManagerDialog::MinimumTrackSize();
    EXPECT_GT(minimum.cx, 0);
    EXPECT_EQ(minimum.cy, 130);
    const CSize size = dialog->InitialSize();
    EXPECT_GE(size.cx, minimum.cx);
    EXPECT_GE(size.cx, Frame().GridSize().cx);
    // The height adds 51 pixels to the grid's and stops at 768: a grid 700 high gives 751, while
    // one 720 high would give 771 and is held at 768.
    EXPECT_EQ(size.cy, std::min(Frame().GridSize().cy + 23 + 20 + 8, 768));
}

}  // namespace
