/*
 * Checks text editing by keyboard without a view or document: typed characters go through
 * ApplyTextChar and keys through ApplyTextKey, both working on a plain content and selection. A
 * table of short sequences is played from an empty text, and the resulting characters, caret and
 * anchor are compared. A second test looks at the result flags, which tell a key that was handled
 * from one that also changed characters.
 */
#include "StateMachine/TextEditing/TextEditKeys.h"

#include <gtest/gtest.h>

#include "Win32/Messages.h"

namespace {

// One step of a sequence: typed characters, or a key with its modifiers.
struct Step {
    // When set, the step is typed text and the key and modifiers are not looked at; when null, the
    // step is a key press.
    const wchar_t* chars = nullptr;
    unsigned key = 0;
    bool shift = false, ctrl = false;
};
Step Type(const wchar_t* text) { return {text}; }
Step Key(unsigned key, bool shift = false, bool ctrl = false) { return {nullptr, key, shift, ctrl}; }

// Caret and anchor are the expected offsets after the last step. They are equal unless a selection
// is left, and the anchor is the end that stays put while Shift moves the caret.
struct Case {
    const char* name;
    std::vector<Step> steps;
    const wchar_t* text;
    size_t caret, anchor;
};

}  // namespace

TEST(TextEditKeys, KeySequencesGiveTheirTextAndCaret) {
    // Typing leaves the caret behind the last character, so most rows first move it. Take the row
    // that selects one word of "The quick brown": Home gives 0, Ctrl+Right goes to the next word
    // at 4, and Ctrl+Shift+Right stops at the word's end, 9, with the anchor left at 4. Without
    // Shift the same key would go past the blank to 10.
    const Case cases[] = {
        {"typing", {Type(L"abc")}, L"abc", 3, 3},
        {"enter starts a paragraph", {Type(L"ab\rc")}, L"ab\nc", 4, 4},
        {"control characters are refused", {Type(L"a\tb\x1b")}, L"ab", 2, 2},
        {"left and insert", {Type(L"ac"), Key(VK_LEFT), Type(L"b")}, L"abc", 2, 2},
        {"left stops at 0", {Type(L"a"), Key(VK_LEFT), Key(VK_LEFT)}, L"a", 0, 0},
        {"right stops at the end", {Type(L"a"), Key(VK_RIGHT)}, L"a", 1, 1},
        {"home and end stay in the paragraph", {Type(L"ab\rcd"), Key(VK_LEFT), Key(VK_HOME)}, L"ab\ncd", 3, 3},
        {"end of the paragraph", {Type(L"ab\rcd"), Key(VK_HOME, false, true), Key(VK_END)}, L"ab\ncd", 2, 2},
        {"ctrl home and end", {Type(L"ab\rcd"), Key(VK_HOME, false, true)}, L"ab\ncd", 0, 0},
        {"word right goes to the next word", {Type(L"The quick brown"), Key(VK_HOME), Key(VK_RIGHT, false, true)},
         L"The quick brown", 4, 4},
        {"shift word right selects the word only",
         {Type(L"The quick brown"), Key(VK_HOME), Key(VK_RIGHT, false, true), Key(VK_RIGHT, true, true)},
         L"The quick brown", 9, 4},
        {"word left from inside a word", {Type(L"The quick"), Key(VK_LEFT), Key(VK_LEFT, false, true)}, L"The quick", 4, 4},
        {"word left over blanks", {Type(L"The quick  "), Key(VK_LEFT, false, true)}, L"The quick  ", 4, 4},
        {"shift left selects back", {Type(L"abc"), Key(VK_LEFT, true), Key(VK_LEFT, true)}, L"abc", 1, 3},
        {"left collapses a selection to its start", {Type(L"abc"), Key(VK_LEFT, true), Key(VK_LEFT, true), Key(VK_LEFT)},
         L"abc", 1, 1},
        {"right collapses a selection to its end", {Type(L"abc"), Key(VK_HOME), Key(VK_RIGHT, true), Key(VK_RIGHT)},
         L"abc", 1, 1},
        {"typing replaces the selection", {Type(L"abc"), Key(VK_LEFT, true), Key(VK_LEFT, true), Type(L"X")}, L"aX", 2, 2},
        {"backspace", {Type(L"abc"), Key(VK_BACK)}, L"ab", 2, 2},
        {"backspace at 0 does nothing", {Type(L"a"), Key(VK_HOME), Key(VK_BACK)}, L"a", 0, 0},
        {"delete", {Type(L"abc"), Key(VK_HOME), Key(VK_DELETE)}, L"bc", 0, 0},
        {"delete at the end does nothing", {Type(L"a"), Key(VK_DELETE)}, L"a", 1, 1},
        {"ctrl backspace erases a word", {Type(L"The quick"), Key(VK_BACK, false, true)}, L"The ", 4, 4},
        {"ctrl delete erases to the next word", {Type(L"The quick"), Key(VK_HOME), Key(VK_DELETE, false, true)}, L"quick",
         0, 0},
        {"backspace erases the selection", {Type(L"abcd"), Key(VK_LEFT), Key(VK_LEFT, true), Key(VK_LEFT, true), Key(VK_BACK)},
         L"ad", 1, 1},
        {"ctrl A selects all", {Type(L"abc"), Key(VK_HOME), Key('A', false, true)}, L"abc", 3, 0},
        {"A alone is no key of the text", {Type(L"abc"), Key('A')}, L"abc", 3, 3},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty text with a fresh selection, so its steps must type
        // whatever they later move through or erase.
        TextContent content;
        TextSelection selection;
        for (const Step& step : c.steps) {
            // Characters are sent one at a time, as from a keyboard. The carriage return in a step
            // is stored as a line feed, while the tab and the escape character leave no trace in
            // the text.
            if (step.chars)
                for (const wchar_t* p = step.chars; *p; ++p) ApplyTextChar(content, selection, *p);
            else
                ApplyTextKey(content, selection, step.key, step.shift, step.ctrl);
        }
        EXPECT_EQ(content.text, c.text) << c.name;
        EXPECT_EQ(selection.caret, c.caret) << c.name;
        EXPECT_EQ(selection.anchor, c.anchor) << c.name;
    }
}

// The calls share one content and selection, so their order matters: Left takes the caret from 1
// to 0, Delete then removes the "a", and Backspace finds the caret still at 0 with nothing before
// it.
TEST(TextEditKeys, OnlyKeysThatChangeCharactersAreEdits) {
    TextContent content;
    content.text = L"ab";
    TextSelection selection{1, 1};
    const TextKeyResult move = ApplyTextKey(content, selection, VK_LEFT, false, false);
    EXPECT_TRUE(move.handled);
    EXPECT_FALSE(move.changed);
    const TextKeyResult erase = ApplyTextKey(content, selection, VK_DELETE, false, false);
    EXPECT_TRUE(erase.handled && erase.changed);
    const TextKeyResult nothing = ApplyTextKey(content, selection, VK_BACK, false, false);
    // A key that belongs to the text stays handled even when it has nothing to do; only the
    // changed flag shows that no edit took place.
    EXPECT_TRUE(nothing.handled);
    EXPECT_FALSE(nothing.changed) << "backspace at the start";
    // Escape is not a key of the text, so it is reported as unhandled and left to the caller.
    EXPECT_FALSE(ApplyTextKey(content, selection, VK_ESCAPE, false, false).handled);
}
