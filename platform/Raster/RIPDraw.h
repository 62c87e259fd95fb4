// Drawing on off-screen rasters; every call draws within the raster's clip.
#pragma once

#include "Raster/RIPImage.h"

constexpr int RIP_FILL_SOLID = 0;

struct RIPFillMode {
    COLORREF colour = 0;
    int style = RIP_FILL_SOLID;
};

// Null for a style other than solid.
RIPFillMode* RIPCreateFillMode(COLORREF colour, int style);
void RIPDestroyFillMode(RIPFillMode* mode);

void RIPFastSolidRect(RIPImage* image, const RIPRect& rect, COLORREF colour);
void RIPFillRect(RIPImage* image, const RIPRect& rect, const RIPFillMode* mode);
// Outlines width × height pixels from (x, y) (bottom-left) in the colour,
// filling the inside with the fill mode when one is given.
void RIPRectangle(RIPImage* image, int x, int y, int width, int height, COLORREF outline, const RIPFillMode* fill);
// Both end points included.
void RIPLine(RIPImage* image, int x0, int y0, int x1, int y1, COLORREF colour);
// Scales the source rectangle into the target rectangle; false when either
// is empty or outside its raster.
bool RIPStretchBlit(RIPImage* target, const RIPRect& targetRect, const RIPImage* source, const RIPRect& sourceRect,
                    bool smooth);
// Draws the whole raster scaled into the device rectangle of the context.
bool RIPDisplayImageRect(const RIPImage* image, HDC dc, const RECT& target);
// A brush for the colour; a raster of 32 bits needs no dithering.
HBRUSH RIPCreateDitherBrush(COLORREF colour);
