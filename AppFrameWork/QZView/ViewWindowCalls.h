// What the view needs of its window, without the drawing layer's headers
// (they clash with the document engine's).
#pragma once

#include <cstdint>

#include "Win32/Windows.h"

class ViewWindow;
class WQZView;

// A child of `parent` filling its client area; null when it cannot be made.
ViewWindow* CreateViewWindowIn(WQZView& view, HWND parent);
// Destroys the window (which deletes its object); null is ignored.
void DestroyViewWindow(ViewWindow* window);
void InvalidateViewWindow(ViewWindow* window);
// A null rectangle invalidates the whole client area.
void InvalidateViewWindowRect(ViewWindow* window, const RECT* rect, bool erase);
// The window's platform handle; null without a window.
HWND GetViewWindowHandle(const ViewWindow* window);
// A window timer whose ticks reach the view's timer of that id; nothing
// without a window.
void StartViewWindowTimer(ViewWindow* window, uint64_t id, unsigned milliseconds);
void StopViewWindowTimer(ViewWindow* window, uint64_t id);
