/*
 * Steps a ratio along the zoom ladder, finds the ratio that fits an image and keeps a view origin
 * in range. No state is kept between calls. The steps work on whole quotients, so a fitted ratio
 * such as 37/100 joins the ladder at its next step, 1/2 going in or 1/3 going out.
 */
#include "AppFrameWork/ImageView/ImageViewZoom.h"

#include <algorithm>
#include <cstdlib>

namespace ImageView {

namespace {
constexpr Zoom kSmallest{1, 10};
constexpr long kLargestPercent = 1600;

bool IsUsable(const Zoom& zoom) { return zoom.numerator > 0 && zoom.denominator > 0; }
}  // namespace

long Zoom::Percent() const {
    if (denominator == 0) return 0;
    return std::labs(numerator) * 100 / std::labs(denominator);
}

Zoom ZoomInStep(Zoom zoom) {
    // A zero numerator (an image far larger than the area) would divide by
    // zero below; it is as small as a zoom gets.
    if (!IsUsable(zoom)) zoom = kSmallest;
    const long n = zoom.numerator, d = zoom.denominator;
    if (n == d) return {2, 1};
    const long q = n / d;
    if (q < 1) {
        // k is the divisor of the next larger step: 30/100 gives 3, so 1/3, while 1/3 itself
        // divides evenly and moves on to 1/2.
        long k = d / n;
        if (k * n == d) --k;
        if (d / n >= 5) k = 4;
        return {1, k};
    }
    if (q < 4) return {q + 1, 1};
    if (q <= 5) return {6, 1};
    return {16, 1};
}

std::optional<Zoom> ZoomOutStep(Zoom zoom) {
    if (!IsUsable(zoom)) return std::nullopt;
    const long n = zoom.numerator, d = zoom.denominator;
    if (n == d) return Zoom{1, 2};
    const long q = n / d;
    if (q < 1) {
        if (n * kSmallest.denominator <= d) return std::nullopt;
        const long r = d / n;
        if (r < 4) return Zoom{1, r + 1};
        return kSmallest;
    }
    if (q == 5 || q == 6) return Zoom{4, 1};
    if (q >= 7) return Zoom{6, 1};
    // Between steps the whole part is already smaller: 250/100 goes to 2/1, but an exact 2/1 goes
    // to 1/1.
    return Zoom{q * d == n ? q - 1 : q, 1};
}

std::optional<Zoom> FitZoom(long visibleWidth, long visibleHeight, long imageWidth, long imageHeight) {
    if (visibleWidth <= 0 || visibleHeight <= 0 || imageWidth <= 0 || imageHeight <= 0) return std::nullopt;
    auto fit = [](long visible, long image) {
        long percent = static_cast<long>(static_cast<long long>(visible) * 100 / image);
        if (percent > 100) percent -= percent % 10;
        return percent;
    };
    const long percent = std::clamp(std::min(fit(visibleWidth, imageWidth), fit(visibleHeight, imageHeight)), 1L,
                                    kLargestPercent);
    return Zoom{percent, 100};
}

double ClampOrigin(double origin, long visible, long image, Zoom zoom) {
    if (!IsUsable(zoom)) zoom = kSmallest;
    // The visible extent in image pixels.
    const double span = static_cast<double>(visible) * zoom.denominator / zoom.numerator;
    // At 2/1, 200 visible pixels span 100 image pixels: a 300-pixel image allows origins from 0 to
    // 200, a 60-pixel one is centred at -20.
    if (span < image) return std::clamp(origin, 0.0, image - span);
    return (image - span) / 2;
}

}  // namespace ImageView
