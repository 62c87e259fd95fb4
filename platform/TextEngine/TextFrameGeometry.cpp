/*
 * Builds a frame's geometry from its node and answers hit tests on it. FrameGeometryOf works out
 * the columns and the matrix from frame space to the document. HitColumnEdges carries the edges
 * forward into the document and tests them against the pick rectangle there, while
 * ContainsDocumentPoint takes the point back into frame space, where the frame is a plain box even
 * when turned or skewed.
 */
#include "TextEngine/TextFrameGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The signed side of (x, y) against the line through p and q.
double Side(Math::Point p, Math::Point q, double x, double y) {
    const double a = q.y - p.y, b = p.x - q.x, c = q.x * p.y - p.x * q.y;
    return a * x + b * y + c;
}

}  // namespace

bool SegmentTouchesRect(Math::Point p, Math::Point q, const Math::Rect& r) {
    // Side treats p and q as an endless line, so this comparison of extents is what limits the
    // test to the segment. It expects y to grow upwards, with top not below bottom.
    if (r.IsEmpty() || r.right < std::min(p.x, q.x) || r.left > std::max(p.x, q.x) || r.top < std::min(p.y, q.y) ||
        r.bottom > std::max(p.y, q.y))
        return false;
    const double lb = Side(p, q, r.left, r.bottom), lt = Side(p, q, r.left, r.top);
    const double rb = Side(p, q, r.right, r.bottom), rt = Side(p, q, r.right, r.top);
    // The line misses the rectangle when the four corners lie strictly on one side. From (0, 0) to
    // (10, 10), a rectangle from (8, 1) to (9, 2) gives 70, 60, 80 and 70, so nothing is touched
    // although the extents overlap. A zero, a corner on the line, counts as touching.
    return lb * lt <= 0 || rb * lb <= 0 || rt * lb <= 0;
}

std::array<Math::Point, 4> TextFrameGeometry::Corners() const {
    return {ToDocument(0, 0), ToDocument(width, 0), ToDocument(width, height), ToDocument(0, height)};
}

bool TextFrameGeometry::ContainsDocumentPoint(double x, double y, double tolerance) const {
    const std::optional<MATRIX> back = toDocument.Inverse();
    // A matrix that flattens the frame has no inverse, and such a frame contains no point.
    if (!back) return false;
    // The tolerance is a document distance; measure it in frame space along each axis.
    const double sx = std::hypot(toDocument.d11, toDocument.d21), sy = std::hypot(toDocument.d12, toDocument.d22);
    // Where the matrix doubles horizontal lengths, sx is 2 and a tolerance of 4 becomes 2 in frame
    // space.
    const double tx = sx > 0 ? tolerance / sx : 0, ty = sy > 0 ? tolerance / sy : 0;
    const double fx = back->ApplyX(x, y), fy = back->ApplyY(x, y);
    return fx >= -tx && fx <= width + tx && fy >= -ty && fy <= height + ty;
}

ColumnEdgeHit TextFrameGeometry::HitColumnEdges(const Math::Rect& pick) const {
    auto touches = [&](double x0, double y0, double x1, double y1) {
        return SegmentTouchesRect(ToDocument(x0, y0), ToDocument(x1, y1), pick);
    };
    if (touches(0, 0, 0, height)) return {kColumnEdgeLeft, 0};
    if (touches(0, 0, width, 0)) return {kColumnEdgeTop, 0};
    if (touches(0, height, width, height)) return {kColumnEdgeBottom, 0};
    // With two columns of 45 and a gutter of 10, the edges tested are 45 and 55, both for column
    // 0, then 100 as the right edge with column 1. The first touch wins, so a gutter of 0 answers
    // as its start.
    double right = columnWidth;
    for (int i = 0; i < columns; ++i) {
        const bool last = i == columns - 1;
        if (touches(right, 0, right, height)) return {last ? kColumnEdgeRight : kColumnEdgeGutterStart, i};
        if (last) break;
        right += gutter;
        if (touches(right, 0, right, height)) return {kColumnEdgeGutterEnd, i};
        right += columnWidth;
    }
    return {};
}

std::optional<TextFrameGeometry> FrameGeometryOf(const NodeData& data) {
    if (data.objectType != OBJ_PARAGRAPH_TEXT) return std::nullopt;
    const Geometry& g = data.geometry;
    TextFrameGeometry frame;
    frame.width = std::abs(g.w), frame.height = std::abs(g.h);
    if (frame.width <= 0 || frame.height <= 0) return std::nullopt;
    // The layout's columns: equal widths, one gutter between each two.
    const TextContent text = g.text.IsSet() ? g.text.get() : TextContent{};
    frame.columns = std::clamp(text.columns, 1, 100);
    // The upper bound keeps the columns wider than zero. For a width of 90, 3 columns and a gutter
    // of 50, the gutter becomes 30 and each column (90 - 60) / 3 = 10.
    frame.gutter = frame.columns > 1 ? std::clamp(text.gutter, 0.0, frame.width / frame.columns) : 0;
    frame.columnWidth = (frame.width - frame.gutter * (frame.columns - 1)) / frame.columns;
    // Frame space: from the box's top-left corner, y down.
    const double left = std::min(g.x, g.x + g.w), top = std::max(g.y, g.y + g.h);
    // The flip and shift must come before the node's own matrix, which works on the box's
    // coordinates. With y 5 and height 20, top is 25, and frame y 20 lands on 5.
    frame.toDocument = MATRIX::FromRecord(1, 0, left, 0, -1, top).Then(data.matrix);
    return frame;
}
