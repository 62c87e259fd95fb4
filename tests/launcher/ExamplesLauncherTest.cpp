// Every console script in examples/ runs as its first line says, from a
// folder that holds the examples as the top folder of a checkout does:
// status 0 and no error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRunPrefix = "# Run from the top folder: qzcore ";

TEST(ExamplesLauncherTest, EveryExampleRunsAsItsFirstLineSays) {
    const fs::path examples = fs::path(QZ_SOURCE_DIR) / "examples";
    int run = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".qzs") continue;
        const std::string name = entry.path().filename().string();
        std::ifstream file(entry.path());
        std::string first;
        std::getline(file, first);
        ASSERT_EQ(first.rfind(kRunPrefix, 0), 0u) << name << " starts with how to run it";
        TempHome home;
        fs::create_directory_symlink(examples, fs::path(home.Path()) / "examples");
        int exitCode = -1;
        const std::string output = RunLauncherIn(home.Path(), first.substr(std::string(kRunPrefix).size()), &exitCode);
        EXPECT_EQ(exitCode, 0) << name << "\n" << output;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            EXPECT_NE(line.rfind("qzcore:", 0), 0u) << name << ": " << line;
        ++run;
    }
    EXPECT_GE(run, 6);
}

}  // namespace
