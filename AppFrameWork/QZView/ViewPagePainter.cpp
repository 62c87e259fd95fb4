#include "AppFrameWork/QZView/ViewPagePainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DisplayClasses.h"
#include "Raster/RIPImage.h"

namespace {

constexpr int kNormalDisplayMode = 3;
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr int kLargestRaster = 1 << 15;

// The image's logical rectangle is in whole document units, while the
// zoom's origin and scale need not be: the image covers the window and a
// little more, from whole units, and the window's pixels are the part of it
// at `offset`. Document y grows upwards, so the logical bottom lies below the
// top and the image's y scale comes out negative, turning document y into
// device rows downwards.
struct ImagePlacement {
    WOffScreenViewImage::ImageAttributes attributes;
    int offsetX = 0, offsetY = 0;
};

// Document coordinates that a logical rectangle can hold.
constexpr double kLargestCoordinate = 1e9;

// False when the window shows document coordinates beyond what a logical
// rectangle can hold.
bool PlacementFor(const ViewZoom& zoom, int width, int height, ImagePlacement* out) {
    const double scale = zoom.GetScale();
    const DocumentPoint origin = zoom.GetOrigin();
    const DocumentPoint far = zoom.DeviceToDocument(width, height);
    const double left = std::floor(origin.x), top = std::ceil(origin.y);
    const double right = std::max(std::ceil(far.x), left + 1), bottom = std::min(std::floor(far.y), top - 1);
    for (double edge : {left, top, right, bottom})
        if (!(std::fabs(edge) <= kLargestCoordinate)) return false;
    ImagePlacement placement;
    const double pixelsX = std::ceil((right - left) * scale), pixelsY = std::ceil((top - bottom) * scale);
    placement.offsetX = int(std::lround((origin.x - left) * scale));
    placement.offsetY = int(std::lround((top - origin.y) * scale));
    placement.attributes = {{LONG(left), LONG(top), LONG(right), LONG(bottom)},
                            int(std::min(pixelsX, double(kLargestRaster))),
                            int(std::min(pixelsY, double(kLargestRaster))),
                            1};
    *out = placement;
    return true;
}

}  // namespace

bool PaintViewPage(const WQZView& view, int width, int height, std::uint32_t* pixels) {
    if (!pixels || width <= 0 || height <= 0) return false;
    CDrawlibDoc* document = view.GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;

    ImagePlacement placement;
    if (!PlacementFor(view.GetZoom(), width, height, &placement)) return false;
    const int rasterWidth = placement.attributes.width, rasterHeight = placement.attributes.height;
    if (placement.offsetX + width > rasterWidth || placement.offsetY + height > rasterHeight) return false;
    RIPImage* raster = RIPCreateImageEx(1, rasterWidth, rasterHeight, 96, 96, 2, 0xFFFFFF);
    if (!raster) return false;
    WOffScreenViewImage image(raster, placement.attributes);

    // Both buffers are top row first in the same byte order; the raster's
    // pixels are opaque.
    auto* rasterPixels = static_cast<std::uint32_t*>(RIPGetBitmap(raster).getPixels());
    auto rasterRow = [&](int y) { return rasterPixels + std::size_t(y + placement.offsetY) * rasterWidth + placement.offsetX; };
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = pixels + std::size_t(y) * width;
        std::uint32_t* to = rasterRow(y);
        for (int x = 0; x < width; ++x) to[x] = from[x] | kOpaque;
    }

    std::unique_ptr<COffScreenImageDisplay> display =
        MakeDisplayForMode(kNormalDisplayMode, model, const_cast<WQZView*>(&view), &image, 0);
    if (!display) return false;
    const WNodeHandle page = model->GetActivePage();
    display->SetPage(page);
    display->SetStartNode(page);
    display->SetSingleRect(true);
    display->SetAllowAbort(false);
    display->StartDisplay(nullptr);
    if (display->IsValid()) {
        image.PreDisplay();
        display->DoDisplay(nullptr);
        image.PostDisplay();
    }
    display->EndDisplay(nullptr);

    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = rasterRow(y);
        std::uint32_t* to = pixels + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) to[x] = from[x] & ~kOpaque;
    }
    return true;
}
