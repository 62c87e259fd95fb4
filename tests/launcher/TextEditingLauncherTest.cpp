#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "platform/Utilities/TempHome.h"

namespace {

// What a snapshot shows along the line of text: the columns with glyph
// ink, the columns tinted by the selection, and how much ink there is.
struct TextRow {
    int inkLeft = 10000, inkRight = -1, tintLeft = 10000, tintRight = -1;
    long ink = 0;
};

TextRow ReadRow(const Snapshot& shot) {
    TextRow row;
    for (int y = 290; y < 335; ++y)
        for (int x = 250; x < 700; ++x) {
            const COLORREF c = shot.At(x, y);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            if (b > r + 60 && b > 150) row.tintLeft = std::min(row.tintLeft, x), row.tintRight = std::max(row.tintRight, x);
            if (r + g + b < 3 * 110) {
                row.ink += 1;
                // Past the handles of the selected text at its left end.
                if (x > 330) row.inkLeft = std::min(row.inkLeft, x), row.inkRight = std::max(row.inkRight, x);
            }
        }
    return row;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The example types a line, selects "quick" with the keys, makes it bold,
// undoes and redoes that, corrects the spelling, lifts the characters and saves.
TEST(TextEditingLauncher, TheExampleTypesSelectsBoldsUndoesAndRedoes) {
    TempHome home;
    const std::string folder = home.Path() + "/config/Workspaces/Default";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    int exitCode = -1;
    const std::string output =
        RunLauncherIn(home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/text.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    auto path = [&](const char* name) { return home.Path() + "/" + name; };
    Snapshot typed(path("text-typed.png")), selected(path("text-selected.png")), bold(path("text-bold.png")),
        undone(path("text-undone.png")), redone(path("text-redone.png"));
    ASSERT_TRUE(typed.Loaded() && selected.Loaded() && bold.Loaded() && undone.Loaded() && redone.Loaded()) << output;

    const TextRow plain = ReadRow(typed), chosen = ReadRow(selected), darker = ReadRow(bold);
    ASSERT_GT(plain.ink, 200) << "glyphs laid out";
    EXPECT_LT(plain.tintRight, 0) << "no selection while typing";
    // "quick" is the second word of about 25 characters: its tint starts
    // after "The " and ends well before the line does.
    ASSERT_GE(chosen.tintRight, 0);
    const int width = chosen.inkRight - chosen.inkLeft;
    EXPECT_GT(chosen.tintLeft, chosen.inkLeft + width / 12);
    EXPECT_LT(chosen.tintRight, chosen.inkLeft + width * 2 / 5);
    EXPECT_GT(chosen.tintRight - chosen.tintLeft, width / 8);
    EXPECT_GT(darker.ink, chosen.ink + 30) << "the bold word is darker";
    // Undo gives back the image before bold, redo the bold one.
    EXPECT_EQ(undone.Region(0, 0, 1024, 700), selected.Region(0, 0, 1024, 700));
    EXPECT_EQ(redone.Region(0, 0, 1024, 700), bold.Region(0, 0, 1024, 700));
    // Its characters edited as nodes: all selected by a marquee and lifted by a nudge.
    Snapshot spelled(path("text-spelled.png")), lifted(path("text-characters.png"));
    ASSERT_TRUE(spelled.Loaded() && lifted.Loaded()) << output;
    const auto inkAboveTheLine = [](const Snapshot& shot) {
        long ink = 0;
        for (int y = 288; y < 302; ++y)
            for (int x = 345; x < 420; ++x) {
                const COLORREF c = shot.At(x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110) ++ink;
            }
        return ink;
    };
    EXPECT_EQ(inkAboveTheLine(spelled), 0);
    EXPECT_GT(inkAboveTheLine(lifted), 20) << "the glyphs moved up";
    EXPECT_NE(output.find("25 characters selected"), std::string::npos) << output;
    EXPECT_EQ(ReadFile(path("text.pxa")).rfind("PK", 0), 0u) << "saved";
    // The spelling checker's first suggestion took the misspelt word's place.
    EXPECT_NE(output.find("[dialog] Spelling: \"jumsp\""), std::string::npos) << output;
    EXPECT_EQ(NativeDrawingTexts(path("text.pxa")), std::vector<std::string>{"The quick brown fox jumps"});
}
