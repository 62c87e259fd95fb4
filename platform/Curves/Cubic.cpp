/*
 * Evaluates a cubic and its derivatives in Bernstein form, splits it by repeated interpolation,
 * and finds where one coordinate turns by solving the derivative as a quadratic.
 */
#include "Curves/Cubic.h"

#include "Math/Quadratic.h"

namespace Curves {

using Math::Point;

Point Cubic::At(double t) const {
    const double mt = 1 - t;
    return p0 * (mt * mt * mt) + p1 * (3 * mt * mt * t) + p2 * (3 * mt * t * t) + p3 * (t * t * t);
}

Point Cubic::Derivative(double t) const {
    const double mt = 1 - t;
    return (p1 - p0) * (3 * mt * mt) + (p2 - p1) * (6 * mt * t) + (p3 - p2) * (3 * t * t);
}

Point Cubic::SecondDerivative(double t) const {
    return (p2 - p1 * 2 + p0) * (6 * (1 - t)) + (p3 - p2 * 2 + p1) * (6 * t);
}

std::pair<Cubic, Cubic> Cubic::Split(double t) const {
    const Point a = Math::Lerp(p0, p1, t), b = Math::Lerp(p1, p2, t), c = Math::Lerp(p2, p3, t);
    const Point ab = Math::Lerp(a, b, t), bc = Math::Lerp(b, c, t);
    const Point mid = Math::Lerp(ab, bc, t);
    return {Cubic{p0, a, ab, mid}, Cubic{mid, bc, c, p3}};
}

int AxisExtrema(double v0, double v1, double v2, double v3, double (&t)[2]) {
    // The derivative over 3 in power form, from the differences of the values.
    const double d0 = v1 - v0, d1 = v2 - v1, d2 = v3 - v2;
    // Values 0, 2, -1, 1 have differences 2, -3, 2, which gives 10t² - 10t + 2 and turns near
    // 0.276 and 0.724.
    const Math::QuadraticRoots r = Math::SolveQuadratic(d0 - 2 * d1 + d2, 2 * (d1 - d0), d0);
    int count = 0;
    // Roots at exactly 0 or 1 are dropped, so callers must take the end points into account
    // themselves.
    for (int i = 0; i < r.count; ++i)
        if (r.roots[i] > 0 && r.roots[i] < 1) t[count++] = r.roots[i];
    return count;
}

}  // namespace Curves
