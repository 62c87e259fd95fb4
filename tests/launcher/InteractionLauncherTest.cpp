// The interaction example run as its first line says: a right-button drag
// copies the ellipse through the drop menu, the copy-style state copies the
// red rectangle's fill onto both ellipses, the rotation centre dragged near
// the red rectangle's corner lands on it, and each step is undone, with the
// undo captions printed and snapshots after each step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "Tools/ObjectGeometry.h"
#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// View pixels as the script gives them, and where they land in a snapshot
// (the rulers take the first 20 pixels of each side).
constexpr int kRuler = 20;
struct At {
    int x, y;
};
// Inside the ellipse and its copy (210 pixels lower), clear of the centre mark.
constexpr At kEllipse{430, 190};
constexpr At kCopy{430, 400};
constexpr At kEllipseOutline{400, 190};  // their left edges
constexpr At kCopyOutline{400, 400};

bool Red(const Snapshot& s, At p) {
    const COLORREF c = s.At(p.x + kRuler, p.y + kRuler);
    return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
}
bool White(const Snapshot& s, At p) {
    const COLORREF c = s.At(p.x + kRuler, p.y + kRuler);
    return GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 240;
}
bool Outline(const Snapshot& s, At p) { return s.DarkNear(p.x + kRuler, p.y + kRuler); }

// The lines of `wanted` appear in the output in this order.
void ExpectInOrder(const std::string& output, std::initializer_list<const char*> wanted) {
    size_t from = 0;
    for (const char* line : wanted) {
        const size_t found = output.find(line, from);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << output;
        from = found + 1;
    }
}

TEST(InteractionLauncherTest, RightDragCopyStyleAndMoveCentreEachUndoAsOneStep) {
    const fs::path examples = fs::path(QZ_SOURCE_DIR) / "examples";
    TempHome home;
    fs::create_directory_symlink(examples, fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output =
        RunLauncherIn(home.Path(), "examples/interaction.pxa --script examples/interaction.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    // The centre printed is the red rectangle's top-left corner.
    CDrawlibDoc drawing;
    ASSERT_EQ(WIOReadTuzmarFile(&drawing, QvoString::FromUtf8((examples / "interaction.pxa").string())), WIO_OK);
    CDrawModel& model = *drawing.GetDrawModel();
    const std::optional<DocumentRect> red = ObjectBounds(model, model.GetFirstChild(model.GetActiveLayer()));
    ASSERT_TRUE(red);
    const std::string x = "CenterOfRotationX = " + std::to_string(long(std::floor(red->left)));
    const std::string y = "CenterOfRotationY = " + std::to_string(long(std::ceil(red->top)));

    ExpectInOrder(output, {"[menu] Move Objects Here | Copy Here | Cancel -> Copy Here", "UndoText = Undo Copy Objects",
                           "[dialog] CopyProperties -> OK", "UndoText = Undo Copy Properties", x.c_str(), y.c_str(),
                           "UndoText = Undo Move Centre", "UndoText = Undo Copy Properties",
                           "UndoText = Undo Copy Objects", "UndoText = Undo Create Ellipse"});

    const auto shot = [&](const char* name) { return home.Path() + "/" + name; };
    Snapshot copied(shot("interaction-copied.png"));
    ASSERT_TRUE(copied.Loaded());
    EXPECT_TRUE(Outline(copied, kEllipseOutline));
    EXPECT_TRUE(Outline(copied, kCopyOutline));
    EXPECT_TRUE(White(copied, kEllipse) && White(copied, kCopy));

    Snapshot filled(shot("interaction-filled.png"));
    ASSERT_TRUE(filled.Loaded());
    EXPECT_TRUE(Red(filled, kEllipse));
    EXPECT_TRUE(Red(filled, kCopy));

    Snapshot unfilled(shot("interaction-unfilled.png"));
    ASSERT_TRUE(unfilled.Loaded());
    EXPECT_TRUE(White(unfilled, kEllipse) && White(unfilled, kCopy));
    EXPECT_TRUE(Outline(unfilled, kCopyOutline));

    Snapshot undone(shot("interaction-undone.png"));
    ASSERT_TRUE(undone.Loaded());
    EXPECT_TRUE(Outline(undone, kEllipseOutline));
    EXPECT_FALSE(Outline(undone, kCopyOutline));
}

TEST(InteractionLauncherTest, CopyStyleOkWithNothingChosenClosesTheDialogAsCancelled) {
    TempHome home;
    const std::string script = home.Path() + "/script.qzs";
    std::ofstream(script) << "answer ok\nAppDS New\ntool rectangle\nmouse down 120 120\nmouse up 260 220\n"
                             "WDocCommandsDS OnCopyStyle\nWCopyStyleDS get OKButtonEnabled\nWCopyStyleDS OnOKPress\n"
                             "WDocCommandsDS get UndoText\nanswer no\nquit\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script '" + script + "'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    ExpectInOrder(output, {"OKButtonEnabled = 0", "[dialog] CopyProperties -> Cancel", "UndoText = Undo Create Rectangle"});
}

}  // namespace
