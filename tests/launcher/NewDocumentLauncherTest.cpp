/*
 * Runs the launcher on short scripts in a temporary home and checks how a new document is made
 * from a good destinations file and from a damaged one. Each test writes its files under the
 * home's config folder, runs a script that answers the dialog, then compares the output and the
 * destinations file left behind. Files stay in the home between the runs of one test, so a first
 * run can prepare the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class NewDocumentLauncherTest : public ::testing::Test {
protected:
    std::string Run(const std::string& script, int* exitCode = nullptr) {
        const std::string path = home.Path() + "/script.qzs";
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the launcher starts.
        std::ofstream(path) << script;
        return RunLauncherIn(home.Path(), "--script '" + path + "' --strict", exitCode);
    }

    TempHome home;
};

// The dialog starts on the preset chosen last when the default preset is not
// wanted at launch; OK creates the document from it and records the choice.
TEST_F(NewDocumentLauncherTest, ANewDocumentIsMadeFromThePresetOfTheDestinationsFile) {
    int exitCode = -1;
    Run("", &exitCode);  // the first run makes the preferences file
    ASSERT_EQ(exitCode, 0);
    const std::string ini = home.Path() + "/config/Workspaces/Default/Preferences.ini";
    std::string text = ReadFile(ini);
    const std::string on = "UseDefaultPresetOnLaunch=1";
    if (auto at = text.find(on); at != std::string::npos)
        text.replace(at, on.size(), "UseDefaultPresetOnLaunch=0");
    else
        text += "\n[New Documents Settings Dialog]\nUseDefaultPresetOnLaunch=0\n";
    std::ofstream(ini) << text;

    const std::string destinations = home.Path() + "/config/DocDestinations.xml";
    std::ofstream(destinations) << R"(<?xml version="1.0"?>
<content>
  <destinations>
    <destination id="-1" guid="poster-'a3'" name="Poster 'A3'" width="2970000" height="4200000" unit="2"
                 colorMode="RGB" dpi="150" numberOfPages="2"/>
  </destinations>
  <last guid="poster-'a3'"/>
</content>
)";
    const std::string output = Run(
        "answer ok\nAppDS New\nAppDS get DocumentAvailable\n"
        "WNewDocumentDataSource get Width\nWNewDocumentDataSource get Height\n"
        "WNewDocumentDataSource get RealResolution\n",
        &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    // The whole output is compared, so an extra line fails too. The resolution follows from the
    // preset's 150 dpi: 150 / 0.0254 is 5905.512 dots per metre, printed a thousand times larger
    // and rounded.
    EXPECT_EQ(output,
              "[dialog] NewDocumentDialog -> OK\nAppDS.DocumentAvailable = 1\n"
              "WNewDocumentDataSource.Width = 2970000\nWNewDocumentDataSource.Height = 4200000\n"
              "WNewDocumentDataSource.RealResolution = 5905512\n");
    const std::string saved = ReadFile(destinations);
    // The file written above had no mrulist, so finding the preset as its first entry shows that
    // the launcher saved it.
    EXPECT_NE(saved.find("<mrulist>\n    <destination guid=\"poster-'a3'\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<last guid=\"poster-'a3'\""), std::string::npos) << saved;
}

TEST_F(NewDocumentLauncherTest, ADamagedDestinationsFileIsReportedAndLeftAsItWas) {
    // No run has come before in this home, so the folder must exist before the stream can create
    // the file.
    std::filesystem::create_directories(home.Path() + "/config");
    const std::string destinations = home.Path() + "/config/DocDestinations.xml";
    std::ofstream(destinations) << "<content><destinations>";
    int exitCode = -1;
    const std::string output = Run("answer ok\nAppDS New\nAppDS get DocumentAvailable\n", &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("DocDestinations.xml\" was not read"), std::string::npos) << output;
    EXPECT_NE(output.find("AppDS.DocumentAvailable = 1"), std::string::npos) << output;
    EXPECT_EQ(ReadFile(destinations), "<content><destinations>");
}

}  // namespace
