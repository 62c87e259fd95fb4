/*
 * Runs the object data grid example and checks that the typed values are there when the dialog is
 * opened again and on the printed sheet.
 */
#include <gtest/gtest.h>

#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

TEST(ObjectDataGridLauncher, TypedValuesArePrintedOnTheSheetAndKeptAfterReopening) {
    TempHome home;
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/object-data-grid.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // The last opening is the one wanted: searching from it keeps the cells printed before the
    // dialog was reopened from satisfying the checks below.
    const size_t reopened = output.rfind("[dialog] ObjectDataManager is open");
    ASSERT_NE(reopened, std::string::npos) << output;
    EXPECT_NE(output.find("grid cell 1 1 = 12.5", reopened), std::string::npos) << output;
    EXPECT_NE(output.find("grid cell 2 1 = 7", reopened), std::string::npos) << output;

    const std::string sheet = PdfText(home.Path() + "/sheet.pdf");
    for (const char* expected : {"Price", "12.5", "7", "Total"})
        EXPECT_NE(sheet.find(expected), std::string::npos) << expected << " in:\n" << sheet;
    EXPECT_LT(sheet.find("Price"), sheet.find("12.5")) << "the field names head the table";
}
