// Drawing a view's desktop and page backgrounds into an off-screen raster or
// onto a drawing context (with its raster canvas, or else its device context).
#pragma once

#include "AppFrameWork/ViewImage/PageBackgroundGeometry.h"
#include "AppFrameWork/ViewImage/ViewBackgroundColours.h"
#include "Raster/CgiDC.h"
#include "Raster/RIPDraw.h"

namespace ViewImage {

// Fills the rectangle within the raster's clip, ignoring the clip for the
// fill itself and keeping it afterwards; false (nothing drawn) when the two
// do not meet.
bool FillRectClipped(RIPImage* raster, const RIPRect& rect, COLORREF colour);

// The whole raster in the desktop colour; false without a raster.
bool FillRasterWithDesktop(RIPImage* raster, COLORREF desktop);
// A device rectangle of the raster (clamped to it, clip ignored).
bool FillRasterRectWithDesktop(RIPImage* raster, const RECT& deviceRect, COLORREF desktop);

// One page into a raster; page rectangles in device pixels.
void DrawPageFill(RIPImage* raster, const RECT& page, COLORREF paper);
void DrawPageBorderAndShadow(RIPImage* raster, const RECT& page, bool withRightShadow, bool showShadow,
                             const BackgroundColours& colours);
// Every page of the layout into the raster.
void DrawPageBackgroundIntoRaster(RIPImage* raster, const PageBackgroundLayout& layout,
                                  const BackgroundColours& colours);

// The bounding box of the context's clip in the desktop colour; false when
// the context has neither a canvas nor a device context.
bool FillDesktopDirect(__CGIDC* dc, COLORREF desktop);
// The desktop, then every page of the layout, onto the context; nothing when
// the layout hides the pages.
bool DrawBackgroundDirect(__CGIDC* dc, const PageBackgroundLayout& layout, const BackgroundColours& colours);

}  // namespace ViewImage
