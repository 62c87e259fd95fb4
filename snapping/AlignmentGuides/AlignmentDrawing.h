// The pieces alignment guides are drawn from: pixel lengths, the guide and
// margin pens, arrowheads, spacing dimensions and stacked labels. Points
// are in the drawing plane's coordinates and mapped to the document here.
#pragma once

#include <vector>

#include "Strings/QvoString.h"
#include "TransientDraw/Geometry.h"
#include "TransientDraw/PenStyle.h"

class CSnapTip;
class IDrawViewComponent;
namespace Transient {
class ISurface;
}

namespace AlignmentDrawing {

// n device pixels as a document length at the surface's zoom.
double Px(const Transient::ISurface* surface, int n);

// Width 1 in the colour; patterns 1, 2 and 5 are the dash lists of their names.
Transient::CPenStyle MakeAlignmentPen(COLORREF colour, Transient::CPenStyle::PenPattern pattern);
COLORREF GuideColour();
COLORREF MarginColour();
Transient::CPenStyle GuidePen();
Transient::CPenStyle MarginPen();

// Through the plane matrix of the draw pass.
Transient::LPoint Map(Transient::LPoint p);
void DrawMappedLine(Transient::ISurface* surface, Transient::LPoint a, Transient::LPoint b);
// An arrowhead with its tip at `tip` (plane coordinates), its base
// `length` toward `towardBase` and `halfWidth` to either side, and a tail
// `tail` beyond the base (none when 0): a white triangle under a solid pen
// in the colour. It is built in the document along the mapped direction, so
// a projected plane turns it but never shears it.
void DrawArrow(Transient::ISurface* surface, Transient::LPoint tip, Transient::LPoint towardBase, double length,
               double halfWidth, double tail, COLORREF colour);

// Side 1: p1 above p2, the dimension to the right; side 4: p1 right of p2,
// the dimension below. Any other side draws nothing.
void DrawSpacingDimension(Transient::ISurface* surface, int side, POINT p1, POINT p2, COLORREF colour, bool extension1,
                          bool extension2);
// Once per draw pass for each pair of end points.
void DrawSpacingDimensionOnce(Transient::ISurface* surface, int side, POINT p1, POINT p2, COLORREF colour,
                              bool extension1, bool extension2);

// A length in the view's document ruler unit with the unit's name, as
// labels show it.
QvoString LengthText(IDrawViewComponent* view, double length, bool vertical);
// The resource text with its "%s" replaced by the argument (the argument
// alone without the resource).
QvoString FormatLabel(int legacyNumber, const QvoString& argument);
// Draws the text at the pass's label anchor and moves the anchor up by
// `step` (document units); a text already drawn in the pass is skipped.
void DrawAlignmentLabel(CSnapTip& tip, Transient::ISurface* surface, const QvoString& text, double step);

}  // namespace AlignmentDrawing
