/*
 * Counts open waits in one atomic shared by all windows; a surplus reset leaves it at zero.
 */
#include "WindowSkin/WaitCursor.h"

#include <atomic>

namespace {
std::atomic<int> g_depth{0};
}  // namespace

void UICUR_SetWaitCursor(HWND) { ++g_depth; }

void UICUR_ResetWaitCursor(HWND) {
    int depth = g_depth.load();
    while (depth > 0 && !g_depth.compare_exchange_weak(depth, depth - 1)) {
    }
}

int UICUR_WaitCursorDepth() { return g_depth.load(); }
