#include "Curves/Containment.h"

#include "Curves/Cubic.h"

#include <algorithm>
#include <cmath>

namespace Curves {

using Math::Point;

namespace {

// A ray from p towards +x crosses an edge going up (+1) or down (-1) when p.y
// lies in [lower end, upper end) and the crossing lies right of p; the
// half-open rule counts a shared end point once.
int LineWinding(Point a, Point b, Point p) {
    if (a.y <= p.y) {
        if (b.y > p.y && Math::Cross(b - a, p - a) > 0) return 1;
    } else if (b.y <= p.y && Math::Cross(b - a, p - a) < 0) {
        return -1;
    }
    return 0;
}

struct CubicY {
    double a, b, c, d;  // y(t) = ((a*t + b)*t + c)*t + d
    double At(double t) const { return ((a * t + b) * t + c) * t + d; }
    double Slope(double t) const { return (3 * a * t + 2 * b) * t + c; }
};

// The t in [lo, hi] where the monotone y(t) meets y: Newton steps from the
// linear guess, kept inside a shrinking bracket, bisecting when a step
// leaves it.
double SolveMonotone(const CubicY& f, double y, double lo, double hi, double ylo, double yhi) {
    const bool rising = yhi > ylo;
    double t = lo + (hi - lo) * (y - ylo) / (yhi - ylo);
    for (int i = 0; i < 64; ++i) {
        const double v = f.At(t) - y;
        if (v == 0) return t;
        if ((v < 0) == rising) lo = t;
        else hi = t;
        const double slope = f.Slope(t);
        double next = slope != 0 ? t - v / slope : lo - 1;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::abs(next - t) <= 1e-14 || hi - lo <= 1e-14) return next;
        t = next;
    }
    return t;
}

int CubicWinding(const Cubic& c, Point p) {
    const double minY = std::min({c.p0.y, c.p1.y, c.p2.y, c.p3.y});
    const double maxY = std::max({c.p0.y, c.p1.y, c.p2.y, c.p3.y});
    if (p.y < minY || p.y > maxY) return 0;
    const double maxX = std::max({c.p0.x, c.p1.x, c.p2.x, c.p3.x});
    if (p.x >= maxX) return 0;
    const bool allRight = p.x < std::min({c.p0.x, c.p1.x, c.p2.x, c.p3.x});

    // Pieces between the turns in y are monotone: each crosses the ray once at most.
    double cuts[4] = {0, 0, 0, 1};
    double turns[2];
    const int turnCount = AxisExtrema(c.p0.y, c.p1.y, c.p2.y, c.p3.y, turns);
    for (int i = 0; i < turnCount; ++i) cuts[i + 1] = turns[i];
    cuts[turnCount + 1] = 1;

    const CubicY f{-c.p0.y + 3 * c.p1.y - 3 * c.p2.y + c.p3.y, 3 * c.p0.y - 6 * c.p1.y + 3 * c.p2.y,
                   3 * (c.p1.y - c.p0.y), c.p0.y};
    int winding = 0;
    double y0 = c.p0.y;
    for (int i = 0; i <= turnCount; ++i) {
        const double t0 = cuts[i], t1 = cuts[i + 1];
        const double y1 = i == turnCount ? c.p3.y : c.At(t1).y;
        const bool rising = y1 > y0;
        const bool crosses = rising ? (y0 <= p.y && p.y < y1) : (y1 <= p.y && p.y < y0);
        if (crosses && (allRight || c.At(SolveMonotone(f, p.y, t0, t1, y0, y1)).x > p.x)) winding += rising ? 1 : -1;
        y0 = y1;
    }
    return winding;
}

}  // namespace

int WindingNumber(const Path& path, Point p) {
    int winding = 0;
    for (const Subpath& subpath : path.subpaths) {
        ForEachSegment(subpath, true, [&](size_t, Point from, const Segment& segment) {
            winding += segment.kind == Segment::Kind::Line
                           ? LineWinding(from, segment.p, p)
                           : CubicWinding({from, segment.c1, segment.c2, segment.p}, p);
        });
    }
    return winding;
}

bool Contains(const Path& path, Point p, FillRule rule) {
    const int winding = WindingNumber(path, p);
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

}  // namespace Curves
