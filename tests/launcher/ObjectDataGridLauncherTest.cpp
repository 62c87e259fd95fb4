#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

std::string PdfText(const std::string& pdf) {
    std::string text;
    FILE* pipe = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

}  // namespace

TEST(ObjectDataGridLauncher, TypedValuesArePrintedOnTheSheetAndKeptAfterReopening) {
    TempHome home;
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/object-data-grid.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const size_t reopened = output.rfind("[dialog] ObjectDataManager is open");
    ASSERT_NE(reopened, std::string::npos) << output;
    EXPECT_NE(output.find("grid cell 1 1 = 12.5", reopened), std::string::npos) << output;
    EXPECT_NE(output.find("grid cell 2 1 = 7", reopened), std::string::npos) << output;

    const std::string sheet = PdfText(home.Path() + "/sheet.pdf");
    for (const char* expected : {"Price", "12.5", "7", "Total"})
        EXPECT_NE(sheet.find(expected), std::string::npos) << expected << " in:\n" << sheet;
    EXPECT_LT(sheet.find("Price"), sheet.find("12.5")) << "the field names head the table";
}
