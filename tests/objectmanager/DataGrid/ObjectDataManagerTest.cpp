/*
 * Tests the data manager dialog from the cells inwards: typed characters, clicks and menu commands
 * go in, and stored values, the clipboard, the model's selection and painted pixels come out. The
 * fixture creates the cells as a window of their own, without the frame around them. Its sheet
 * lists the ellipse in row 0, the box in row 1 and the total in row 2, with Price as column 0 and
 * Note as column 1, and the tests rely on that order. The last test opens the manager by its
 * public function and watches the docker window meanwhile.
 */
#include <gtest/gtest.h>

#include "Clipboard/QvoClip.h"
#include "../../platform/Win32/GdiCanvas.h"
#include "SheetTestFixture.h"
#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "objectmanager/DataGrid/ObjectDataManager.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"
#include "services/Clipboard/ClipboardProbes.h"

namespace {

class ObjectDataManagerTest : public SheetTest {
protected:
    // The rows run backwards through the list given to Build, so {box, ellipse} puts the ellipse
    // on top. The current cell is set last, once there is a window to receive keys.
    void SetUp() override {
        SheetTest::SetUp();
        dialog = std::make_unique<ObjectDataManagerDialog>(document);
        dialog->RunPostConstruct();
        dialog->Sheet().Build({box, ellipse});
        ASSERT_TRUE(dialog->Cells().CreateEx(0, kAfxWndClass, L"cells", 0, 0, 0, 400, 200, nullptr, 0));
        dialog->Cells().SetCurrentCell(0, 0);
    }
    // The window is destroyed before the dialog that owns the cells, and the clipboard is emptied
    // because copied text would outlast the test.
    void TearDown() override {
        dialog->Cells().DestroyWindow();
        dialog.reset();
        QvoClip::EmptyClipboard();
        SheetTest::TearDown();
    }
    // Sends each character as WM_CHAR and then one key that ends the edit, Enter unless told
    // otherwise. It works on the current cell, and Enter moves that cell down, so two calls in a
    // row fill two rows.
    void Type(const wchar_t* text, UINT end = VK_RETURN) {
        for (const wchar_t* c = text; *c; ++c) dialog->Cells().SendMessage(WM_CHAR, WPARAM(*c), 1);
        dialog->Cells().SendMessage(WM_KEYDOWN, end, 1);
    }
    std::unique_ptr<ObjectDataManagerDialog> dialog;
};

TEST_F(ObjectDataManagerTest, TypingFillsTheCellAndEnterMovesDownOneStepEach) {
    // Starts in row 0, the ellipse; Enter moves to row 1, so the 7 lands in the box.
    Type(L"12.5");
    Type(L"7");
    EXPECT_EQ(Value(ellipse, L"Price"), "12.5");
    EXPECT_EQ(Value(box, L"Price"), "7");
    EXPECT_EQ(dialog->Cells().GetCurrentRow(), 2) << "on the total row";
    Type(L"99");
    // Two values and two steps: the 99 typed on the total row left no trace in the history.
    EXPECT_EQ(manager->GetUndoNames().size(), 2u) << "the total row takes no value";
    dialog->Cells().SetCurrentCell(0, 0);
    for (const wchar_t* c = L"34"; *c; ++c) dialog->Cells().SendMessage(WM_CHAR, WPARAM(*c), 1);
    dialog->Cells().SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(Value(ellipse, L"Price"), "12.5") << "Escape drops the edit";
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{ellipse})) << "the selection follows the current row";
    // F2 opens the edit with the stored 12.5, so the 0 is added behind it. Typing without F2 would
    // have replaced the text.
    dialog->Cells().SendMessage(WM_KEYDOWN, VK_F2, 1);
    Type(L"0");
    EXPECT_EQ(Value(ellipse, L"Price"), "12.50") << "F2 keeps the text to add to";
}

TEST_F(ObjectDataManagerTest, CopyAndPasteGoThroughTheClipboardAndUndoRebuilds) {
    Type(L"12.5");
    dialog->Cells().SetCurrentCell(0, 0);
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kCopy));
    QvoString text;
    ASSERT_TRUE(GetClipboardDisplayText(&text));
    // Even a single cell is written as a full line with its line end, and as the stored 12.5, not
    // the two decimals shown on screen.
    EXPECT_EQ(text, L"12.5\r\n");
    dialog->Cells().SetCurrentCell(1, 0);
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kPaste));
    EXPECT_EQ(Value(box, L"Price"), "12.5");
    // The paste was the last step, so one undo empties the box's cell again, which the refused
    // delete below depends on.
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kUndo));
    EXPECT_EQ(Value(box, L"Price"), "");
    // A delete that finds nothing to clear reports false; on the ellipse's filled cell the same
    // command succeeds.
    EXPECT_FALSE(dialog->OnMenuCommand(ObjectDataMenu::kDelete)) << "the box's cell holds nothing";
    dialog->Cells().SetCurrentCell(0, 0);
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kDelete));
    EXPECT_EQ(Value(ellipse, L"Price"), "");
    EXPECT_FALSE(dialog->OnMenuCommand(33544)) << "a command that does nothing";
}

