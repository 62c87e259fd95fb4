// The edit of the numeric box (child 1) and of its properties dialog: a
// single-line text whose whole text is either selected (the next character
// replaces it) or has the caret at its end.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

class WNumbox;

inline constexpr const wchar_t* kNumboxEditClassName = L"QZNumboxEdit";

struct NumboxEditState {
    // The box whose unit settings parse the text.
    WNumbox* owner = nullptr;
    // The box's own edit: its keys spin, commit and reach the dialog, and
    // typing is reported; another edit (the properties dialog's) only edits.
    bool boxEdit = false;
    bool modified = false;
    // The most characters it takes (EM_LIMITTEXT); 0 for no limit.
    size_t limit = 0;
    bool allSelected = false;
};

bool RegisterNumboxEditClass();
// Null for a window of another class.
NumboxEditState* NumboxEditOf(HWND edit);
// Selects the whole text (EM_SETSEL 0, -1) and scrolls the caret into view.
void NumboxSelectAll(HWND edit);
bool NumboxKeyIsDown(int virtualKey);
