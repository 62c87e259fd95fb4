#include "DocEngine/RenderOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DocEngine/RenderFills.h"

namespace {

// Where an open subpath ends: the end point, the unit direction the line
// travels into it, and the points that move when the line is shortened.
struct PathEnd {
    PathPoint* point = nullptr;
    PathPoint* control = nullptr;  // the end's Bézier control, if any
    PathPoint direction{};
    double room = 0;  // how far the end may move back
};

bool Direction(const PathPoint& to, const PathPoint& from, PathPoint& unit, double& length) {
    length = std::hypot(to.x - from.x, to.y - from.y);
    if (length < 1e-12) return false;
    unit = {(to.x - from.x) / length, (to.y - from.y) / length};
    return true;
}

// The start of the first subpath and the end of the last, when open.
void FindEnds(std::vector<ShapePath::Op>& ops, PathEnd& start, PathEnd& end) {
    if (ops.empty()) return;
    size_t first = 0, firstEnd = 1;
    while (firstEnd < ops.size() && ops[firstEnd].kind != ShapePath::Op::Move) ++firstEnd;
    if (ops[firstEnd - 1].kind != ShapePath::Op::Close && firstEnd > first + 1) {
        ShapePath::Op& next = ops[first + 1];
        const int candidates = next.kind == ShapePath::Op::Curve ? 3 : 1;
        for (int i = 0; i < candidates; ++i)
            if (Direction(ops[first].p[0], next.p[i], start.direction, start.room)) {
                start.point = &ops[first].p[0];
                if (next.kind == ShapePath::Op::Curve) start.control = &next.p[0];
                break;
            }
    }
    size_t last = ops.size() - 1;
    if (ops[last].kind == ShapePath::Op::Close || ops[last].kind == ShapePath::Op::Move) return;
    ShapePath::Op& op = ops[last];
    const PathPoint before = ops[last - 1].kind == ShapePath::Op::Curve ? ops[last - 1].p[2] : ops[last - 1].p[0];
    PathPoint* tip = op.kind == ShapePath::Op::Curve ? &op.p[2] : &op.p[0];
    std::vector<PathPoint> candidates;
    if (op.kind == ShapePath::Op::Curve) candidates = {op.p[1], op.p[0]};
    candidates.push_back(before);
    for (const PathPoint& from : candidates)
        if (Direction(*tip, from, end.direction, end.room)) {
            end.point = tip;
            if (op.kind == ShapePath::Op::Curve) end.control = &op.p[1];
            break;
        }
}

// Moves the end back from the tip by `length` so the line stops inside the head.
void Shorten(PathEnd& end, double length) {
    const double by = std::min(length, end.room * 0.9);
    if (!end.point || !(by > 0)) return;
    for (PathPoint* p : {end.point, end.control})
        if (p) p->x -= end.direction.x * by, p->y -= end.direction.y * by;
}

// The head's path (in widths, tip at the origin, +x the way the line goes)
// at the tip.
ShapePath HeadAt(const Arrowhead& head, const PathPoint& tip, const PathPoint& d, double width) {
    ShapePath shape;
    AppendCurvePath(shape, head.path);
    return shape.Transformed(MATRIX::FromRecord(width * d.x, -width * d.y, tip.x, width * d.y, width * d.x, tip.y));
}

cairo_line_cap_t CapOf(OutlineStyle::Cap cap) {
    switch (cap) {
    case OutlineStyle::RoundCap: return CAIRO_LINE_CAP_ROUND;
    case OutlineStyle::SquareCap: return CAIRO_LINE_CAP_SQUARE;
    default: return CAIRO_LINE_CAP_BUTT;
    }
}

cairo_line_join_t JoinOf(OutlineStyle::Join join) {
    switch (join) {
    case OutlineStyle::RoundJoin: return CAIRO_LINE_JOIN_ROUND;
    case OutlineStyle::BevelJoin: return CAIRO_LINE_JOIN_BEVEL;
    default: return CAIRO_LINE_JOIN_MITER;
    }
}

}  // namespace

