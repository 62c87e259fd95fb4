// The one entry that opens a view's navigator (the view command's pop-up and
// the view frame's corner button).
#pragma once

#include "Win32/Types.h"

class WQZView;

// Opens the navigator of the view centred on the screen point; the pointer
// goes back to that point when it closes. Without a view there is nothing to
// navigate and nothing opens. True when it opened.
bool ShowNavigatorDialog(WQZView* view, const POINT& point);
