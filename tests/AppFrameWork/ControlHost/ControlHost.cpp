/*
 * Gives control tests a visible window of their own class and clears the queued messages, timers
 * and held keys that one test could leave to the next.
 */
#include "AppFrameWork/ControlHost/ControlHost.h"

#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Timers.h"

void ResetWindowInput() {
    QvoWin32::ResetThreadQueue();
    QvoWin32::KillAllTimers();
    QvoWin32::ReleaseAllKeys();
}

HWND CreateControlHost(const wchar_t* className, WNDPROC procedure, int width, int height) {
    WNDCLASSW existing;
    // A class is registered once; later calls with the same name keep the first procedure.
    if (!GetClassInfoW(nullptr, className, &existing)) {
        WNDCLASSW wc;
        wc.lpfnWndProc = procedure;
        wc.lpszClassName = className;
        RegisterClassW(&wc);
    }
    return CreateWindowExW(0, className, L"", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
}