void StrokeOutline(cairo_t* cr, const ShapePath& path, const Outline& outline, const MATRIX& world,
                   const cairo_matrix_t& toDevice, const ColorConverter& colours, bool hairlineWhenThin,
                   bool pathPlaced, bool fitsGuard) {
    const auto colour = colours.ToDisplayRgb(outline.color);
    if (!(outline.width > 0) || !std::isfinite(outline.width) || !colour || path.IsEmpty()) return;
    const OutlineStyle& style = outline.style.get();
    cairo_matrix_t objectToDevice = ToCairo(world);
    cairo_matrix_multiply(&objectToDevice, &objectToDevice, &toDevice);
    // An object flattened by its matrix has no width of its own to scale.
    if (style.scaleWithObject && !IsInvertible(objectToDevice)) return;
    // The width on the page: scaled by the object's matrix only when asked.
    const double pageWidth = style.scaleWithObject ? outline.width * world.LinearScale() : outline.width;
    const double deviceScale = std::sqrt(std::abs(toDevice.xx * toDevice.yy - toDevice.xy * toDevice.yx));
    // (A width of one pixel exactly counts too, whatever the scale's rounding.)
    const bool hairline = hairlineWhenThin && pageWidth * deviceScale <= 1 + 1e-9;

    // Arrowheads shorten the line, so it is placed anew.
    std::vector<ShapePath> heads;
    ShapePath shortened;
    if (style.start.IsSet() || style.end.IsSet()) {
        shortened = path;
        PathEnd start, end;
        FindEnds(shortened.ops(), start, end);
        for (auto [head, at] : {std::pair{&style.start, &start}, std::pair{&style.end, &end}}) {
            if (!head->IsSet() || !at->point) continue;
            heads.push_back(HeadAt(*head, *at->point, at->direction, pageWidth));
            Shorten(*at, head->length * pageWidth);
        }
    }
    const ShapePath& line = heads.empty() ? path : shortened;
    const bool placed = pathPlaced && heads.empty() && !hairline;

    double strokeWidth = outline.width;
    if (hairline) {
        cairo_matrix_t shifted = toDevice;
        shifted.x0 += 0.5, shifted.y0 += 0.5;
        PlaceDevicePath(cr, line, shifted, fitsGuard && heads.empty());
        strokeWidth = 1;
    } else {
        if (!placed) PlacePath(cr, line, toDevice, false, fitsGuard && heads.empty());
        if (style.scaleWithObject) {
            SetMatrix(cr, objectToDevice);
        } else {
            SetMatrix(cr, toDevice);
        }
    }
    cairo_set_line_width(cr, strokeWidth);
    cairo_set_line_cap(cr, CapOf(style.cap));
    cairo_set_line_join(cr, JoinOf(style.join));
    cairo_set_miter_limit(cr, std::max(1.0, style.miterLimit));
    double dashes[16];
    int dashCount = 0;
    double period = 0;
    for (double dash : style.dashes) {
        if (dashCount == 16) break;
        dashes[dashCount] = std::isfinite(dash) ? std::max(0.0, dash) * strokeWidth : 0;
        period += dashes[dashCount++];
    }
    // Dashes finer than a device pixel look solid (and would be countless).
    cairo_matrix_t strokeMatrix;
    cairo_get_matrix(cr, &strokeMatrix);
    const double strokeScale = std::sqrt(std::abs(strokeMatrix.xx * strokeMatrix.yy - strokeMatrix.xy * strokeMatrix.yx));
    const bool visible = period * strokeScale >= 1;
    // Contexts are left undashed between strokes.
    if (visible) cairo_set_dash(cr, dashes, dashCount, 0);
    SetSourceRgb(cr, *colour);
    cairo_stroke(cr);
    if (visible) cairo_set_dash(cr, nullptr, 0, 0);
    if (!heads.empty()) cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const ShapePath& head : heads) {
        PlacePath(cr, head, toDevice, true);
        cairo_fill(cr);
    }
}
