// The image view's zoom: a ratio numerator / denominator stepped along a
// ladder of 10 %, 25 %, 33 %, 50 %, 100 %, 200 %, 300 %, 400 %, 600 % and
// 1600 %, and the zoom that fits an image into the visible area.
#pragma once

#include <optional>

namespace ImageView {

struct Zoom {
    long numerator = 1;
    long denominator = 1;
    long Percent() const;
    bool operator==(const Zoom&) const = default;
};

// One step in; a ratio off the ladder goes to the next ladder step. A zoom
// without a positive numerator or denominator counts as the smallest.
Zoom ZoomInStep(Zoom zoom);
// One step out; nothing at 1/10 (and below it).
std::optional<Zoom> ZoomOutStep(Zoom zoom);
// The zoom (percent / 100) that fits an image into the visible area: each
// axis's percentage truncated, above 100 rounded down to tens, the smaller
// one, between 1 % and 1600 %. Nothing for an empty image or area.
std::optional<Zoom> FitZoom(long visibleWidth, long visibleHeight, long imageWidth, long imageHeight);

// The image coordinate at the visible area's near edge along one axis: when
// the zoomed image is larger than the visible extent the origin keeps the
// image covering it, otherwise it centres the image in it.
double ClampOrigin(double origin, long visible, long image, Zoom zoom);

}  // namespace ImageView
