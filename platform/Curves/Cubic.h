// One cubic Bézier from p0 to p3 with control points p1 and p2: its point
// and derivatives at parameter t in [0, 1], splitting (de Casteljau), and the
// parameters where one coordinate turns.
#pragma once

#include "Math/Point.h"

#include <utility>

namespace Curves {

struct Cubic {
    Math::Point p0, p1, p2, p3;

    // Exact at t = 0 and t = 1.
    Math::Point At(double t) const;
    Math::Point Derivative(double t) const;
    Math::Point SecondDerivative(double t) const;
    // The parts over [0, t] and [t, 1]; they share the point At(t).
    std::pair<Cubic, Cubic> Split(double t) const;
};

// The parameters strictly inside (0, 1), ascending, where the cubic
// coordinate with values v0..v3 has a zero derivative; returns their count.
int AxisExtrema(double v0, double v1, double v2, double v3, double (&t)[2]);

}  // namespace Curves
