// Whether a view of this program holds the mouse capture (a drag is on).
#pragma once

class CDrawlibView;

// False for null and for views that are not this program's.
bool IsQZViewHoldingMouseCapture(CDrawlibView* view);
// True when the view is one of this program's views.
bool IsQZView(CDrawlibView* view);
