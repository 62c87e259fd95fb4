#include "Math/Conics.h"

#include <cmath>
#include <numbers>

namespace Math {

namespace {

// Relative size below which a cross product counts as zero.
constexpr double kFlat = 1e-12;

}  // namespace

std::optional<CircularArc> ArcThroughPoints(Point a, Point b, Point c) {
    const Point ab = b - a, ac = c - a;
    const double cross = Cross(ab, ac);
    if (!(std::abs(cross) > kFlat * Length(ab) * Length(ac))) return std::nullopt;
    // The centre a + o solves 2 o.ab = |ab|^2 and 2 o.ac = |ac|^2.
    const double ab2 = Dot(ab, ab), ac2 = Dot(ac, ac);
    const Point o{(ac.y * ab2 - ab.y * ac2) / (2 * cross), (ab.x * ac2 - ac.x * ab2) / (2 * cross)};
    CircularArc arc;
    arc.center = a + o;
    arc.radius = Length(o);
    arc.startAngle = std::atan2(-o.y, -o.x);
    const Point toC = c - arc.center;
    double turn = std::atan2(toC.y, toC.x) - arc.startAngle;
    constexpr double kTurn = 2 * std::numbers::pi;
    // Counter-clockwise when b lies to the left of a -> c.
    if (cross > 0) {
        while (turn <= 0) turn += kTurn;
        while (turn > kTurn) turn -= kTurn;
    } else {
        while (turn >= 0) turn -= kTurn;
        while (turn < -kTurn) turn += kTurn;
    }
    arc.sweep = turn;
    return arc;
}

TangentPoints TangentPointsToEllipse(const EllipseFrame& ellipse, Point from) {
    TangentPoints result;
    const double det = Cross(ellipse.u, ellipse.v);
    if (!(std::abs(det) > kFlat * Dot(ellipse.u, ellipse.u) + kFlat * Dot(ellipse.v, ellipse.v))) return result;
    // The point in the frame where the ellipse is the unit circle.
    const Point d = from - ellipse.center;
    const Point q{Cross(d, ellipse.v) / det, Cross(ellipse.u, d) / det};
    const double r2 = Dot(q, q);
    auto onEllipse = [&](double s) { return ellipse.center + ellipse.u * std::cos(s) + ellipse.v * std::sin(s); };
    const double phi = std::atan2(q.y, q.x);
    if (std::abs(r2 - 1) <= 1e-12) {
        result.count = 1;
        result.points[0] = from;
        return result;
    }
    if (r2 < 1) return result;
    // On the unit circle the touching points lie acos(1 / r) either side of q.
    const double spread = std::acos(1 / std::sqrt(r2));
    result.count = 2;
    result.points[0] = onEllipse(phi - spread);
    result.points[1] = onEllipse(phi + spread);
    return result;
}

}  // namespace Math
