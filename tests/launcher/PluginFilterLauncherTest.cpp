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

// The launcher copied with its library and resources into a folder of its
// own, whose "Plugins64" holds the inverting test filter: the program finds
// plug-ins beside itself.
class PluginFilterLauncherTest : public ::testing::Test {
protected:
    TempHome home;
    fs::path program;

    void SetUp() override {
        const fs::path build = fs::path(QZ_LAUNCHER_PATH).parent_path();
        program = fs::path(home.Path()) / "program";
        fs::create_directories(program / "Plugins64");
        fs::copy_file(QZ_LAUNCHER_PATH, program / "qzcore");
        fs::copy_file(build / "libQZCore.so", program / "libQZCore.so");
        fs::copy(build / "resources", program / "resources", fs::copy_options::recursive);
        fs::copy_file(QZ_PLUGIN_FIXTURE_DIR "/fixture_filter.so", program / "Plugins64" / "fixture_filter.so");
        DecodedBitmap picture{40, 30, std::vector<std::uint32_t>(40 * 30, 0xC81E3CFFu)};  // 200, 30, 60
        std::string error;
        ASSERT_TRUE(EncodePngFile(QvoString::FromUtf8(home.Path() + "/picture.png"), picture, error)) << error;
    }
    std::string Launch(const std::string& arguments, int* exitCode) {
        return RunLauncherIn(home.Path(), arguments, exitCode, (program / "qzcore").string());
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
    const std::string source = std::string(QZ_SOURCE_DIR) + "/";
    int exitCode = -1;
    const std::string output =
        Launch("--strict --script '" + source + "examples/plugin-filter.qzs'", &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("text=\"Fixture Blur\" greyed=\"false\""), std::string::npos) << output;
    const std::uint32_t original = 0xC81E3C, inverted = 0x37E1C3;
    const int area = Count("restored.png", original);
    EXPECT_GT(area, 0) << "the picture shows in the view";
    EXPECT_EQ(Count("filtered.png", inverted), area);
    EXPECT_EQ(Count("filtered.png", original), 0);
    EXPECT_EQ(Count("restored.png", inverted), 0);
    EXPECT_EQ(Count("refiltered.png", inverted), area);
}

}  // namespace
