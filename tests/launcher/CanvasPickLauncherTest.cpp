// The canvas-pick states through the launcher's own state machine: the
// container pick keeps picking after a miss answered yes and places on a
// press, and the roll-over preview switched on and off locks and unlocks
// in one step each; the lens view point leaves its state on a press away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace {

constexpr const char* kScript = R"(answer ok
AppDS New
tool rectangle
mouse down 100 100
mouse up 200 200
tool ellipse
mouse down 300 100
mouse up 400 200
tool pick
WDocCommandsDS OnPlaceInside
cursor
answer yes
mouse down 600 500
mouse up 600 500
cursor
mouse down 150 150
mouse up 150 150
cursor
WDocCommandsDS get UndoText
WDocCommandsDS OnCreateRollOver
WViewCommandsDS set RO_LivePreview 1
WDocCommandsDS get UndoText
WDocCommandsDS get RollStateEnable
WViewCommandsDS set RO_LivePreview 0
WDocCommandsDS get UndoText
WLensDS OnEditViewPoint
WLensDS get ViewPointActive
mouse down 500 500
mouse up 500 500
WLensDS get ViewPointActive
cursor
answer no
quit
)";

TEST(CanvasPickLauncherTest, PicksRunOnTheViewsStateMachine) {
    TempHome home;
    std::ofstream(home.Path() + "/picks.qzs") << kScript;
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script picks.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::string containerCursor = "8954c645-d898-debe-4ad6-67fbf09c080d";
    EXPECT_EQ(LinesStartingWith(output, "cursor = "),
              (std::vector<std::string>{containerCursor, containerCursor, "(default)", "(default)"}));
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.UndoText = "),
              (std::vector<std::string>{"Undo Place Inside Container", "Undo Lock Objects", "Undo Unlock Objects"}));
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.RollStateEnable = "), std::vector<std::string>{"0"});
    EXPECT_EQ(LinesStartingWith(output, "WLensDS.ViewPointActive = "), (std::vector<std::string>{"1", "0"}));
}

}  // namespace
