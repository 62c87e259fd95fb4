// What the view needs of its window, without the drawing layer's headers
// (they clash with the document engine's).
#pragma once

#include "Win32/Windows.h"

class ViewWindow;
class WQZView;

// A child of `parent` filling its client area; null when it cannot be made.
ViewWindow* CreateViewWindowIn(WQZView& view, HWND parent);
// Destroys the window (which deletes its object); null is ignored.
void DestroyViewWindow(ViewWindow* window);
void InvalidateViewWindow(ViewWindow* window);
// The window's platform handle; null without a window.
HWND GetViewWindowHandle(const ViewWindow* window);
