/*
 * Solves a quadratic by the sign of its discriminant and returns the finite roots in ascending
 * order.
 */
#include "Math/Quadratic.h"

#include <cmath>
#include <utility>

namespace Math {

namespace {

// b*b - 4*a*c with the rounding errors of both products added back.
double Discriminant(double a, double b, double c) {
    const double bb = b * b;
    // The fused operation rounds once, so this recovers what rounding took from b * b.
    const double bbError = std::fma(b, b, -bb);
    const double ac4 = 4 * a * c;
    const double ac4Error = std::fma(4 * a, c, -ac4);
    return (bb - ac4) + (bbError - ac4Error);
}

void Add(QuadraticRoots& r, double t) {
    // A quotient that overflowed is dropped here, so count may be lower than the discriminant
    // suggests.
    if (std::isfinite(t)) r.roots[r.count++] = t;
}

}  // namespace

QuadraticRoots SolveQuadratic(double a, double b, double c) {
    QuadraticRoots r;
    if (a == 0) {
        if (b != 0) Add(r, -c / b);
        return r;
    }
    const double disc = Discriminant(a, b, c);
    if (disc < 0) return r;
    if (disc == 0) {
        Add(r, -b / (2 * a));
        return r;
    }
    // For t^2 - 3t + 2, disc is 1 and q is 2, giving roots 2 and 1, swapped below. As disc > 0, q
    // is not zero.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    Add(r, q / a);
    Add(r, c / q);
    if (r.count == 2) {
        if (r.roots[0] > r.roots[1]) std::swap(r.roots[0], r.roots[1]);
        if (r.roots[0] == r.roots[1]) r.count = 1;
    }
    return r;
}

}  // namespace Math
