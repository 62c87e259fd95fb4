/*
 * Converts between document rectangles, whose y grows upwards, and thumbnail pixels, whose y grows
 * downwards. ExtentAround gives the area that ComputeLayout scales to a thumbnail; CursorClip and
 * ClampInto limit the pointer, and PanTarget turns an offset back into a document point.
 */
#include "AppFrameWork/ViewTools/NavigatorLayout.h"

#include <algorithm>

namespace Navigator {

DocRect ExtentAround(const DocRect& page, const DocRect& visible) {
    return DocRect{std::min(page.left, visible.left), std::min(page.bottom, visible.bottom),
                   std::max(page.right, visible.right), std::max(page.top, visible.top)};
}

NavigatorLayout ComputeLayout(const DocRect& extent, const DocRect& visible, int baseSize) {
    NavigatorLayout layout;
    const double W = extent.Width(), H = extent.Height();
    // Written as !(W > 0) so that a NaN size is refused as well as an empty or reversed one.
    if (!(W > 0) || !(H > 0) || baseSize <= 0) return layout;
    int w = baseSize, h = baseSize;
    if (W > H) h = std::max(1, static_cast<int>(H / W * baseSize));
    if (W < H) w = std::max(1, static_cast<int>(W / H * baseSize));
    // With a 200 x 100 extent and base size 100, the sides 100 and 50 become 50 and 25. A side of
    // 1 truncates to 0 here.
    w = static_cast<int>(w * 0.5);
    h = static_cast<int>(h * 0.5);
    layout.width = w;
    layout.height = h;
    const double left = visible.left - extent.left;
    const double top = visible.top - extent.bottom;
    layout.visibleWidth = static_cast<int>(visible.Width() / W * w);
    layout.visibleHeight = static_cast<int>(visible.Height() / H * h);
    // H - top flips the axis: in that example, a visible top 75 above the extent's bottom gives
    // (100 - 75) / 100 * 25 = 6.25, so 6 pixels down.
    layout.visibleOffset = POINT{static_cast<int>(left / W * w), static_cast<int>((H - top) / H * h)};
    return layout;
}

RECT CursorClip(const RECT& control, int visibleWidth, int visibleHeight) {
    RECT clip{control.left + visibleWidth / 2, control.top + visibleHeight / 2, control.right - visibleWidth / 2,
              control.bottom - visibleHeight / 2};
    // A visible area larger than the thumbnail leaves one point: the centre.
    if (clip.right <= clip.left) clip.left = clip.right = (control.left + control.right) / 2, ++clip.right;
    if (clip.bottom <= clip.top) clip.top = clip.bottom = (control.top + control.bottom) / 2, ++clip.bottom;
    return clip;
}

POINT ClampInto(POINT p, const RECT& clip) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; an empty clip gives its top-left.
    return POINT{std::clamp<int>(p.x, clip.left, std::max<int>(clip.left, clip.right - 1)),
                 std::clamp<int>(p.y, clip.top, std::max<int>(clip.top, clip.bottom - 1))};
}

POINT PanTarget(const DocRect& extent, SIZE control, POINT offset) {
    if (control.cx <= 0 || control.cy <= 0) return POINT{static_cast<int>(extent.left), static_cast<int>(extent.top)};
    return POINT{static_cast<int>(extent.Width() / control.cx * offset.x + extent.left),
                 static_cast<int>(extent.top - extent.Height() / control.cy * offset.y)};
}

}  // namespace Navigator
