// examples/object-data.qzs through the launcher: "Price" is defined in the
// field editor, priced in the docker and each step undone in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

TEST(ObjectDataLauncherTest, AFieldIsDefinedPricedAndEachStepUndone) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/object-data.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // The docker's rows after each step, without their identifiers.
    std::vector<std::string> rows;
    const std::regex row("ObjectDataListItems = (.*)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back(std::regex_replace((*it)[1].str(), std::regex(" guid=\"[^\"]*\""), ""));
    const std::string priced = "colName=\"Price\" colValue=\"12.5\"", unpriced = "colName=\"Price\" colValue=\"\"";
    ASSERT_EQ(rows.size(), 4u) << output;
    EXPECT_NE(rows[0].find(unpriced), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(priced), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(unpriced), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3], "<container/>");
    EXPECT_NE(output.find("CheckedObjectDataList = <checked><itemData text=\"Price\""), std::string::npos) << output;
}
