#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "LauncherRun.h"
#include "Filter/BitmapCodec.h"
#include "platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// The plug-in example in a folder that holds the examples as a checkout's
// top folder does; the build put the sample filter beside the program.
class PluginFilterLauncherTest : public ::testing::Test {
protected:
    TempHome home;

    void SetUp() override {
        fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    }
    std::string Launch(const std::string& arguments, int* exitCode) {
        return RunLauncherIn(home.Path(), arguments, exitCode);
    }
    // How many pixels of the snapshot have the colour (0xRRGGBB); −1 without a snapshot.
    int Count(const std::string& file, std::uint32_t rgb) {
        DecodedBitmap snapshot;
        std::string error;
        if (!DecodeBitmapFile(QvoString::FromUtf8(home.Path() + "/" + file), snapshot, error)) return -1;
        int count = 0;
        for (std::uint32_t pixel : snapshot.pixels) count += (pixel >> 8) == rgb;
        return count;
    }
};

TEST_F(PluginFilterLauncherTest, TheMenuFilterInvertsADroppedPictureUndoably) {
    int exitCode = -1;
    const std::string output = Launch("--strict --script examples/plugin-filter.qzs", &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("text=\"Invert\" greyed=\"false\""), std::string::npos) << output;
    const std::uint32_t original = 0xC81E3C, inverted = 0x37E1C3;
    const int area = Count("restored.png", original);
    EXPECT_GT(area, 0) << "the picture shows in the view";
    EXPECT_EQ(Count("filtered.png", inverted), area);
    EXPECT_EQ(Count("filtered.png", original), 0);
    EXPECT_EQ(Count("restored.png", inverted), 0);
    EXPECT_EQ(Count("refiltered.png", inverted), area);
}

}  // namespace
