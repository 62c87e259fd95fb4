// Scroll bars of windows and scroll-bar controls.
#include <algorithm>

#include "Win32/Paint.h"
#include "Win32/WindowsInternal.h"

using namespace WindowDetail;

namespace {

// SB_HORZ, SB_VERT and SB_CTL index the scroll array directly. SB_BOTH is no single bar and gives
// null, as does an unknown window. The pointer leads into the window record, so it is good only
// while the caller holds the lock.
ScrollBarState* BarOf(WindowState& s, HWND hwnd, int bar) {
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
    return &w->scroll[bar];
}

// The page fits the range and the position the last page.
void Clamp(SCROLLINFO& info) {
    if (info.nMax < info.nMin) info.nMax = info.nMin;
    const int64_t span = int64_t(info.nMax) - info.nMin + 1;
    if (int64_t(info.nPage) > span) info.nPage = static_cast<UINT>(span);
    // With a range of 0 to 99 and a page of 10, the last position is 99 - 9 = 90, so a position of
    // 95 becomes 90. A page of 0 counts like a page of 1 and allows 99.
    const int64_t lastPos = int64_t(info.nMax) - std::max<int64_t>(int64_t(info.nPage) - 1, 0);
    info.nPos = static_cast<int>(std::clamp<int64_t>(info.nPos, info.nMin, std::max<int64_t>(lastPos, info.nMin)));
    info.nTrackPos = static_cast<int>(std::clamp<int64_t>(info.nTrackPos, info.nMin, std::max<int64_t>(lastPos, info.nMin)));
}

}  // namespace

// Copies the fields that fMask names, then clamps the whole state, so a new range or page may also
// move a position that the caller did not pass. Returns the position after clamping; 0 is also the
// answer for a missing bar or null info.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    int position = 0;
    {
        WindowState& s = State();
        std::lock_guard guard(s.lock);
        ScrollBarState* state = BarOf(s, hwnd, bar);
        if (!state || !info) return 0;
        SCROLLINFO& held = state->info;
        if (info->fMask & SIF_RANGE) {
            held.nMin = info->nMin;
            held.nMax = info->nMax;
        }
        if (info->fMask & SIF_PAGE) held.nPage = info->nPage;
        if (info->fMask & SIF_POS) held.nPos = info->nPos;
        if (info->fMask & SIF_TRACKPOS) held.nTrackPos = info->nTrackPos;
        Clamp(held);
        position = held.nPos;
    }
    // A scroll-bar control shows its thumb where it now is.
    if (redraw && bar == SB_CTL) InvalidateRect(hwnd, nullptr, TRUE);
    return position;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    ScrollBarState* state = BarOf(s, hwnd, bar);
    if (!state || !info) return FALSE;
    const SCROLLINFO& held = state->info;
    // Only the fields named in the caller's fMask are written; the others keep what the caller had
    // in them.
    if (info->fMask & SIF_RANGE) {
        info->nMin = held.nMin;
        info->nMax = held.nMax;
    }
    if (info->fMask & SIF_PAGE) info->nPage = held.nPage;
    if (info->fMask & SIF_POS) info->nPos = held.nPos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = held.nTrackPos;
    return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    // Checked here because SetScrollInfo answers failure with 0, which is also a valid position.
    if (!IsWindow(hwnd) || bar < SB_HORZ || bar > SB_CTL) return FALSE;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    // Read before the change, because SetScrollInfo returns the new position and this function
    // returns the old one.
    int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info;
    info.fMask = SIF_POS;
    // A missing window or bar gives 0, the same as a bar standing at 0.
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    if (!FindWindow(s, hwnd) || bar > SB_BOTH || arrows > ESB_DISABLE_BOTH) return FALSE;
    // SB_BOTH covers the two window bars and leaves out SB_CTL. BarOf cannot return null here,
    // since the window was found under this same lock and each b is in range.
    for (int b : {SB_HORZ, SB_VERT, SB_CTL})
        if (static_cast<UINT>(b) == bar || (bar == SB_BOTH && b != SB_CTL)) BarOf(s, hwnd, b)->disabledArrows = arrows;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w || bar < SB_HORZ || bar > SB_BOTH) return FALSE;
    for (int b : {SB_HORZ, SB_VERT, SB_CTL})
        if (b == bar || (bar == SB_BOTH && b != SB_CTL)) w->scroll[b].shown = show != FALSE;
    // A scroll-bar control is a window of its own, so showing or hiding it also changes that
    // window's WS_VISIBLE style.
    if (bar == SB_CTL) {
        if (show) w->style |= WS_VISIBLE;
        else w->style &= ~WS_VISIBLE;
    }
    return TRUE;
}

namespace QvoWin32 {

UINT ScrollBarDisabledArrows(HWND hwnd, int bar) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    ScrollBarState* state = BarOf(s, hwnd, bar);
    // An unknown window or bar is reported with both arrows disabled, so a caller does not take
    // them for usable.
    return state ? state->disabledArrows : ESB_DISABLE_BOTH;
}

bool IsScrollBarShown(HWND hwnd, int bar) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    ScrollBarState* state = BarOf(s, hwnd, bar);
    return state && state->shown;
}

}  // namespace QvoWin32
