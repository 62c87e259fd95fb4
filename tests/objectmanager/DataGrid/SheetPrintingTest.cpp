/*
 * Renders an object data sheet to a PDF and reads the page back as text with pdftotext, so the
 * checks see what a reader of the page would. Cells are first collected from the sheet, either
 * whole or by a selection, and then passed to Print. Two further tests cover the width limit of a
 * single text run and the margin limits of the page setup.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "Binding/DataSourceAccess.h"
#include "SheetTestFixture.h"
#include "objectmanager/DataGrid/SheetPrinting.h"
#include "objectmanager/DataGrid/UserDataPageSetupDS.h"
#include "platform/Utilities/TempHome.h"

namespace {

class SheetPrinting : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The base fixture leaves the sheet without a document, so it is bound here before Build.
        sheet = ObjectDataSheet(document);
        Store(ellipse, L"Price", L"12.5");
        Store(box, L"Price", L"7");
        // The box is passed first, yet the selection test finds its price in row 1, so the
        // argument order is not the row order.
        sheet.Build({box, ellipse});
        settings.left = -300000;
        settings.top = 500000;
    }
    // The page's text, as pdftotext reads it.
    std::string Print(const CollectedCells& cells, bool cancelAfterHeader = false) {
        PrintSettingsRecord record;
        record.file = QvoString::FromUtf8(home.Path() + "/sheet.pdf");
        // EXPECT is used because ASSERT cannot return from a function that yields a string. The
        // cancel flag is set before rendering starts, which shows how far a cancelled print still
        // gets.
        EXPECT_TRUE(WriteRenderedPage(record, 8.5 * 254000, 11 * 254000, [&](PrintPageContext& context) {
            context.cancelled = cancelAfterHeader;
            RenderObjectDataSheet(context, sheet, cells, settings);
        }));
        std::string text;
        // If the tool cannot run, the text stays empty and the searches for expected words fail.
        FILE* pipe = ::popen(("pdftotext -layout '" + home.Path() + "/sheet.pdf' - 2>/dev/null").c_str(), "r");
        char buffer[4096];
        for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        if (pipe) ::pclose(pipe);
        return text;
    }
    TempHome home;
    SheetPrintSettings settings;
};

TEST_F(SheetPrinting, AllCellsPrintUnderTheFieldNamesWithRowLabelsAndTheTotal) {
    CollectedCells cells;
    ASSERT_TRUE(sheet.CollectAllCells(cells));
    const std::string text = Print(cells);
    // The total is 12.5 + 7, shown with the field's two decimals as 19.50.
    for (const char* expected : {"Price", "Note", "1", "2", "12.50", "7.00", "19.50"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    EXPECT_LT(text.find("Price"), text.find("12.50"));
}

TEST_F(SheetPrinting, ASelectionNumbersItsRowsFromOneAndACancelStopsAfterTheHeader) {
    RleArray2D selection;
    selection.ToggleRect(1, 0, 1, 0);  // the box's price only
    CollectedCells cells;
    ASSERT_TRUE(sheet.CollectSelectedCells(selection, cells));
    ASSERT_EQ(cells.rows.size(), 1u);
    std::string text = Print(cells);
    EXPECT_NE(text.find("7.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("12.50"), std::string::npos) << text;
    EXPECT_EQ(text.find("Note"), std::string::npos) << "only the selected column";
    EXPECT_NE(text.find("1"), std::string::npos);
    // Sheet row 1 would be labelled 2 if the sheet's own numbering were kept. Neither 7.00 nor the
    // label 1 contains a 2, so the search is unambiguous.
    EXPECT_EQ(text.find("2"), std::string::npos) << "the row prints as row 1";
    text = Print(cells, true);
    EXPECT_NE(text.find("Price"), std::string::npos);
    EXPECT_EQ(text.find("7.00"), std::string::npos) << text;
}

TEST_F(SheetPrinting, ATextRunIsCutToItsWidth) {
    PrintSettingsRecord record;
    record.file = QvoString::FromUtf8(home.Path() + "/run.pdf");
    // Each flag starts as the opposite of its expected result, so a callback that never ran would
    // fail the test.
    bool wide = false, narrow = true, empty = true;
    ASSERT_TRUE(WriteRenderedPage(record, 254000, 254000, [&](PrintPageContext& context) {
        wide = DrawTextRun(context.cairo, L"abcdef", false, false, SheetMetrics::kTextSize, 0, 0, 254000);
        narrow = DrawTextRun(context.cairo, L"abcdef", false, false, SheetMetrics::kTextSize, 0, 0, 10);
        empty = DrawTextRun(context.cairo, L"", false, false, SheetMetrics::kTextSize, 0, 0, 254000);
    }));
    EXPECT_TRUE(wide);
    EXPECT_FALSE(narrow) << "not even one character fits";
    EXPECT_FALSE(empty);
}

TEST_F(SheetPrinting, ThePageSetupKeepsMarginsWithinZeroToEightInches) {
    WUserDataPageSetupDS setup;
    setup.RunPostConstruct();
    setup.Load();
    // Out-of-range input is accepted and clamped, not refused: 5000000 becomes 8 * 254000 =
    // 2032000, -3 becomes 0, and 127000 is kept.
    for (const auto& [put, read] : std::initializer_list<std::pair<const wchar_t*, const char*>>{
             {L"5000000", "2032000"}, {L"-3", "0"}, {L"127000", "127000"}}) {
        ASSERT_TRUE(Binding::SetProperty(setup, L"LeftMargin", put).ok);
        EXPECT_EQ(Binding::GetProperty(setup, L"LeftMargin").value.ToUtf8(), read);
    }
    EXPECT_EQ(Binding::GetProperty(setup, L"MarginMax").value.ToUtf8(), "2032000");
    EXPECT_EQ(Binding::GetProperty(setup, L"MarginMin").value.ToUtf8(), "0");
    EXPECT_FALSE(setup.GetUnits().items.empty());
    ASSERT_TRUE(Binding::InvokeCommand(setup, L"OnOK").ok);
    EXPECT_TRUE(setup.IsAccepted());
}

}  // namespace
