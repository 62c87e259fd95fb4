// An object's outline as the object snap reads it: its points in internal
// units, each with its role (a subpath's start, the end of a line or of a
// cubic, a control point), the closing line of a closed subpath written
// out; and the points an object offers beside its nodes (its geometric
// centre, the quadrant points of an ellipse).
#pragma once

#include <cstdint>
#include <vector>

#include "Curves/Path.h"
#include "DocEngine/DrawTypes.h"
#include "Math/Rect.h"
#include "ToolBase/SnapToEdge.h"
#include "Win32/Types.h"
#include "snapping/SnapRecords.h"

struct SnapCurve {
    enum Role : uint8_t { Start = 0, LineEnd = 1, CurveEnd = 2, Control = 3 };
    struct Point {
        POINT p;
        Role role;
    };
    std::vector<Point> points;

    static SnapCurve Of(const Curves::Path& path);

    // Pushes each line and cubic into the edges, keeping only those within
    // reach (squared distance at most `squaredRadius`).
    void PushEdges(CEdgeVector& edges, POINT cursor, const WNodeHandle& node, double squaredRadius) const;
    // The other ends of the straight segments that meet at point i
    // (coincident points passed over; a neighbouring cubic gives none).
    CDirectionalPtInfo Directions(size_t i) const;
    // Each segment's midpoint in order (a line's halved and truncated, a
    // cubic's at half its parameter), and the n-th segment's two ends.
    std::vector<POINT> SegmentMidpoints() const;
    CDirectionalPtInfo SegmentEnds(size_t n) const;
};

// A box's corners (left-bottom, left-top, right-top, right-bottom) and its
// sides' midpoints (halved, truncating), in that order, as asked.
std::vector<POINT> BoxPoints(const Math::Rect& box, bool corners, bool sideMidpoints);

// Where the line through a and b crosses the box's edges: none when it
// misses it or runs level.
std::vector<POINT> SlantedBoxPoints(const Math::Rect& box, Math::Point a, Math::Point b);

// The centre of the object's own box under its world matrix (an ellipse's:
// of the ellipse, also for a pie or arc).
Math::Point GeometryCentre(const NodeData& data, const MATRIX& world);

// The points of an ellipse, pie or arc at its extremes left, right, top and
// bottom as drawn, those its arc passes strictly after its start up to its
// end. An ellipse that is not drawn as a circle offers the ends of its own
// axes instead; one collapsed onto a line or a point offers none.
std::vector<POINT> QuadrantPoints(const NodeData& data, const MATRIX& world);
