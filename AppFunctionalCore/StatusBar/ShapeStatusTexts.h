// The readouts of the drawing and shaping tools: the segment a curve tool
// draws with its length and the curve's, the counts of a shape being made,
// a rectangle's corner rounding, the line to the pointer and the values of
// manual kerning.
#pragma once

#include "Math/Point.h"
#include "Strings/QvoString.h"
#include "ToolBase/StatusRecords.h"

class WQZDoc;

// The length of the cubic segment p0 to p3 (internal units).
double BezierSegmentLength(Math::Point p0, Math::Point p1, Math::Point p2, Math::Point p3);
// The length of a curve's outline (closed subpaths with their closing side).
double CurveLength(const CurvePath& curve);

// The segment's end points (when asked), its length, the curve's length with
// it and (when asked) its direction, scaled by the drawing scale.
QvoString FormatCurveSegmentText(const WQZDoc& document, const WDSMCurveSegmentInfo& segment);
// Empty for a kind without a text.
QvoString FormatShapeCountText(const WDSMShapeCountInfo& count);
// The rounding readout; the note that values are rounded unless `roundingOff`.
QvoString FormatRoundnessText(bool roundingOff);
// Kerning kinds 40 to 43 with their value; empty for other kinds.
QvoString FormatKerningText(int kind, int value);
// From the tool's first point to `end` (document coordinates), in user coordinates.
QvoString FormatLineText(const WQZDoc& document, double endX, double endY);
