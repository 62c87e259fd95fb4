/*
 * Each tick of one framework timer advances the application's own timer by a fixed 60000 ms,
 * however long the tick really took.
 */
#include "AppFrameWork/Backup/AutoBackupTimer.h"

#include "AppFrameWork/QZApp/AppMembers.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Win32/Timers.h"

namespace Backup {

namespace {
constexpr UINT kPeriodMs = 60000;
UINT_PTR g_timer = 0;

void OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (WQZApp* app = WQZApp::Get()) app->GetApplicationTimer().Advance(kPeriodMs);
}
}  // namespace

void StartAutoBackupTimer() {
    // An id kept while the framework has no timers left is stale, so a new timer is set.
    if (g_timer && QvoWin32::TimerCount() > 0) return;
    g_timer = SetTimer(nullptr, 0, kPeriodMs, &OnTimer);
}

void StopAutoBackupTimer() {
    if (g_timer) KillTimer(nullptr, g_timer);
    g_timer = 0;
}

bool IsAutoBackupTimerRunning() { return g_timer != 0; }

}  // namespace Backup
