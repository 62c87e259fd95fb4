#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "platform/Utilities/TempHome.h"

// The example changes the case of a typed text twice (by command and through
// the dialog) and converts it to paragraph text and back; each wait line
// fails the strict run unless the text is of the kind it should be.
TEST(TextCommandsLauncher, TheExampleChangesCaseAndConvertsTheText) {
    TempHome home;
    const std::string folder = home.Path() + "/config/Workspaces/Default";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/textcommands.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(NativeDrawingTexts(home.Path() + "/textcommands.pxa"), std::vector<std::string>{"The quick fox. A lazy dog"});
}
