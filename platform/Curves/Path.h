// A path: subpaths of straight lines and cubic Béziers. Each subpath has a
// start point and segments that each run from the previous end point (the
// start for the first) to their own point p; a closed subpath also joins its
// last point back to its start with a straight line when the two differ.
// That closing line is not stored: ForEachSegment hands it out with index
// segments.size().
//
// Builders: MoveTo begins a subpath; LineTo and CurveTo add to the open one,
// or begin one at the current point when there is none (or it is closed);
// Close closes the open subpath. A subpath without segments has no outline,
// no area and no bounds.
#pragma once

#include "Math/Point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Curves {

struct Segment {
    enum class Kind : uint8_t { Line, Cubic };
    Kind kind = Kind::Line;
    Math::Point c1, c2;  // the control points of a cubic; unused by a line
    Math::Point p;       // where the segment ends

    static Segment LineTo(Math::Point p) { return {Kind::Line, {}, {}, p}; }
    static Segment CurveTo(Math::Point c1, Math::Point c2, Math::Point p) { return {Kind::Cubic, c1, c2, p}; }
};

struct Subpath {
    Math::Point start;
    std::vector<Segment> segments;
    bool closed = false;

    Math::Point End() const { return segments.empty() ? start : segments.back().p; }
};

struct Path {
    std::vector<Subpath> subpaths;

    Path& MoveTo(Math::Point p);
    Path& LineTo(Math::Point p);
    Path& CurveTo(Math::Point c1, Math::Point c2, Math::Point p);
    Path& Close();
    // The end of the last subpath ((0, 0) for an empty path).
    Math::Point CurrentPoint() const;

private:
    Subpath& OpenSubpath();
};

// Calls fn(index, from, segment) for each segment of the subpath, and, when
// withClosingLine, for the line from the end back to the start (index
// segments.size()) if they differ. Filling passes true for every subpath
// (an open one is filled as if closed by that chord); outlines pass `closed`.
template <class Fn>
void ForEachSegment(const Subpath& subpath, bool withClosingLine, Fn&& fn) {
    Math::Point from = subpath.start;
    const size_t count = subpath.segments.size();
    for (size_t i = 0; i < count; ++i) {
        fn(i, from, subpath.segments[i]);
        from = subpath.segments[i].p;
    }
    if (withClosingLine && count > 0 && !(from == subpath.start)) fn(count, from, Segment::LineTo(subpath.start));
}

}  // namespace Curves
