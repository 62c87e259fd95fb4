// Value types of the window classes: points, sizes and rectangles over the
// Win32 structures, so either can be passed where the other is expected.
#pragma once

#include <algorithm>

#include "Win32/GdiTypes.h"
#include "Win32/RectOps.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(LONG x, LONG y) { cx = x, cy = y; }
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(LONG px, LONG py) { x = px, y = py; }
    CPoint(const POINT& p) : POINT(p) {}
    // From a message parameter: x in the low word, y in the high word, both signed.
    explicit CPoint(LPARAM packed) {
        x = static_cast<int16_t>(packed & 0xFFFF);
        y = static_cast<int16_t>((packed >> 16) & 0xFFFF);
    }
    void Offset(LONG dx, LONG dy) { x += dx, y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(LONG l, LONG t, LONG r, LONG b) { left = l, top = t, right = r, bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    CRect(const POINT& topLeft, const SIZE& size) {
        left = topLeft.x, top = topLeft.y, right = topLeft.x + size.cx, bottom = topLeft.y + size.cy;
    }
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    bool IsRectEmpty() const { return Rects::IsEmpty(*this); }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void OffsetRect(LONG dx, LONG dy) { *this = Rects::Offset(*this, dx, dy); }
    void InflateRect(LONG dx, LONG dy) { *this = Rects::Inflate(*this, dx, dy); }
    void DeflateRect(LONG dx, LONG dy) { InflateRect(-dx, -dy); }
    // Both answer whether the result is non-empty; an empty result is all zeros.
    bool IntersectRect(const RECT& a, const RECT& b) {
        *this = Rects::Intersect(a, b);
        return !IsRectEmpty();
    }
    bool UnionRect(const RECT& a, const RECT& b) {
        *this = Rects::Union(a, b);
        return !IsRectEmpty();
    }
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
