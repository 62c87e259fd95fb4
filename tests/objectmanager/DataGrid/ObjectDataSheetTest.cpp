/*
 * Tests the sheet behind the grid without any window: how it turns objects into rows, stores and
 * totals values, and reads and writes tab-separated text. Values go in by the sheet or by the
 * fixture's Store and are read back from the document with Value, so both sides are checked. Steps
 * are counted in the undo history, where one user action has to leave one entry.
 */
#include <gtest/gtest.h>

#include "SheetTestFixture.h"

namespace {

class ObjectDataSheetTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // Made anew over the document that the base SetUp prepared, then filled with two objects:
        // the ellipse becomes row 0, the box row 1 and the total row 2.
        sheet = ObjectDataSheet(document);
        sheet.Build({box, ellipse});
    }
    // Builds a selection from two corners, both included. Toggling in an empty array switches the
    // cells on, so Cells(1, 0, 1, 1) is two cells of row 1.
    RleArray2D Cells(std::uint32_t r0, std::uint32_t c0, std::uint32_t r1, std::uint32_t c1) {
        RleArray2D cells;
        cells.ToggleRect(r0, c0, r1, c1);
        return cells;
    }
};

TEST_F(ObjectDataSheetTest, RowsAreTheSelectionBackwardsThenTheTotalRow) {
    ASSERT_EQ(sheet.RowCount(), 3);
    EXPECT_EQ(sheet.Rows()[0].object, ellipse);
    EXPECT_EQ(sheet.Rows()[1].object, box);
    EXPECT_TRUE(sheet.IsTotalRow(2));
    EXPECT_EQ(sheet.RowTitle(1), L"2");
    EXPECT_NE(sheet.RowTitle(2), L"");
    // Names and titles count rows from one, while the calls count from zero.
    EXPECT_EQ(sheet.CellName(0, Column(L"Price")), L"1: Price");
    EXPECT_FALSE(sheet.IsEditable(2, Column(L"Price")));
}

TEST_F(ObjectDataSheetTest, GroupMembersAreListedToTheGroupDepth) {
    const WNodeHandle group = Add(OBJ_GROUP);
    Add(OBJ_RECTANGLE, group);
    Add(OBJ_RECTANGLE, group);
    sheet.Build({box, group});
    EXPECT_EQ(sheet.RowCount(), 3) << "depth 0: two objects and the total";
    DataGridPrefs::GroupDepth.SetValue(1);
    // The depth takes effect when the rows are built, so Build runs again. The five rows are the
    // group, its two members at level 1, the box and the total.
    sheet.Build({box, group});
    ASSERT_EQ(sheet.RowCount(), 5);
    EXPECT_EQ(sheet.Rows()[0].object, group);
    EXPECT_EQ(sheet.Rows()[1].level, 1);
    EXPECT_EQ(sheet.Rows()[3].object, box);
}

TEST_F(ObjectDataSheetTest, TypedValuesAreOneStepEachAndTheTotalSumsThem) {
    const int price = Column(L"Price");
    ASSERT_TRUE(sheet.StoreText(0, price, L"12.5"));
    ASSERT_TRUE(sheet.StoreText(1, price, L"7"));
    EXPECT_EQ(Value(ellipse, L"Price"), "12.5");
    // A price is shown with two decimals while the document keeps the text as typed, "7".
    EXPECT_EQ(sheet.DisplayText(1, price).text, L"7.00");
    // The sum is 12.5 + 7 = 19.5: two decimals for display, six as edit text.
    EXPECT_EQ(sheet.DisplayText(2, price).text, L"19.50");
    EXPECT_EQ(sheet.EditText(2, price), L"19.500000");
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    // Takes back the last store alone, which was the box's 7.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Value(box, L"Price"), "");
    // 300 characters are cut to the longest allowed value and still count as stored.
    ASSERT_TRUE(sheet.StoreText(0, Column(L"Note"), QvoString(300, L'x')));
    EXPECT_EQ(Value(ellipse, L"Note").size(), ObjectDataSheet::kLongestTypedValue);
}

TEST_F(ObjectDataSheetTest, CopyWritesTabsAndLineEndsAndQuotesCellsThatHoldThem) {
    Store(ellipse, L"Price", L"12.5");
    Store(box, L"Price", L"7");
    Store(ellipse, L"Note", L"two\tparts");
    Store(box, L"Note", L"say \"hi\"\nthere");
    // Covers three rows and two columns. The total row is copied as shown, with an empty Note cell
    // after its tab. A cell holding a tab, quote or line end is put in quotes, and the quotes
    // inside it are doubled.
    EXPECT_EQ(sheet.CopyText(Cells(0, 0, 2, 1)).ToUtf8(),
              "12.5\t\"two\tparts\"\r\n7\t\"say \"\"hi\"\"\nthere\"\r\n19.50\t\r\n");
}

