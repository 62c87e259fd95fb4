// How the page, the drawing tools' states and objects with points of their
// own hand geometry to the object snap while it searches (between its
// BeginSnap and the end of its Snap). `node` is the object that gives the
// geometry (null for the page); points are internal units.
#pragma once

#include "Win32/Types.h"

class WNodeHandle;

class IObjectSnap {
public:
    virtual ~IObjectSnap() = default;
    // A straight segment: its ends as nodes (with the other end as a
    // direction when asked) and its midpoint. Segments shorter than the
    // snapping radius are ignored (false); a segment out of reach adds
    // nothing but answers true.
    virtual bool AddLine(WNodeHandle* node, const POINT line[2], bool midpoint, bool start, bool end,
                         bool directions) = 0;
    // A cubic segment (start, two control points, end): its ends as nodes,
    // each with its control point as a direction when asked.
    virtual bool AddCurve(WNodeHandle* node, const POINT bezier[4], bool start, bool end, bool startDirections,
                          bool endDirections) = 0;
    // False when centres are not being snapped to.
    virtual bool AddCenterPoint(WNodeHandle* node, const POINT& point) = 0;
    // The corners and side midpoints of the object's box, as nodes.
    virtual bool AddBoxPoints(WNodeHandle* node, bool corners, bool sideMidpoints) = 0;
    // A point dynamic guides may start from; the first argument is not read.
    virtual bool AddGuideOrigin(int unused, POINT point) = 0;
};
