// Real roots of a*t^2 + b*t + c = 0, for Bézier extrema and the like.
// Robust where the textbook formula is not: the discriminant is computed with
// fused multiply-adds (no cancellation when it is nearly zero), the two roots
// come from q = -(b + sign(b)*sqrt(disc))/2 as q/a and c/q (no cancellation
// when 4ac is small against b^2), and a == 0 falls back to the linear root.
#pragma once

namespace Math {

struct QuadraticRoots {
    int count = 0;  // 0, 1 or 2; a double root counts once
    double roots[2] = {0, 0};  // ascending, finite
};

// With a == b == 0 there is no root to report (c == 0 holds for every t or none).
QuadraticRoots SolveQuadratic(double a, double b, double c);

}  // namespace Math
