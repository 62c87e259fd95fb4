/*
 * Builds paths step by step: the builders return the path so that calls chain, and LineTo and
 * CurveTo get their subpath from OpenSubpath.
 */
#include "Curves/Path.h"

namespace Curves {

Path& Path::MoveTo(Math::Point p) {
    subpaths.push_back({p, {}, false});
    return *this;
}

Subpath& Path::OpenSubpath() {
    // After Close the new subpath starts at the last segment's end, not at the closed subpath's
    // start: MoveTo (0, 0), LineTo (5, 0), Close, LineTo (5, 5) begins it at (5, 0).
    if (subpaths.empty() || subpaths.back().closed) subpaths.push_back({CurrentPoint(), {}, false});
    return subpaths.back();
}

Path& Path::LineTo(Math::Point p) {
    OpenSubpath().segments.push_back(Segment::LineTo(p));
    return *this;
}

Path& Path::CurveTo(Math::Point c1, Math::Point c2, Math::Point p) {
    OpenSubpath().segments.push_back(Segment::CurveTo(c1, c2, p));
    return *this;
}

Path& Path::Close() {
    if (!subpaths.empty()) subpaths.back().closed = true;
    return *this;
}

Math::Point Path::CurrentPoint() const {
    return subpaths.empty() ? Math::Point{} : subpaths.back().End();
}

}  // namespace Curves