TEST(TabSeparatedText, ParsesLinesCellsAndQuotes) {
    struct Case {
        const wchar_t* text;
        std::vector<std::vector<QvoString>> lines;
    } cases[] = {
        {L"a\tb\r\nc\td\r\n", {{L"a", L"b"}, {L"c", L"d"}}},
        {L"a\tb\nc", {{L"a", L"b"}, {L"c"}}},
        {L"a\t\tb", {{L"a", L"", L"b"}}},
        {L"\"x\ty\"\t\"q\"\"\"\n", {{L"x\ty", L"q\""}}},
        {L"\"one\r\ntwo\"", {{L"one\r\ntwo"}}},
        {L"", {}},
    };
    // A line end after the last line adds no empty line, two tabs in a row give an empty cell
    // between them, quoted line ends stay inside their cell, and empty text gives no lines at all.
    for (const Case& c : cases) EXPECT_EQ(ParseTabSeparated(c.text), c.lines) << QvoString(c.text).ToUtf8();
    // The round trip: what the quoting writes, the parser must read back as one line with one
    // unchanged cell.
    for (const wchar_t* value : {L"plain", L"tab\there", L"\"quoted\"", L"line\r\nend"})
        EXPECT_EQ(ParseTabSeparated(QuoteTabSeparatedCell(value)), (std::vector<std::vector<QvoString>>{{value}}));
}

TEST_F(ObjectDataSheetTest, PasteFillsTheBlockFromTheCellAsOneStepCutAtTheLastRowAndField) {
    const int price = Column(L"Price"), note = Column(L"Note");
    // Three lines of up to three cells meet two rows and two fields: "extra" falls off the right
    // side, the line with 9 falls on the total row, and "abc" is refused as a price while its
    // neighbour "second" is still stored.
    ASSERT_TRUE(sheet.PasteText(L"12.5\tfirst\textra\nabc\tsecond\n9\tthird\n", 0, price));
    EXPECT_EQ(Value(ellipse, L"Price"), "12.5");
    EXPECT_EQ(Value(ellipse, L"Note"), "first");
    EXPECT_EQ(Value(box, L"Price"), "") << "no number: the value stays as it was";
    EXPECT_EQ(Value(box, L"Note"), "second");
    EXPECT_EQ(manager->GetUndoNames().size(), 1u) << "the third line falls on the total row";
    ASSERT_TRUE(sheet.PasteText(L"\tkept\n", 0, price));
    EXPECT_EQ(Value(ellipse, L"Price"), "") << "an empty cell clears its value and the line goes on";
    EXPECT_EQ(Value(ellipse, L"Note"), "kept");
    // Two pastes were two steps, so two undos lead back to the empty start.
    ASSERT_TRUE(TRAUndo(document));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Value(ellipse, L"Note"), "");
    EXPECT_FALSE(sheet.PasteText(L"1", 2, note)) << "the total row takes nothing";
}

TEST_F(ObjectDataSheetTest, ClearEmptiesTheSelectedValuesAsOneStep) {
    Store(ellipse, L"Price", L"1");
    Store(box, L"Price", L"2");
    // Covers the box's row alone, whose Note is already empty; one filled cell is enough for
    // success.
    ASSERT_TRUE(sheet.ClearCells(Cells(1, 0, 1, 1)));
    EXPECT_EQ(Value(ellipse, L"Price"), "1");
    EXPECT_EQ(Value(box, L"Price"), "");
    EXPECT_FALSE(sheet.ClearCells(Cells(1, 0, 1, 1))) << "nothing left to clear";
    // The two Store calls and the refused clear are not in the history, just the clear that
    // changed something.
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

TEST_F(ObjectDataSheetTest, ColumnWidthsDefaultTo16AndChangeAsUndoableSteps) {
    const int price = Column(L"Price");
    EXPECT_EQ(sheet.GetColumnWidth(price), 16);
    // 400 is above the widest value a column can store, so it is cut to 255 and the call still
    // succeeds.
    ASSERT_TRUE(sheet.SetColumnWidth(price, 400));
    EXPECT_EQ(sheet.GetColumnWidth(price), 255);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(sheet.GetColumnWidth(price), 16);
}

}  // namespace
