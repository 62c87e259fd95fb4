// Dragging the handles of the text edited on the canvas: the eight frame
// handles stretch it (about the opposite handle, or the centre with Shift),
// the centre handle moves it, the gutters of a paragraph frame's columns
// change the gutter, and a flow handle with Alt (or a click on it without
// a stretch) starts linking frames. Each change is one undoable step; while
// the pointer moves a dotted outline shows it. The two spacing handles (the spacing markers beside the box) stretch the
// line spacing (10) or the letter spacing (11).
// Handles are numbered as the selection box's markers: 1 to 8 from the
// top-left corner clockwise, 9 the centre, 10 and 11 the spacing handles.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Math/Point.h"
#include "TextEngine/TextFrameGeometry.h"
#include "TransientDraw/Geometry.h"

class CDrawlibDoc;
class WQZView;

inline constexpr int kLineSpacingHandle = 10, kLetterSpacingHandle = 11;

// The factors of a stretch by a handle dragged to `to`, about `reference`,
// from the handle's place `handle`: 1 on an axis that is not free. They
// never come near 0 (at least 0.01 in size); with `whole` (Ctrl) they are
// whole numbers, at least 1 in size; with both axes free both take the
// smaller size, each keeping its sign.
struct StretchFactors {
    double sx = 1, sy = 1;
    // Within 0.01 of 1 on both axes: no stretch worth a step.
    bool IsNone() const;
};
StretchFactors HandleStretchFactors(Math::Point to, Math::Point reference, Math::Point handle, bool xFree, bool yFree,
                                    bool whole);
// The move by the centre handle; with `oneAxis` (Ctrl) along the larger
// of the two only (the vertical one when they are equal).
Math::Point HandleMove(Math::Point from, Math::Point to, bool oneAxis);
// The gutter that puts the start (part 4) or end (part 5) of the gutter
// after `column` `dx` further along the frame, the columns staying equal
// and the frame as wide; empty when no gutter does (the drag went beyond).
std::optional<double> GutterForEdgeDrag(const TextFrameGeometry& frame, int part, int column, double dx);

// The marker number in the numbering the frame links use (flow handles 2
// and 6), which counts from the other side of the box.
int FrameHandleOfMarker(int marker);

namespace TextHandleDrag {
// The handle of the edited text's box under the device point; 0 when none.
int HandleAt(WQZView& view, const WNodeHandle& frame, int x, int y);
// A press on a handle, column edge or flow handle; true when it is taken.
bool Press(WQZView& view, CDrawlibDoc& document, const WNodeHandle& frame, int x, int y, bool alt);
// True while a handle is dragged.
bool Active();
// The pointer moved during the drag: a dotted outline shows what the
// release would make (the box moved or stretched, or the spacing curve).
void Move(WQZView& view, int x, int y, bool shift, bool ctrl);
// That outline in document coordinates; empty before the pointer moved or for a gutter.
std::vector<Transient::LPoint> Outline();
// Ends the drag (its change, if any, as one step); false when none was
// active or the press on the centre handle was a click (it places the caret).
bool Release(WQZView& view, CDrawlibDoc& document, int x, int y, bool shift, bool ctrl);
// Forgets a drag without a change.
void Cancel();
}  // namespace TextHandleDrag
