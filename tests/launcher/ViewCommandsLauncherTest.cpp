// The view commands from the console: a rectangle drawn, saved, nudged right
// three times and saved again moves by three nudge distances; the view data
// source takes and reads back a view mode.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

// The left edge of the one object of the drawing's active layer.
std::optional<double> LeftOfOnlyObject(const std::string& path) {
    CDrawlibDoc document;
    // Each failure gives an empty result rather than a made-up edge, so the caller can tell it
    // from a real position of 0.
    if (!document.OnOpenDocument(QvoString::FromUtf8(path))) return std::nullopt;
    CDrawModel& model = *document.GetDrawModel();
    const std::vector<WNodeHandle> objects = model.GetChildren(model.GetActiveLayer());
    // With no object objects[0] would be out of range, and with several the edge could belong to
    // the wrong one.
    if (objects.size() != 1) return std::nullopt;
    const std::optional<Math::Rect> box = ObjectDrawnBounds(model, objects[0]);
    if (!box) return std::nullopt;
    return box->left;
}

}  // namespace

TEST(ViewCommandsLauncher, NudgesFromTheConsoleMoveTheSelectionByTheNudgeDistance) {
    TempHome home;
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the launcher starts. Each answer line comes before the command whose dialog it
    // serves. The nudges follow the drawing with no selecting step between, so they rely on the
    // new rectangle still being selected.
    std::ofstream(home.Path() + "/nudge.qzs") << "answer ok\n"
                                                 "AppDS New\n"
                                                 "tool rectangle\n"
                                                 "mouse down 100 100\n"
                                                 "mouse move 200 180\n"
                                                 "mouse up 200 180\n"
                                                 "answer file before.pxa\n"
                                                 "saveas\n"
                                                 "WViewCommandsDS OnNudgeRight\n"
                                                 "WViewCommandsDS OnNudgeRight\n"
                                                 "WViewCommandsDS OnNudgeRight\n"
                                                 "answer file after.pxa\n"
                                                 "saveas\n"
                                                 "WViewDataSource set ViewMode c67f5323-e8f7-47c4-8378-75ec08f4d830\n"
                                                 "WViewDataSource get ViewMode\n"
                                                 "quit\n";
    int exitCode = -1;
    // The script and both drawings have relative names, which resolve because the launcher runs in
    // the home folder.
    const std::string output = RunLauncherIn(home.Path(), "--strict --script nudge.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("WViewDataSource.ViewMode = c67f5323-e8f7-47c4-8378-75ec08f4d830"), std::string::npos)
        << output;
    const std::optional<double> before = LeftOfOnlyObject(home.Path() + "/before.pxa");
    const std::optional<double> after = LeftOfOnlyObject(home.Path() + "/after.pxa");
    // Both values are dereferenced below, so a drawing that could not be measured has to stop the
    // test here.
    ASSERT_TRUE(before && after) << output;
    // The difference is signed: a move to the left fails, as does a lost nudge, which would leave
    // only two distances. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(*after - *before, 3 * CDrawlibDoc::kDefaultNudgeOffset, 1e-6);
}