TEST_F(ObjectDataManagerTest, FieldOptionsNeedOneWholeColumnAndTheDepthMenuRebuilds) {
    EXPECT_FALSE(dialog->OnMenuCommand(ObjectDataMenu::kIndentMembers)) << "one cell is no column";
    // The arguments are first row, first column, last row, last column. The block has to reach
    // down to the total row to count as a whole column.
    dialog->Cells().SelectRect(0, 1, dialog->Sheet().RowCount() - 1, 1);
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kIndentMembers));
    // Read back from the document and not from the sheet, so the flag is known to be stored.
    USERDATA note;
    ASSERT_TRUE(USDGetUserDataFieldInfo(document, USDFindFieldNameKey(document, L"Note"), note));
    EXPECT_TRUE(note.HasFlag(ObjectDataFieldFlags::kIndentMembers));
    EXPECT_FALSE(dialog->OnMenuCommand(ObjectDataMenu::kShowTotal)) << "a text field shows no total";
    // The depth commands have consecutive ids, so the offset from the first is the depth itself.
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kGroupDepth0 + 5));
    EXPECT_EQ(DataGridPrefs::GroupDepth.GetValue(), 5);
}

TEST_F(ObjectDataManagerTest, TheCellAreaShadesTheSelection) {
    CDataArray& cells = dialog->Cells();
    cells.SelectRect(1, 0, 1, 0);
    // The cells are painted straight into an off-screen canvas of the window's own size, with no
    // need to show them.
    const GdiCanvas canvas(400, 200);
    HDC dc = canvas.dc;
    cells.Paint(dc);
    // Near the right edge of the column and 3 pixels below the top of a row, in row 1, which is
    // selected, and in row 2, which is not. The messages count the rows from one.
    const int x = cells.ColumnWidthPixels(0) - 4;
    const int shadedY = CDataArray::RowHeight() + 3, plainY = CDataArray::RowHeight() * 2 + 3;
    EXPECT_NE(GetPixel(dc, x, shadedY), RGB(255, 255, 255)) << "the selected cell of row 2";
    EXPECT_EQ(GetPixel(dc, x, plainY), RGB(255, 255, 255)) << "row 3 is not selected";
}

TEST_F(ObjectDataManagerTest, AThickFrameGoesRoundTheExtendedBlock) {
    CDataArray& cells = dialog->Cells();
    cells.SetCurrentCell(0, 0);
    // A shifted press 5 pixels inside cell 1, 1 extends the block from the current cell 0, 0 to
    // two rows by two columns.
    cells.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(cells.ColumnX(1) + 5, cells.RowY(1) + 5));
    cells.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cells.ColumnX(1) + 5, cells.RowY(1) + 5));
    const GdiCanvas canvas(400, 200);
    HDC dc = canvas.dc;
    cells.Paint(dc);
    // Edges of the block: the right line is probed on its last column of pixels, at right - 1, but
    // the bottom line on the first pixel below it. The inside point lies 5 pixels left of column
    // 1, where a frame drawn round single cells might show.
    const int right = cells.ColumnX(2), bottom = cells.RowY(2), middleX = cells.ColumnX(1), middleY = cells.RowY(1) + 5;
    const struct {
        const char* name;
        int x, y;
        bool black;
    } cases[] = {{"right edge", right - 1, middleY, true},    {"bottom edge", middleX + 5, bottom, true},
                 {"left edge", 0, middleY, true},             {"inside the block", middleX - 5, middleY, false},
                 {"outside, right", right + 3, middleY, false}, {"outside, below", middleX, bottom + 4, false}};
    for (const auto& c : cases) EXPECT_EQ(GetPixel(dc, c.x, c.y) == RGB(0, 0, 0), c.black) << c.name;
}

