// Where a point falls on the line through two others: the parameter t along
// A→B and the foot Q = A + t·(B − A). False (t = 0, Q = A) when A and B are
// the same point and so make no line.
#pragma once

#include "Math/Point.h"

struct PointOnLineResult {
    double t = 0;
    Math::Point foot;
    bool onLine = false;
};

PointOnLineResult PointOnLine(Math::Point a, Math::Point b, Math::Point p);
