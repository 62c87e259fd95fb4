// The console verbs that act on a view: "tool <name>", "mouse down|move|up
// <x> <y> [left|right] [shift] [ctrl] [alt]", "key <name> [shift] [ctrl]
// [alt]", "key hold|release <name>" (a key held down across the lines
// between, which mouse lines then carry as their modifiers), "zoom
// in|out|page|selection|actual|previous|next", and "undo" / "redo" of the
// view's document (the Edit menu's commands).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Strings/QvoString.h"

class WQZView;

namespace ViewConsoleVerbs {

// A whole number of at most seven characters, with an optional minus.
bool ParseInt(const QvoString& text, int& out);

// The message record a verb line makes.
struct ViewInput {
    uint32_t message = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
};

// A key line: a press (down and up, with the modifiers held for it), or a
// key held down or let go.
struct KeyInput {
    enum class Action { Press, Hold, Release };
    Action action = Action::Press;
    uint32_t code = 0;           // virtual key
    std::vector<int> modifiers;  // virtual keys of shift, ctrl, alt
};

// Parse the words after "mouse" / "key"; an empty optional with `error` set
// when they are wrong.
std::optional<ViewInput> ParseMouse(const std::vector<QvoString>& words, QvoString& error);
std::optional<KeyInput> ParseKey(const std::vector<QvoString>& words, QvoString& error);

// Run a verb on the view (empty text on success, else the error).
QvoString RunTool(WQZView* view, const std::vector<QvoString>& words);
QvoString RunMouse(WQZView* view, const std::vector<QvoString>& words);
QvoString RunKey(WQZView* view, const std::vector<QvoString>& words);
// Types the text: one WM_CHAR per UTF-16 unit.
QvoString RunChars(WQZView* view, const std::vector<QvoString>& words);
QvoString RunZoom(WQZView* view, const std::vector<QvoString>& words);
// `redo` false undoes.
QvoString RunUndo(WQZView* view, const std::vector<QvoString>& words, bool redo);
// Prints "cursor = <key>" ("(default)" for the default cursor).
QvoString RunCursor(WQZView* view, const std::vector<QvoString>& words);

}  // namespace ViewConsoleVerbs
