/*
 * Computes the union, intersection or difference of two path regions by converting both to
 * lib2geom paths, building an intersection graph and converting its answer back. Boolean settles
 * empty inputs without the graph, then tries the graph up to four times, shifting the second
 * region a little further each time. The ToGeom and FromGeom overloads translate points and whole
 * paths, and AppendCurve turns one lib2geom curve into a line or a cubic.
 */
#include "Curves/Boolean.h"

#include <algorithm>

#include <2geom/bezier-curve.h>
#include <2geom/transforms.h>
#include <2geom/intersection-graph.h>
#include <2geom/path.h>
#include <2geom/pathvector.h>

namespace Curves {

namespace {

Geom::Point ToGeom(Math::Point p) { return Geom::Point(p.x, p.y); }
Math::Point FromGeom(const Geom::Point& p) { return Math::Point{p[Geom::X], p[Geom::Y]}; }

Geom::PathVector ToGeom(const Path& path) {
    Geom::PathVector out;
    for (const Subpath& subpath : path.subpaths) {
        // A start point without segments encloses nothing; skipping it here is what lets Boolean
        // see such a path as empty.
        if (subpath.segments.empty()) continue;
        Geom::Path geom(ToGeom(subpath.start));
        for (const Segment& segment : subpath.segments) {
            if (segment.kind == Segment::Kind::Cubic)
                geom.appendNew<Geom::CubicBezier>(ToGeom(segment.c1), ToGeom(segment.c2), ToGeom(segment.p));
            else
                geom.appendNew<Geom::LineSegment>(ToGeom(segment.p));
        }
        geom.close(true);
        out.push_back(geom);
    }
    return out;
}

void AppendCurve(Path& out, const Geom::Curve& curve) {
    const auto* bezier = dynamic_cast<const Geom::BezierCurve*>(&curve);
    const Math::Point end = FromGeom(curve.finalPoint());
    if (!bezier || bezier->order() <= 1) {
        out.LineTo(end);
        return;
    }
    if (bezier->order() == 2) {
        // The quadratic as the cubic it equals.
        const Math::Point p0 = FromGeom(curve.initialPoint()), q = FromGeom(bezier->controlPoint(1));
        // Each control point lies two thirds of the way from an end to the quadratic's control
        // point: x values 0, 3, 6 give 2 and 4.
        out.CurveTo({p0.x + 2.0 / 3 * (q.x - p0.x), p0.y + 2.0 / 3 * (q.y - p0.y)},
                    {end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y)}, end);
        return;
    }
    // Taken as order three, since ToGeom feeds the graph nothing but lines and cubics.
    out.CurveTo(FromGeom(bezier->controlPoint(1)), FromGeom(bezier->controlPoint(2)), end);
}

Path FromGeom(const Geom::PathVector& paths) {
    Path out;
    for (const Geom::Path& geom : paths) {
        if (geom.empty()) continue;
        out.MoveTo(FromGeom(geom.initialPoint()));
        for (const Geom::Curve& curve : geom) AppendCurve(out, curve);
        out.Close();
    }
    return out;
}

}  // namespace

std::optional<Path> Boolean(const Path& a, const Path& b, BooleanOp op) {
    // The intersection graph needs two regions; an empty one is answered here.
    const Geom::PathVector first = ToGeom(a), second = ToGeom(b);
    const bool aEmpty = first.empty(), bEmpty = second.empty();
    if (aEmpty || bEmpty) {
        switch (op) {
        case BooleanOp::Union: return aEmpty ? b : a;
        case BooleanOp::Intersection: return Path();
        case BooleanOp::AMinusB: return aEmpty ? Path() : a;
        case BooleanOp::BMinusA: return bEmpty ? Path() : b;
        }
    }
    // Outlines that meet where segments end (a corner on an outline) leave
    // the graph undecided; the second region nudged by far less than a
    // drawing can show resolves them.
    const Geom::OptRect box = second.boundsFast();
    const double extent = box ? std::max(box->width(), box->height()) : 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The first attempt is unshifted and later ones scale with the region's larger side. For
        // an extent of 100, attempt 1 moves it by 0.00001 in x and 0.00002 in y, attempt 3 by
        // three times that.
        const double nudge = attempt * extent * 1e-7;
        try {
            Geom::PathIntersectionGraph graph(first, second * Geom::Translate(nudge, 2 * nudge));
            // An invalid graph is handled like a throw: the next shift is tried, and after the
            // fourth attempt the caller gets nullopt.
            if (!graph.valid()) continue;
            switch (op) {
            case BooleanOp::Union: return FromGeom(graph.getUnion());
            case BooleanOp::Intersection: return FromGeom(graph.getIntersection());
            case BooleanOp::AMinusB: return FromGeom(graph.getAminusB());
            case BooleanOp::BMinusA: return FromGeom(graph.getBminusA());
            }
        } catch (const std::exception&) {
            // lib2geom refuses some degenerate inputs by throwing.
        }
    }
    return std::nullopt;
}

}  // namespace Curves
