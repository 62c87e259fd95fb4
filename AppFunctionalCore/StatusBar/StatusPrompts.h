// The tools' prompts and small readouts in the status bar: what a click
// makes on the active layer, two points, an extrusion's depth and angle, a
// single length and a distance pair, all in the user's coordinates.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;

// Beyond this many user units a point is not shown.
inline constexpr double kLargestShownCoordinate = 352321536.0;

// The prompt frame around an action on the active layer, or the text that
// the layer takes nothing (locked or hidden); empty without an active layer.
QvoString FormatLayerPrompt(const WQZDoc& document, const QvoString& action);
// Prompt kinds 30 to 37 of the drawing tools; kind 34 and unknown kinds give
// an empty text on a layer that takes objects.
QvoString FormatToolPrompt(const WQZDoc& document, int kind);

// The hint of a tool's mode 0 to 3 (other modes: the frame alone), and the fixed hint.
QvoString FormatModeText(int mode);
QvoString FormatFixedHintText();

// Two document points counted from the ruler origin at the drawing scale.
QvoString FormatTwoPointText(const WQZDoc& document, double x1, double y1, double x2, double y2);
// An extrusion's depth (internal units) and, unless `depthOnly`, its angle
// in millionths of a degree brought into [-180, 180).
QvoString FormatExtrudeText(const WQZDoc& document, bool depthOnly, int angleMillionths, int depth);
int NormalizeExtrudeAngle(int angleMillionths);
QvoString FormatLengthText(const WQZDoc& document, int value);
QvoString FormatDistancePairText(const WQZDoc& document, int x, int y);
