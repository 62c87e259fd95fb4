// The links docker's panel: the list's header, then one row per entry in
// list order (its icon, its name and its page), the selected rows marked.
// It is drawn again whenever the list or its selection changes.
#pragma once

#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

class WLinksAndAnchorsDS;

namespace LinksDocker {

inline constexpr int kRowHeight = 20;
inline constexpr int kIconSize = 16;

void DrawList(HDC dc, const RECT& panel, WLinksAndAnchorsDS& source);
// Has the shown docker drawn again.
void Invalidate();

}  // namespace LinksDocker
