// Timers on the framework clock.
//
// The clock is virtual: it starts at 0 and moves only when the framework (or
// a test, or the console's "tick") advances it. A timer is due when the clock
// has reached its due time; it then yields one WM_TIMER (never a backlog) and
// is rescheduled one period after the time the message was taken.
#pragma once

#include <optional>

#include "Win32/Types.h"

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// With a window, the id is the caller's and replaces that window's timer of
// the same id; without one a new non-zero id is returned. 0 on failure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
// The framework clock in milliseconds.
DWORD GetTickCount();

namespace QvoWin32 {

class FrameworkClock {
public:
    static uint64_t Now();
    // Moves the clock forward (never back).
    static void Advance(uint64_t ms);
    static void SetNow(uint64_t ms);
    // The earliest due time of the calling thread's timers.
    static std::optional<uint64_t> NextDue();
};

// A thread timer whose period is kept as given (1 ms at least), as the
// window-skin library's timers keep theirs; 0 on failure. KillTimer ends it.
UINT_PTR SetPreciseTimer(UINT elapseMs, TIMERPROC proc);

// Timers of the calling thread (tests).
size_t TimerCount();
void KillAllTimers();
// Ends the window's timers and drops its posted messages (it is being destroyed).
void KillWindowTimers(HWND hwnd);

}  // namespace QvoWin32
