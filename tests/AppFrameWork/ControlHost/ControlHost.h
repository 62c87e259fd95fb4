// The dialog a control test hosts its control in: a top-level window of a
// class with the test's procedure, over an empty message queue, no timers
// and no keys held.
#pragma once

#include "Win32/Windows.h"

// Clears the queue, the timers and the keys (before and after a test).
void ResetWindowInput();
// Registers the class once and creates a visible window of it.
HWND CreateControlHost(const wchar_t* className, WNDPROC procedure, int width, int height);
