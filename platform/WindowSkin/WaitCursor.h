// The wait cursor shown over a window (or the whole application for a null
// window) while a long command runs. Calls nest; headless, only the count
// of open waits is kept.
#pragma once

#include "Win32/Types.h"

void UICUR_SetWaitCursor(HWND window);
void UICUR_ResetWaitCursor(HWND window);
// How many waits are open.
int UICUR_WaitCursorDepth();
