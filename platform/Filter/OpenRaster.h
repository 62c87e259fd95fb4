// The layered image that bitmap editors exchange (OpenRaster: a zip of
// "mimetype", "stack.xml", one PNG per layer, the merged image and a
// thumbnail). Layers keep their placement, opacity, name and visibility;
// stacks nest. Reading checks every count, size and depth and refuses a
// damaged file with the reason.
#pragma once

#include <string>
#include <vector>

#include "Filter/BitmapCodec.h"
#include "Strings/QvoString.h"

struct OpenRasterItem {
    QvoString name;
    double opacity = 1.0;  // 0 to 1
    bool visible = true;
    bool isStack = false;
    // A layer: its pixels and their top-left corner on the canvas (y down).
    int x = 0, y = 0;
    DecodedBitmap image;
    // A stack: what it holds, the topmost first (as the file lists them).
    std::vector<OpenRasterItem> children;
};

struct OpenRasterImage {
    int width = 0, height = 0;  // the canvas
    OpenRasterItem root{QvoString(), 1.0, true, true, 0, 0, {}, {}};
};

// Limits of what a file may hold.
inline constexpr size_t kOpenRasterMaxLayers = 1024;
inline constexpr int kOpenRasterMaxDepth = 32;

// The OpenRaster bytes start with its signature (a zip whose first entry is
// the stored mimetype).
bool StartsAsOpenRaster(const unsigned char* bytes, size_t size);

bool WriteOpenRasterFile(const QvoString& path, const OpenRasterImage& image, std::string& error);
bool ReadOpenRaster(const unsigned char* bytes, size_t size, OpenRasterImage& image, std::string& error);
bool ReadOpenRasterFile(const QvoString& path, OpenRasterImage& image, std::string& error);

// The visible layers drawn over each other onto a transparent canvas.
DecodedBitmap FlattenOpenRaster(const OpenRasterImage& image);
