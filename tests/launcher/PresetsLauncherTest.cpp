// Presets from the console: the look of a filled box kept as a fill/outline
// preset, chosen for a new ellipse, which then shows the box's colour; the
// page's objects counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "../platform/Utilities/TempHome.h"

namespace {

TEST(PresetsLauncherTest, AFillOutlinePresetOfABoxGivesAnEllipseItsColourAsOneStep) {
    TempHome home;
    const std::string drawing = home.Path() + "/box.pxa";
    // Device 100..300 across and 120..220 down, as the view first shows it.
    ASSERT_TRUE(WriteNativeDrawingWithBox(drawing, 84, 104, 200, 100, 0x2040C0));
    std::ofstream(home.Path() + "/presets.qzs") << "WViewCommandsDS set ShowRulers 0\n"
                                                   "tool pick\n"
                                                   "mouse down 200 170\n"
                                                   "mouse up 200 170\n"
                                                   "WDocCommandsDS get AddFillOutlinePresetEnable\n"
                                                   "WDocCommandsDS AddFillOutlinePreset\n"
                                                   "tool ellipse\n"
                                                   "mouse down 400 260\n"
                                                   "mouse up 500 360\n"
                                                   "preset fill \"Preset 1\"\n"
                                                   "WDocCommandsDS get UndoText\n"
                                                   "snapshot presets.png\n"
                                                   "countobjects 1\n"
                                                   "WDocCommandsDS Save\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "'" + drawing + "' --strict --script presets.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("WDocCommandsDS.AddFillOutlinePresetEnable = 1"), std::string::npos) << output;
    EXPECT_NE(output.find("WDocCommandsDS.UndoText = Undo Apply Fill and Outline Preset"), std::string::npos) << output;
    EXPECT_NE(output.find("\n2\n"), std::string::npos) << output;  // the box and the ellipse
    Snapshot shot(home.Path() + "/presets.png");
    ASSERT_TRUE(shot.Loaded()) << output;
    EXPECT_EQ(shot.At(430, 290), RGB(0x20, 0x40, 0xC0));  // inside the ellipse, off its centre mark
    EXPECT_EQ(shot.At(200, 170), RGB(0x20, 0x40, 0xC0));
}

}  // namespace
