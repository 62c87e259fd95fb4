// The window skin's drawing on a drawing context (a device context or a
// raster canvas): solid fills, images of image lists, and push buttons
// with a named image.
#pragma once

#include <cstdint>

#include "Raster/CgiDC.h"
#include "Win32/ImageList.h"

namespace WindowPainter {
// Names an image of an image list for DrawButton ("guid://..." keys); a
// null list forgets the name. The list must outlive the name.
void RegisterNamedImage(const wchar_t* key, HIMAGELIST list, int index);
// Forgets the name when it still names an image of this list.
void ForgetNamedImage(const wchar_t* key, HIMAGELIST list);
}  // namespace WindowPainter

class WWindowPainter {
public:
    static constexpr int kButtonBorder = 1;

    // Fills the rectangle with a scheme colour (0xAARRGGBB).
    static void FillSolidRect(__CGIDC* dc, const RECT& rect, uint32_t argb);
    // Draws an image with its masked pixels left out (after the list's
    // background colour is set, as on a device context).
    static bool DrawImage(__CGIDC* dc, HIMAGELIST list, int index, int x, int y);
    // A raised button filling the rectangle, framed when `flags` has
    // kButtonBorder, with the named image centred in it (none for a null or
    // unknown key).
    static void DrawButton(__CGIDC* dc, const RECT& rect, const wchar_t* imageKey, int flags);
    // Draws the named image in the rectangle: placement kIconCentred centres
    // it, any other puts it at the top left. False for a null or unknown key.
    static constexpr int kIconCentred = 2;
    static bool DrawIcon(__CGIDC* dc, const wchar_t* imageKey, const RECT& rect, int placement);
};
