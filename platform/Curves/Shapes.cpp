/*
 * Builds rectangles, ellipses and arcs from lines and cubics. Rectangle scales its radii to fit,
 * then adds four corners in turn, each drawing the side that leads to it. Ellipse is an Arc over a
 * full turn, and Arc turns its angles into a signed sweep that AddArcPieces cuts into cubics. The
 * helpers continue from the path's current point, so the start must be placed before they run.
 */
#include "Curves/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Curves {

using Math::Point;

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kQuarterTurn = std::numbers::pi / 2;

// The factor that keeps the radii on every side within the side's length.
double RadiusScale(const Math::Rect& rect, const CornerRadii& r) {
    // One factor serves all four sides, so the tightest side decides. On a side of 100, radii of
    // 80 and 120 give 100 / 200 = 0.5 and shrink to 40 and 60.
    double scale = 1;
    auto fit = [&](double side, double r1, double r2) {
        if (r1 + r2 > side) scale = std::min(scale, side / (r1 + r2));
    };
    fit(rect.Width(), r.leftBottom, r.rightBottom);
    fit(rect.Width(), r.leftTop, r.rightTop);
    fit(rect.Height(), r.leftBottom, r.leftTop);
    fit(rect.Height(), r.rightBottom, r.rightTop);
    return scale;
}

void LineToUnlessThere(Path& path, Point p) {
    if (!(path.CurrentPoint() == p)) path.LineTo(p);
}

// The corner at `corner` reached along the unit direction `in` and left
// along `out`, rounded with `radius`.
void AddCorner(Path& path, Point corner, Point in, Point out, double radius) {
    LineToUnlessThere(path, corner - in * radius);
    // With radius 10 the curve starts and ends 10 from the corner, and its control points lie
    // about 4.48 from it.
    if (radius > 0) path.CurveTo(corner - in * (radius * (1 - kKappa)), corner + out * (radius * (1 - kKappa)),
                                 corner + out * radius);
}

Point OnEllipse(Point center, double rx, double ry, double angle) {
    return {center.x + rx * std::cos(angle), center.y + ry * std::sin(angle)};
}

// Appends cubics from the current point (the arc's start) over `sweep`.
void AddArcPieces(Path& path, Point center, double rx, double ry, double start, double sweep, bool fullTurn) {
    // The small subtraction keeps rounding from adding a piece: a quarter turn that comes out a
    // hair too large still takes one cubic, and a full turn takes four.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / kQuarterTurn - 1e-9)));
    const double step = sweep / pieces;
    // The control arms of a piece over `step`, along the ellipse's tangent.
    const double arm = 4.0 / 3.0 * std::tan(step / 4);
    // A negative sweep makes arm negative, which reverses the tangents, so both directions share
    // this code.
    auto tangent = [&](double a) { return Point{-rx * std::sin(a), ry * std::cos(a)} * arm; };
    Point from = path.CurrentPoint();
    for (int i = 1; i <= pieces; ++i) {
        const double a0 = start + step * (i - 1), a1 = start + step * i;
        // A full turn ends on the very point it started from, not on one that differs by rounding,
        // so closing an ellipse adds no line.
        const Point to = (i == pieces && fullTurn) ? OnEllipse(center, rx, ry, start) : OnEllipse(center, rx, ry, a1);
        path.CurveTo(from + tangent(a0), to - tangent(a1), to);
        from = to;
    }
}

}  // namespace

Path Rectangle(const Math::Rect& rect, const CornerRadii& radii) {
    Path path;
    if (rect.IsEmpty()) return path;
    CornerRadii r{std::max(0.0, radii.leftBottom), std::max(0.0, radii.rightBottom), std::max(0.0, radii.rightTop),
                  std::max(0.0, radii.leftTop)};
    const double scale = RadiusScale(rect, r);
    r = {r.leftBottom * scale, r.rightBottom * scale, r.rightTop * scale, r.leftTop * scale};
    const Point right{1, 0}, up{0, 1};
    path.MoveTo({rect.left + r.leftBottom, rect.bottom});
    AddCorner(path, {rect.right, rect.bottom}, right, up, r.rightBottom);
    AddCorner(path, {rect.right, rect.top}, up, -right, r.rightTop);
    AddCorner(path, {rect.left, rect.top}, -right, -up, r.leftTop);
    AddCorner(path, {rect.left, rect.bottom}, -up, right, r.leftBottom);
    return path.Close();
}

Path Ellipse(Point center, double rx, double ry) {
    return Arc(center, rx, ry, 0, 0, ArcDirection::Positive, ArcClosure::Chord);
}

Path Arc(Point center, double rx, double ry, double startAngle, double endAngle, ArcDirection direction,
         ArcClosure closure) {
    const double turn = direction == ArcDirection::Positive ? endAngle - startAngle : startAngle - endAngle;
    if (!std::isfinite(turn)) return {};
    double sweep = std::fmod(turn, kFullTurn);
    // Equal angles leave 0 here and become a full turn. From 0 to -pi/2 in the positive direction,
    // fmod leaves -pi/2, which becomes 3 pi/2.
    if (!(sweep > 0)) sweep += kFullTurn;
    const bool fullTurn = sweep >= kFullTurn;
    if (direction == ArcDirection::Negative) sweep = -sweep;

    Path path;
    const Point start = OnEllipse(center, rx, ry, startAngle);
    if (closure == ArcClosure::Pie) path.MoveTo(center).LineTo(start);
    else path.MoveTo(start);
    AddArcPieces(path, center, rx, ry, startAngle, sweep, fullTurn);
    if (closure != ArcClosure::Open) path.Close();
    return path;
}

}  // namespace Curves
