/*
 * Merges the move and show requests for a window into one entry, where a later request replaces an
 * earlier one of its kind, and Apply makes one SetWindowPos call per entry.
 */
#include "Framework/Frames/WindowMover.h"

#include "Win32/Windows.h"

namespace Framework {

DeferredWindowMover::Move& DeferredWindowMover::Entry(HWND window) {
    for (Move& move : m_moves)
        if (move.window == window) return move;
    RECT none{-1, -1, -1, -1};
    m_moves.push_back(Move{window, none, -1});
    return m_moves.back();
}

void DeferredWindowMover::MoveWindow(HWND window, const RECT& place) {
    if (window) Entry(window).place = place;
}

void DeferredWindowMover::ShowWindow(HWND window, bool shown) {
    if (window) Entry(window).show = shown ? 1 : 0;
}

void DeferredWindowMover::Apply() {
    std::vector<Move> moves;
    // The list is emptied first, so requests made by handlers during SetWindowPos start a new
    // batch and do not disturb this loop.
    moves.swap(m_moves);
    for (const Move& move : moves) {
        if (!::IsWindow(move.window)) continue;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        const RECT& r = move.place;
        const bool placed = !(r.left == -1 && r.top == -1 && r.right == -1 && r.bottom == -1);
        if (!placed) flags |= SWP_NOMOVE | SWP_NOSIZE;
        if (move.show == 1) flags |= SWP_SHOWWINDOW;
        if (move.show == 0) flags |= SWP_HIDEWINDOW;
        ::SetWindowPos(move.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
    }
}

}  // namespace Framework
