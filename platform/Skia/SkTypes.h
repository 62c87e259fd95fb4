// Colours and rectangles of the raster drawing layer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

using SkScalar = float;
// Unpremultiplied ARGB, alpha in the high byte.
using SkColor = uint32_t;
using SkAlpha = uint8_t;

// The reference count is std::shared_ptr's and lives outside the object, so wrapping one raw
// pointer twice would delete it twice.
template <class T>
using sk_sp = std::shared_ptr<T>;

// Each channel is cut to its low 8 bits, not clamped, so 256 becomes 0. SkColorSetARGB(0x80, 0xFF,
// 0, 0) gives 0x80FF0000.
constexpr SkColor SkColorSetARGB(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (SkColor(a & 0xFF) << 24) | (SkColor(r & 0xFF) << 16) | (SkColor(g & 0xFF) << 8) | SkColor(b & 0xFF);
}
constexpr SkColor SkColorSetRGB(unsigned r, unsigned g, unsigned b) { return SkColorSetARGB(0xFF, r, g, b); }
constexpr unsigned SkColorGetA(SkColor c) { return (c >> 24) & 0xFF; }
constexpr unsigned SkColorGetR(SkColor c) { return (c >> 16) & 0xFF; }
constexpr unsigned SkColorGetG(SkColor c) { return (c >> 8) & 0xFF; }
constexpr unsigned SkColorGetB(SkColor c) { return c & 0xFF; }

constexpr SkColor SK_ColorTRANSPARENT = 0x00000000;
constexpr SkColor SK_ColorBLACK = 0xFF000000;
constexpr SkColor SK_ColorWHITE = 0xFFFFFFFF;
constexpr SkColor SK_ColorRED = 0xFFFF0000;
constexpr SkColor SK_ColorGREEN = 0xFF00FF00;
constexpr SkColor SK_ColorBLUE = 0xFF0000FF;

// Stores edges, not a size. Nothing sorts them, so width() and height() go negative when the edges
// are swapped.
struct SkRect {
    SkScalar fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;

    static constexpr SkRect MakeLTRB(SkScalar l, SkScalar t, SkScalar r, SkScalar b) { return {l, t, r, b}; }
    // The size is turned into far edges: (10, 20, 30, 40) is stored as {10, 20, 40, 60}.
    static constexpr SkRect MakeXYWH(SkScalar x, SkScalar y, SkScalar w, SkScalar h) { return {x, y, x + w, y + h}; }
    static constexpr SkRect MakeWH(SkScalar w, SkScalar h) { return {0, 0, w, h}; }
    constexpr SkScalar left() const { return fLeft; }
    constexpr SkScalar top() const { return fTop; }
    constexpr SkScalar right() const { return fRight; }
    constexpr SkScalar bottom() const { return fBottom; }
    constexpr SkScalar width() const { return fRight - fLeft; }
    constexpr SkScalar height() const { return fBottom - fTop; }
    // Negating the "less than" test makes a rectangle with a NaN edge empty too, besides
    // zero-sized and inverted ones.
    constexpr bool isEmpty() const { return !(fLeft < fRight && fTop < fBottom); }
};

// Sums and differences of edges are plain int32_t arithmetic, so x + w and fRight - fLeft must fit
// in 32 bits.
struct SkIRect {
    int32_t fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;

    static constexpr SkIRect MakeLTRB(int32_t l, int32_t t, int32_t r, int32_t b) { return {l, t, r, b}; }
    static constexpr SkIRect MakeXYWH(int32_t x, int32_t y, int32_t w, int32_t h) { return {x, y, x + w, y + h}; }
    static constexpr SkIRect MakeWH(int32_t w, int32_t h) { return {0, 0, w, h}; }
    constexpr int32_t left() const { return fLeft; }
    constexpr int32_t top() const { return fTop; }
    constexpr int32_t right() const { return fRight; }
    constexpr int32_t bottom() const { return fBottom; }
    constexpr int32_t width() const { return fRight - fLeft; }
    constexpr int32_t height() const { return fBottom - fTop; }
    constexpr bool isEmpty() const { return !(fLeft < fRight && fTop < fBottom); }
    // Replaces this with the intersection; false (and unchanged) when empty.
    bool intersect(const SkIRect& o) {
        // Built aside so that a miss leaves this rectangle alone. {0, 0, 10, 10} with {5, 5, 20,
        // 20} gives {5, 5, 10, 10}; rectangles that merely touch leave a zero width or height and
        // so return false.
        SkIRect r{std::max(fLeft, o.fLeft), std::max(fTop, o.fTop), std::min(fRight, o.fRight),
                  std::min(fBottom, o.fBottom)};
        if (r.isEmpty()) return false;
        *this = r;
        return true;
    }
    // Compares the four edges, so two empty rectangles with different edges are unequal.
    friend constexpr bool operator==(const SkIRect&, const SkIRect&) = default;
};
