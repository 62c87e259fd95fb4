// The framework's cursors, chosen by name ("IDC_CROSS", a cursor key) for a
// window. Headless, the name is what is "shown"; the empty cursor hides the
// pointer (the cross hair draws its own).
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

namespace Framework {

// Shows the named cursor over the window; flag 1 keeps it until changed.
void SetCursor(const QvoString& name, HWND window = nullptr, int flag = 1);
void SetEmptyCursor();
bool IsEmptyCursor();
// The cursor shown: its name, empty for the empty cursor.
QvoString GetCursor();
// The window the last SetCursor named (null for the empty cursor).
HWND GetCursorWindow();

}  // namespace Framework
