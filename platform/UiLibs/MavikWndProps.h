// Look properties of a window that the skin keeps beside it (whether the
// pointer hot-tracks it), found by the window handle.
#pragma once

#include "Win32/Types.h"

class MavikWndProps {
public:
    bool IsHotTracked() const { return m_hotTracked; }

    // Gives the window a properties object (owned by the table); false for
    // no window or when it has one.
    static bool SetProps(HWND window);
    // Null when the window has none.
    static MavikWndProps* GetProps(HWND window);
    static void RemoveProps(HWND window);
    // False when the window has no properties.
    static bool SetHotTracked(HWND window, bool hot);

private:
    bool m_hotTracked = false;
};

// Whether two windows belong to the same process (every window of this
// windowing layer belongs to this one); false when either is missing.
bool AreInSameProcess(HWND first, HWND second);