TEST_F(ObjectDataManagerTest, BoldRowsPaintInTheBoldFont) {
    Store(box, L"Note", L"WWWW");
    // The text was stored behind the sheet's back; choosing a depth rebuilds the rows, so that the
    // search below can find it.
    ASSERT_TRUE(dialog->OnMenuCommand(ObjectDataMenu::kGroupDepth0 + 1));
    const ObjectDataSheet& grid = dialog->Sheet();
    // The place is searched for by its text, and stays -1 when no cell shows it, which the ASSERT
    // catches before it is used as an index.
    int row = -1, column = -1;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (grid.DisplayText(r, c).text == L"WWWW") row = r, column = c;
    ASSERT_GE(row, 0);
    CDataArray& cells = dialog->Cells();
    // The dark pixels of the box's Note cell.
    auto ink = [&] {
        const GdiCanvas canvas(400, 200);
        HDC dc = canvas.dc;
        // Keeps the current cell, and the frame drawn for it, away from the cell being measured,
        // so both counts hold just the text.
        cells.SetCurrentCell(0, 0);
        cells.Paint(dc);
        int dark = 0;
        const int left = cells.ColumnX(column) + 2, top = cells.RowY(row) + 2;
        // The margins leave grid lines out of the count, so the two runs differ by the weight of
        // the letters.
        for (int y = top; y < top + CDataArray::RowHeight() - 4; ++y)
            for (int x = left; x < left + cells.ColumnWidthPixels(column) - 4; ++x) dark += GetPixel(dc, x, y) < RGB(100, 100, 100);
        return dark;
    };
    // The setting is shared by the whole program, so it is put back to false after the second
    // count.
    DataGridPrefs::BoldRows.SetValue(false);
    const int plain = ink();
    DataGridPrefs::BoldRows.SetValue(true);
    const int bold = ink();
    DataGridPrefs::BoldRows.SetValue(false);
    EXPECT_GT(plain, 0);
    // Asks for more than a fifth of extra ink: if the plain text had 100 dark pixels, the bold one
    // would need at least 121.
    EXPECT_GT(bold, plain + plain / 5);
}

TEST_F(ObjectDataManagerTest, ClicksMakeACellCurrentAndShiftSelectsTheBlockFromIt) {
    CDataArray& cells = dialog->Cells();
    // Five pixels into column 1, as column 0 starts at x 0.
    const int noteX = cells.ColumnWidthPixels(0) + 5;
    auto click = [&](int x, int y, WPARAM keys = MK_LBUTTON) {
        cells.SendMessage(WM_LBUTTONDOWN, keys, MAKELPARAM(x, y));
        cells.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    };
    click(noteX, CDataArray::RowHeight() + 5);
    EXPECT_EQ(cells.GetCurrentRow(), 1);
    EXPECT_EQ(cells.GetCurrentColumn(), 1);
    cells.SetCurrentCell(0, 0);
    click(noteX, CDataArray::RowHeight() + 5, MK_LBUTTON | MK_SHIFT);
    // Both corners of the block are in and the row below it is out, so the click extended from 0,
    // 0 and no further than row 1.
    EXPECT_TRUE(cells.GetSelection().Lookup(1, 1));
    EXPECT_TRUE(cells.GetSelection().Lookup(0, 0));
    EXPECT_FALSE(cells.GetSelection().Lookup(2, 0));
    EXPECT_EQ(cells.GetCurrentRow(), 0) << "the current cell stays where the block began";
    // Past the last row and column the click takes the last cell.
    click(2000, 2000);
    EXPECT_EQ(cells.GetCurrentRow(), dialog->Sheet().RowCount() - 1);
    EXPECT_EQ(cells.GetCurrentColumn(), dialog->Sheet().ColumnCount() - 1);
}

// Counts the refresh messages and notes whether it was disabled meanwhile.
class DockerWindow : public CWnd {
public:
    int refreshes = 0;
    bool disabledOnFirst = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The tests in the condition run from left to right, so the counter goes up just for this
        // message with wParam 1, and the enabled state is noted at the first one alone. The
        // message is passed on in either case.
        if (message == 0xB094 && wParam == 1 && ++refreshes == 1) disabledOnFirst = !IsWindowEnabled();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Uses the plain sheet fixture, because the function under test makes its own dialog.
TEST_F(SheetTest, OpeningTheManagerDisablesTheDockerWhileItRunsAndKeepsTheSelection) {
    DockerWindow docker;
    ASSERT_TRUE(docker.CreateEx(0, kAfxWndClass, L"docker", 0, 0, 0, 50, 50, nullptr, 0));
    // Tells the manager which window to disable and refresh. It is taken back with nullptr further
    // down, before the docker is destroyed, so that no dead handle stays recorded.
    RecordObjectDataDockerWindow(docker.m_hWnd);
    model->ReplaceSelection({box, ellipse});
    OpenObjectDataManager(view);  // no script: the dialog closes at once
    RecordObjectDataDockerWindow(nullptr);
    // One refresh comes while the docker is disabled and a second follows; by the time the call
    // returns, the docker must be enabled again.
    EXPECT_EQ(docker.refreshes, 2);
    EXPECT_TRUE(docker.disabledOnFirst);
    EXPECT_TRUE(docker.IsWindowEnabled());
    EXPECT_EQ(model->GetSelectionCount(), 2);
    docker.DestroyWindow();
}

}  // namespace
