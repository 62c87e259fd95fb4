// Off-screen rasters. Coordinates are pixels, x from the left and y counted
// from the bottom row; rectangles are inclusive of both corners.
#pragma once

#include "Skia/SkBitmap.h"
#include "Win32/GdiTypes.h"

struct RIPRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool IsEmpty() const { return x1 < x0 || y1 < y0; }
    friend bool operator==(const RIPRect&, const RIPRect&) = default;
};

// The intersection; empty when the two do not meet.
RIPRect RIPIntersect(const RIPRect& a, const RIPRect& b);

struct RIPImage;

// A raster of width × height pixels filled with the background colour; null
// for a size that is not positive or too large, or more than one plane.
RIPImage* RIPCreateImageEx(int planes, int width, int height, int resolutionX, int resolutionY, int type,
                           COLORREF background);
void RIPDestroyImage(RIPImage* image);

int RIPGetWidth(const RIPImage* image);
int RIPGetHeight(const RIPImage* image);
int RIPGetType(const RIPImage* image);
void RIPSetType(RIPImage* image, int type);
int RIPGetResolutionX(const RIPImage* image);
int RIPGetResolutionY(const RIPImage* image);
// {0, 0, width − 1, height − 1}.
RIPRect RIPGetBounds(const RIPImage* image);
// The pixels, top row first, for canvases and blits.
SkBitmap& RIPGetBitmap(RIPImage* image);

// CLR_INVALID outside the raster.
COLORREF RIPGetPixel(const RIPImage* image, int x, int y);

// Drawing is limited to the clip rectangle while one is set.
void RIPSetClipRect(RIPImage* image, const RIPRect& clip);
// False, and *clip untouched, when no clip is set.
bool RIPGetClipRect(const RIPImage* image, RIPRect* clip);
void RIPRemoveClip(RIPImage* image);

// The raster rectangle of a device rectangle (top-down, right and bottom
// edges left out) on a raster of the given height.
RIPRect RIPRectFromDeviceRect(const RECT& device, int rasterHeight);
