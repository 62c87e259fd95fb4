#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

// The blue of the link indicator between the two frames: from the first
// frame's right side (about 320, 170 in the snapshot) down to the second's top.
int LinkPixels(const Snapshot& shot) {
    int blue = 0;
    for (int y = 175; y < 315; ++y)
        for (int x = 330; x < 515; ++x) {
            const COLORREF c = shot.At(x, y);
            if (GetBValue(c) > GetRValue(c) + 80 && GetBValue(c) > 150) ++blue;
        }
    return blue;
}

}  // namespace

// The example links two frames from the first one's flow handle, undoes and
// redoes the link: the indicator shows only while the link is there.
TEST(TextFramesLauncher, TheExampleLinksTwoFramesAndShowsTheLink) {
    TempHome home;
    const std::string folder = home.Path() + "/config/Workspaces/Default";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/textframes.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    Snapshot unlinked(home.Path() + "/textframes-unlinked.png"), linked(home.Path() + "/textframes-linked.png");
    ASSERT_TRUE(unlinked.Loaded() && linked.Loaded()) << output;
    EXPECT_EQ(LinkPixels(unlinked), 0);
    EXPECT_GT(LinkPixels(linked), 40) << "a dotted line with its arrowhead";
}
