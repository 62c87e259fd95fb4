/*
 * Empties the thread's queue of key presses and releases, remembering Escape, and then dispatches
 * what waits for the status bar window. A static flag turns away nested calls, since a dispatched
 * message can run code that calls back in here.
 */
#include "AppFunctionalCore/StatusBar/StatusPump.h"

#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"

namespace {

// The import placement state, which keeps the status bar's messages waiting.
constexpr GUID kImportPlacement{0x5F85CCD2, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};

bool g_pumping = false;

}  // namespace

bool PumpStatusBarMessages() {
    if (g_pumping) return false;
    g_pumping = true;
    bool escape = false;
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE))
        if (msg.wParam == VK_ESCAPE) escape = true;
    if (StateMachine::GetActiveStateIdentifier() != kImportPlacement) {
        WDrawStatBar* bar = GetDrawStatusBar();
        // Without a window the loop must not run: a null handle would make PeekMessageW take the
        // messages of all the thread's windows.
        if (HWND window = bar ? bar->GetSafeHwnd() : nullptr) {
            while (PeekMessageW(&msg, window, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    }
    g_pumping = false;
    return escape;
}
