// One line a dynamic guide offers to the object snap: its two points (the
// guide's point first), the point of the line nearest the cursor and the
// squared distance to it, its angle, and the snap kind of the point the
// guide starts from. Lines are infinite: a guide runs both ways.
#pragma once

#include <cstdint>
#include <vector>

#include "Win32/Types.h"

struct DynamicGuideEdge {
    enum LineKind : int32_t { kDefaultLine = 0, kDynamicGuideLine = 1, kCustomDynamicGuideLine = 2 };

    POINT first{};
    POINT second{};
    POINT nearest{};
    uint32_t flags = 0;  // 0 for lines that are measured and drawn
    LineKind lineKind = kDefaultLine;
    int32_t kind = 13;    // the snap kind of the guide's point
    double distance = 0;  // squared, from the cursor to `nearest`
    double angle = 0;     // degrees

    // A line through the two points, measured from the cursor.
    static DynamicGuideEdge Line(POINT first, POINT second, POINT cursor, LineKind lineKind, double angle);
};

using DynamicGuideEdgeList = std::vector<DynamicGuideEdge>;

// Whether two edges lie on one line.
bool OnSameLine(const DynamicGuideEdge& a, POINT first, POINT second);
