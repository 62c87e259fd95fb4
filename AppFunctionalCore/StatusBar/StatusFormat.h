// The number formatting every status text shares: lengths in the document's
// units at the application's precision, angles, the user's list separator,
// the user coordinates (ruler origin and drawing scale), and the cursor,
// tool-point and box compositions.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"

class WQZDoc;

// The tool geometry of the operation in progress, in internal units; it
// keeps the last values a tool set.
struct StatusToolGeometry {
    double point1x = 0, point1y = 0, point2x = 0, point2y = 0;
    // y1 is the top edge and y2 the bottom; the empty box holds the largest
    // doubles with opposite signs.
    double x1, y1, x2, y2;
    StatusToolGeometry();
};
StatusToolGeometry& StatusTool();

// The precision of the application's decimal places (none: whole numbers).
int StatusPrecision();
// `value` (internal units, or degrees for the degree unit) in `unit` at the
// application's precision, without the unit's name.
QvoString FormatUnitValue(double value, int unit, double resolution);
// In the document's unit at its pixel resolution (cut to a whole number).
QvoString FormatHorizontalValue(const WQZDoc* document, double value);
QvoString FormatVerticalValue(const WQZDoc* document, double value);
QvoString FormatAngleValue(double degrees);
// The short name of the document's unit.
QvoString StatusUnitName(const WQZDoc* document);
// The user's list separator, "," when the locale gives none that fits.
QvoString GetListSeparator();
// Document points into the user's coordinates: scaled by the drawing scale,
// counted from the ruler origin.
MATRIX GetDocumentUserMatrix(const WQZDoc* document);

// "( x, y )" of a document point in user coordinates, each value padded to 6.
QvoString FormatCursorPositionText(const WQZDoc& document, double x, double y);
// "(x, y)" of the tool's second point in user coordinates.
QvoString FormatToolPointText(const WQZDoc& document);
// Width, height and centre of the tool box scaled by (scaleX, scaleY).
QvoString FormatToolBoxText(const WQZDoc& document, double scaleX = 1.0, double scaleY = 1.0);

// Rotation readouts: an angle in millionths of a degree brought into
// [0, 360] after the selection's own angle `delta` is added.
int RotationShownAngle(int angleMillionths, int deltaMillionths);
bool IsRotationKind(int kind);
// The rotation readout of a shown angle in millionths of a degree.
QvoString FormatRotationText(int shownMillionths);
// An ellipse arc's sweep from `start` to `end` (millionths of a degree,
// counter-clockwise); equal angles sweep the full turn.
int ArcSweep(int startMillionths, int endMillionths);
// The arc's angles and sweep; `roundingOff` drops the rounding note.
QvoString FormatArcText(int startMillionths, int endMillionths, bool roundingOff);
// Stretch handles 1 to 9 to their kind: 3 both ways, 2 vertical, 1 horizontal; 0 otherwise.
int StretchKindOfHandle(int handle);
// The stretch percentage readout of a handle, marked when mirrored.
QvoString FormatStretchText(int handle, double scaleX, double scaleY);
// The direction of a move's displacement in degrees (0 when it is too small
// to show a direction).
double MoveAngle(double dx, double dy);
