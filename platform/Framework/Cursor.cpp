/*
 * Remembers the last cursor set, in one shared state, and displays nothing. Each setter replaces
 * the whole state, so a named cursor clears the empty flag.
 */
#include "Framework/Cursor.h"

namespace Framework {

namespace {
struct CursorState {
    QvoString name;
    HWND window = nullptr;
    bool empty = false;
};
CursorState& State() {
    static CursorState state;
    return state;
}
}  // namespace

void SetCursor(const QvoString& name, HWND window, int) {
    State() = CursorState{name, window, false};
}

void SetEmptyCursor() { State() = CursorState{QvoString(), nullptr, true}; }

bool IsEmptyCursor() { return State().empty; }

QvoString GetCursor() { return State().name; }

HWND GetCursorWindow() { return State().window; }

}  // namespace Framework
