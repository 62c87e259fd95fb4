/*
 * Widens an OLE item's rectangle by a fixed margin, computing in 64 bits and clamping, so edges
 * near the 32-bit limits cannot wrap.
 */
#include "services/Clipboard/OleItemExtents.h"

#include <limits>

namespace {
constexpr std::int64_t kMargin = 3810;

std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}
}  // namespace

void InflateOleItemExtents(OleItemRect& rect) {
    rect.left = Saturated(std::int64_t{rect.left} - kMargin);
    rect.right = Saturated(std::int64_t{rect.right} + kMargin);
    // Top and bottom move apart whichever of them is the greater.
    rect.top = Saturated(std::int64_t{rect.top} + (rect.top > rect.bottom ? kMargin : -kMargin));
    // Compares with the top already moved: for top = bottom = 100, top becomes -3710 and bottom
    // 3910.
    rect.bottom = Saturated(std::int64_t{rect.bottom} + (rect.bottom < rect.top ? -kMargin : kMargin));
}
