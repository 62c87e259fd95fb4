// Drops data on a window as a file manager would: the registered drop
// target of the window under a point (or of its nearest parent that has
// one) sees drag enter, drag over and the drop.
#pragma once

#include <cstdint>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "Win32/Types.h"

struct WindowDropResult {
    HWND target = nullptr;  // the window whose target took part; null: none under the point
    uint32_t effect = 0;    // the drop effect carried out; 0: refused
};

// The window under a client point of `top` (itself or one of its
// descendants) that has a drop target; null when none has.
HWND FindDropWindowAt(HWND top, POINT clientPoint);
// Drops the data at a client point of `top` on the target found there.
WindowDropResult DropOnWindowAt(HWND top, POINT clientPoint, const QvoClip::DataPtr& data, uint32_t keyState = 0);
// The data object of a file drop.
QvoClip::DataPtr MakeFileDropData(const std::vector<QvoString>& files);
