// Capture, focus, activation and the cursor.
#include "Win32/Messages.h"
#include "Win32/WindowsInternal.h"

using namespace WindowDetail;

namespace {

// Copies the procedure out so that a caller can let go of the lock before calling it. The caller
// must hold s.lock here. A handle with no record gives null, which the callers treat as nobody to
// notify.
WNDPROC ProcOf(WindowState& s, HWND hwnd) {
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->proc : nullptr;
}

}  // namespace

HWND SetCapture(HWND hwnd) {
    WindowState& s = State();
    HWND previous = nullptr;
    WNDPROC previousProc = nullptr;
    {
        std::lock_guard guard(s.lock);
        if (!FindWindow(s, hwnd)) return nullptr;
        previous = s.capture;
        // Capturing again for the same window ends here, so it gets no WM_CAPTURECHANGED about
        // itself.
        if (previous == hwnd) return previous;
        s.capture = hwnd;
        previousProc = ProcOf(s, previous);
    }
    // Sent after the guard's scope has ended, because a window procedure may call back into these
    // functions or run for long, and other threads should not wait on it.
    if (previousProc) previousProc(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture() {
    WindowState& s = State();
    HWND previous = nullptr;
    WNDPROC proc = nullptr;
    {
        std::lock_guard guard(s.lock);
        previous = s.capture;
        // Cleared before the message goes out, so a handler that asks GetCapture already sees no
        // capture.
        s.capture = nullptr;
        proc = ProcOf(s, previous);
    }
    if (proc) proc(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.capture;
}

// Moves the focus in two locked steps with WM_KILLFOCUS between them, so s.focus still names the
// old window while that handler runs. An unknown or disabled window is refused with null and
// changes nothing. Null also comes back when no window had the focus, so it does not by itself
// mean failure.
HWND SetFocus(HWND hwnd) {
    WindowState& s = State();
    HWND previous = nullptr;
    WNDPROC oldProc = nullptr;
    {
        std::lock_guard guard(s.lock);
        previous = s.focus;
        if (hwnd) {
            WindowRecord* w = FindWindow(s, hwnd);
            if (!w || (w->style & WS_DISABLED)) return nullptr;
        }
        if (previous == hwnd) return previous;
        oldProc = ProcOf(s, previous);
    }
    if (oldProc) oldProc(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    WNDPROC newProc = nullptr;
    {
        std::lock_guard guard(s.lock);
        // The old window may have moved the focus itself, or the new one may be gone.
        if (hwnd && !FindWindow(s, hwnd)) {
            s.focus = nullptr;
            return previous;
        }
        s.focus = hwnd;
        newProc = ProcOf(s, hwnd);
    }
    if (newProc) newProc(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.focus;
}

HWND SetActiveWindow(HWND hwnd) {
    WindowState& s = State();
    HWND previous = nullptr;
    WNDPROC oldProc = nullptr, newProc = nullptr;
    {
        std::lock_guard guard(s.lock);
        if (!FindWindow(s, hwnd)) return nullptr;
        previous = s.active;
        if (previous == hwnd) return previous;
        // Unlike in SetFocus, the new value is stored before either message, so both WM_ACTIVATE
        // handlers already see hwnd as the active window.
        s.active = hwnd;
        oldProc = ProcOf(s, previous);
        newProc = ProcOf(s, hwnd);
    }
    constexpr WPARAM kInactive = 0, kActive = 1;
    if (oldProc) oldProc(previous, WM_ACTIVATE, kInactive, reinterpret_cast<LPARAM>(hwnd));
    // The old window's handler may have destroyed hwnd, and newProc was copied before that, so the
    // handle is checked again.
    if (newProc && IsWindow(hwnd)) newProc(hwnd, WM_ACTIVATE, kActive, reinterpret_cast<LPARAM>(previous));
    return previous;
}

HWND GetActiveWindow() {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.active;
}

HCURSOR SetCursor(HCURSOR cursor) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    HCURSOR previous = s.cursor;
    s.cursor = cursor;
    return previous;
}

HCURSOR GetCursor() {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.cursor;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    *point = s.cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    s.cursorPos = POINT{x, y};
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    if (!track || track->cbSize < sizeof(TRACKMOUSEEVENT)) return FALSE;
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, track->hwndTrack);
    if (!w) return FALSE;
    // A cancel removes just the kinds it names: with hover and leave both set, TME_CANCEL |
    // TME_HOVER leaves TME_LEAVE. A request adds to what is set, and the mask keeps its other bits
    // out of the record.
    if (track->dwFlags & TME_CANCEL) w->trackFlags &= ~track->dwFlags;
    else w->trackFlags |= track->dwFlags & (TME_HOVER | TME_LEAVE);
    return TRUE;
}
