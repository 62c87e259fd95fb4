/*
 * Covers the step from typed console words to window input. ParseMouse and ParseKey turn a list of
 * words into a message or a key description, or leave a text in the error argument and return
 * nothing. The Run functions sit on top of them and answer with a text; here they are called with
 * a null view, so the tests see what is reported before a view is needed. Tables of word lists
 * with their expected results drive most of the checks.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "Framework/ConsoleVerbs.h"
#include "Win32/Messages.h"

namespace {

using ViewConsoleVerbs::KeyInput;
using ViewConsoleVerbs::ParseKey;
using ViewConsoleVerbs::ParseMouse;

// Builds the argument list as the parsers take it, without the verb itself. An empty list stands
// for a verb typed with no arguments.
std::vector<QvoString> Words(std::initializer_list<const wchar_t*> words) {
    std::vector<QvoString> out;
    for (const wchar_t* w : words) out.emplace_back(w);
    return out;
}

// One typed line and the message it must become; x and y are the coordinates expected back out of
// lParam.
struct MouseCase {
    std::vector<QvoString> words;
    uint32_t message;
    uint64_t wParam;
    int x, y;
};

// A press includes its own button in wParam, while a release leaves it out: "down 10 20 right"
// gives MK_RBUTTON, "up 5 6 right" gives 0. A move has no button unless one is named. The word alt
// is accepted but leaves no bit in wParam.
TEST(ViewConsoleVerbs, MouseLinesBecomeMouseMessages) {
    const MouseCase cases[] = {
        {Words({L"down", L"10", L"20"}), WM_LBUTTONDOWN, MK_LBUTTON, 10, 20},
        {Words({L"down", L"10", L"20", L"right"}), WM_RBUTTONDOWN, MK_RBUTTON, 10, 20},
        {Words({L"move", L"30", L"40"}), WM_MOUSEMOVE, 0, 30, 40},
        {Words({L"move", L"30", L"40", L"left", L"shift"}), WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, 30, 40},
        {Words({L"up", L"5", L"6", L"ctrl", L"alt"}), WM_LBUTTONUP, MK_CONTROL, 5, 6},
        {Words({L"up", L"5", L"6", L"right"}), WM_RBUTTONUP, 0, 5, 6},
        {Words({L"down", L"-3", L"7"}), WM_LBUTTONDOWN, MK_LBUTTON, -3, 7},
    };
    for (const MouseCase& c : cases) {
        QvoString error;
        auto input = ParseMouse(c.words, error);
        ASSERT_TRUE(input) << error.ToUtf8();
        EXPECT_EQ(input->message, c.message);
        EXPECT_EQ(input->wParam, c.wParam);
        // The macros read the 16-bit halves as signed numbers, so a typed -3 comes back as -3 and
        // not as 65533.
        EXPECT_EQ(GET_X_LPARAM(LPARAM(input->lParam)), c.x);
        EXPECT_EQ(GET_Y_LPARAM(LPARAM(input->lParam)), c.y);
    }
}

TEST(ViewConsoleVerbs, WrongMouseLinesAreClearErrors) {
    // In order: no words, a missing y, an unknown action, a coordinate that is no number, an
    // unknown button, and a coordinate too large for the 16 bits it has in lParam.
    for (const auto& words : {Words({}), Words({L"down", L"1"}), Words({L"press", L"1", L"2"}),
                              Words({L"down", L"x", L"2"}), Words({L"down", L"1", L"2", L"middle"}),
                              Words({L"down", L"99999999", L"2"})}) {
        QvoString error;
        EXPECT_FALSE(ParseMouse(words, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ViewConsoleVerbs, KeyNamesBecomeVirtualKeys) {
    // Case does not matter in names, as Enter and F5 show. Letters and digits use their uppercase
    // ASCII codes as virtual keys, so a typed "a" must give 'A'.
    const std::pair<const wchar_t*, uint64_t> cases[] = {
        {L"escape", VK_ESCAPE}, {L"Enter", VK_RETURN}, {L"tab", VK_TAB}, {L"delete", 0x2E},
        {L"a", 'A'},            {L"7", '7'},           {L"F5", 0x74},     {L"left", 0x25}};
    for (const auto& [name, code] : cases) {
        QvoString error;
        auto key = ParseKey(Words({name}), error);
        ASSERT_TRUE(key) << error.ToUtf8();
        EXPECT_EQ(key->action, KeyInput::Action::Press);
        EXPECT_EQ(key->code, code) << QvoString(name).ToUtf8();
    }
}

TEST(ViewConsoleVerbs, KeyLinesTakeModifiersOrHoldAndRelease) {
    // A line starts with a key name followed by modifiers, or with hold or release followed by one
    // key. In the second form shift and ctrl are the key itself, so the modifier list stays empty.
    struct Case {
        std::vector<QvoString> words;
        KeyInput::Action action;
        uint32_t code;
        std::vector<int> modifiers;
    } cases[] = {
        {Words({L"z", L"ctrl"}), KeyInput::Action::Press, 'Z', {VK_CONTROL}},
        {Words({L"tab", L"shift", L"alt"}), KeyInput::Action::Press, VK_TAB, {VK_SHIFT, VK_MENU}},
        {Words({L"hold", L"shift"}), KeyInput::Action::Hold, VK_SHIFT, {}},
        {Words({L"release", L"ctrl"}), KeyInput::Action::Release, VK_CONTROL, {}},
    };
    for (const Case& c : cases) {
        QvoString error;
        auto key = ParseKey(c.words, error);
        ASSERT_TRUE(key) << error.ToUtf8();
        EXPECT_EQ(key->action, c.action);
        EXPECT_EQ(key->code, c.code);
        // The vectors are compared in order, so modifiers must come out as they were typed: "shift
        // alt" gives VK_SHIFT, then VK_MENU.
        EXPECT_EQ(key->modifiers, c.modifiers);
    }
    // A second word that is no modifier is refused, as in "a b", and so is hold with no key or
    // with two.
    for (const auto& words : {Words({}), Words({L"nosuch"}), Words({L"f13"}), Words({L"a", L"b"}), Words({L"hold"}),
                              Words({L"hold", L"shift", L"ctrl"}), Words({L"release", L"nosuch"})}) {
        QvoString error;
        EXPECT_FALSE(ParseKey(words, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ViewConsoleVerbs, VerbsAreRegisteredAndNeedAView) {
    for (const wchar_t* verb : {L"tool", L"mouse", L"key", L"snapshot", L"zoom", L"undo", L"redo"})
        EXPECT_NE(Framework::FindConsoleVerb(verb), nullptr) << QvoString(verb).ToUtf8();
    EXPECT_EQ(ViewConsoleVerbs::RunTool(nullptr, Words({L"rectangle"})), L"there is no view");
    // The words are checked before the view: with a null view, a known tool gets "there is no
    // view", but an unknown one is still named as the error. Zoom and undo below follow the same
    // order.
    EXPECT_NE(ViewConsoleVerbs::RunTool(nullptr, Words({L"lasso"})).ToUtf8().find("unknown tool"), std::string::npos);
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(nullptr, Words({L"down", L"1", L"2"})), L"there is no view");
    EXPECT_EQ(ViewConsoleVerbs::RunKey(nullptr, Words({L"escape"})), L"there is no view");
    EXPECT_EQ(ViewConsoleVerbs::RunZoom(nullptr, Words({L"in"})), L"there is no view");
    EXPECT_NE(ViewConsoleVerbs::RunZoom(nullptr, Words({L"sideways"})).ToUtf8().find("unknown zoom"), std::string::npos);
    EXPECT_NE(ViewConsoleVerbs::RunZoom(nullptr, Words({})).ToUtf8().find("needs one zoom"), std::string::npos);
    EXPECT_EQ(ViewConsoleVerbs::RunUndo(nullptr, Words({}), false), L"there is no document");
    EXPECT_EQ(ViewConsoleVerbs::RunUndo(nullptr, Words({L"twice"}), true), L"takes no arguments");
}

}  // namespace
