/*
 * Turns a press on a text's handles, spacing markers or column edges into a drag, and its release
 * into one undoable change. Press records what was hit and the box at that moment in s_drag, Move
 * redraws a preview from it, and Release clears it and applies the result, so Move and Release do
 * nothing without a successful Press. Preview and result are both worked out from the box at the
 * press and the current pointer, never from the previous move, so errors do not add up. The static
 * state holds one drag at a time, whichever view it began in. The arithmetic of factors, moves and
 * gutters sits in free functions that need no view.
 */
#include "StateMachine/TextEditing/TextHandleDrag.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Rounding.h"
#include "PickTool/Markers.h"
#include "StateMachine/States/CStateTextLinkFrames.h"
#include "StateMachine/TextEditing/TextCharacterFeedback.h"
#include "StateMachine/TextEditing/TextCharacterNodes.h"
#include "StateMachine/TextEditing/TextFrameHitTest.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "StateMachine/TextEditing/TextSpacingDrag.h"
#include "ToolBase/IDrawStateMachine.h"
#include "Tools/ObjectGeometry.h"

namespace {

// Serves both as the smallest size a factor may have and as the change below which a stretch
// counts as none.
constexpr double kSmallestFactor = 0.01;

// The factor kept away from 0: at least `least` in size, its sign kept (+ for 0).
double AtLeast(double factor, double least) {
    // A factor of 0 would flatten the text to nothing. With a least of 1, -0.3 becomes -1 and 0
    // becomes 1.
    return std::abs(factor) >= least ? factor : (factor < 0 ? -least : least);
}

// The marker's place on the box: 1 to 8 from the top-left corner clockwise, 9 the centre.
Math::Point MarkerPoint(const DocumentRect& box, int marker) {
    const double mx = (box.left + box.right) / 2, my = (box.top + box.bottom) / 2;
    switch (marker) {
    case 1: return {box.left, box.top};
    case 2: return {mx, box.top};
    case 3: return {box.right, box.top};
    case 4: return {box.right, my};
    case 5: return {box.right, box.bottom};
    case 6: return {mx, box.bottom};
    case 7: return {box.left, box.bottom};
    case 8: return {box.left, my};
    default: return {mx, my};
    }
}
// Half way round the ring of eight: 1 gives 5, 4 gives 8 and 8 gives 4. The centre has no opposite
// and must not be passed.
int OppositeMarker(int marker) { return (marker + 3) % 8 + 1; }

// The marker in the middle of the edge a column-edge part names.
int MarkerOfEdge(int part) {
    switch (part) {
    case kColumnEdgeTop: return 2;
    case kColumnEdgeBottom: return 6;
    case kColumnEdgeLeft: return 8;
    // Gutter parts never get here, as Press keeps them as a part instead of a marker.
    default: return 4;
    }
}

// What the press hit and where. In an active drag either marker or part is set, not both: a part
// means a gutter is being dragged, a marker anything else.
struct Drag {
    bool active = false;
    WNodeHandle frame;
    int marker = 0;     // 1 to 11, or 0 for a gutter
    int part = kColumnEdgeNone, column = 0;
    DocumentPoint start;
    // The bounds at the press; they stay fixed for the whole drag.
    DocumentRect box;
    // The dotted outline of what the drag would make, once the pointer moved.
    std::shared_ptr<RegisteredFeedback<DragPreview>> preview;
};
Drag s_drag;

DocumentPoint At(WQZView& view, int x, int y) { return view.DeviceToDocument(x, y); }


// Meant for the two spacing handles only; any other marker would come out as letter spacing.
int SpacingModeOfHandle(int marker) { return marker == kLineSpacingHandle ? kSpacingLines : kSpacingLetters; }

// The stretch of a frame-handle drag to `end`: about the opposite handle,
// or the centre with Shift; the press's offset from the handle stays with
// the pointer.
struct HandleStretch {
    StretchFactors factors;
    Math::Point reference;
};
HandleStretch StretchOf(const Drag& drag, DocumentPoint end, bool shift, bool ctrl) {
    const Math::Point handle = MarkerPoint(drag.box, drag.marker);
    const Math::Point reference = MarkerPoint(drag.box, shift ? PickTool::kCentreMarker : OppositeMarker(drag.marker));
    // The top and bottom middle handles stretch only the height, the left and right ones only the
    // width, and corners both.
    const bool xFree = drag.marker != 2 && drag.marker != 6, yFree = drag.marker != 4 && drag.marker != 8;
    // Where the handle itself would be. Pressed at 103 for a handle at 100 and now at 153, it
    // stands at 150, so the box does not jump by the 3 when the drag begins.
    const Math::Point to{end.x - (drag.start.x - handle.x), end.y - (drag.start.y - handle.y)};
    return {HandleStretchFactors(to, reference, handle, xFree, yFree, ctrl), reference};
}

std::vector<Transient::LPoint> Corners(const DocumentRect& r) {
    return {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
}

// The outline the drag to `end` shows: the box moved or stretched, or the
// spacing curve; none for a gutter (its columns show once changed).
std::vector<Transient::LPoint> OutlineOf(const Drag& drag, DocumentPoint end, bool shift, bool ctrl) {
    // Tested before the markers, because a gutter drag has marker 0 and would otherwise be treated
    // as a stretch.
    if (drag.part != kColumnEdgeNone) return {};
    if (drag.marker == kLineSpacingHandle || drag.marker == kLetterSpacingHandle) {
        const int mode = SpacingModeOfHandle(drag.marker);
        return SpacingCurvePoints(SpacingDragBox(drag.box, mode, drag.start, end));
    }
    std::vector<Transient::LPoint> corners = Corners(drag.box);
    if (drag.marker == PickTool::kCentreMarker) {
        const Math::Point d = HandleMove({drag.start.x, drag.start.y}, {end.x, end.y}, ctrl);
        for (Transient::LPoint& p : corners) p.x += d.x, p.y += d.y;
        return corners;
    }
    const HandleStretch s = StretchOf(drag, end, shift, ctrl);
    for (Transient::LPoint& p : corners)
        p = {s.reference.x + (p.x - s.reference.x) * s.factors.sx, s.reference.y + (p.y - s.reference.y) * s.factors.sy};
    return corners;
}

// True when the matrix does no more than move the object, so the frame's own axes and units are
// those of the document.
bool IsPlainPlacement(const MATRIX& m) { return m.d11 == 1 && m.d22 == 1 && m.d12 == 0 && m.d21 == 0; }

// A paragraph frame takes the stretch as a new size (its text flows anew);
// anything else is stretched as a whole.
bool Stretch(CDrawlibDoc& document, const WNodeHandle& frame, StretchFactors f, Math::Point reference) {
    const auto stretch = [&](CDrawModel& model) {
        const NodeData* data = model.GetData(frame);
        if (!data) return false;
        // A turned, skewed or scaled frame cannot take the factors in its own width and height, so
        // it goes through the matrix like artistic text.
        if (data->objectType != OBJ_PARAGRAPH_TEXT || !IsPlainPlacement(data->matrix))
            return model.Transform(frame, MATRIX::Scaling(f.sx, f.sy, reference.x, reference.y));
        return model.ModifyData(frame, [&](NodeData& d) {
            Geometry& g = d.geometry;
            // The reference in the frame's own coordinates (the matrix only moves it).
            const double rx = reference.x - d.matrix.tx, ry = reference.y - d.matrix.ty;
            // Both edges are scaled about the reference and then put in order, so a negative
            // factor turns the frame over to the other side without a negative size or mirrored
            // text. With x 10, width 20, reference 10 and factor -1 the edges become 10 and -10: x
            // is -10 and the width still 20.
            const double x0 = rx + (g.x - rx) * f.sx, x1 = rx + (g.x + g.w - rx) * f.sx;
            const double y0 = ry + (g.y - ry) * f.sy, y1 = ry + (g.y + g.h - ry) * f.sy;
            g.x = std::min(x0, x1), g.w = std::abs(x1 - x0);
            g.y = std::min(y0, y1), g.h = std::abs(y1 - y0);
        });
    };
    return LogChangeInOneStep(document, TransactionKind::kTransform, stretch, L"Stretch");
}

void StartLinking(WQZView& view, const WNodeHandle& frame, int marker) {
    if (IDrawStateMachine* machine = view.GetDrawStateMachine())
        machine->PushState(CStateTextLinkFrames::kStateId, frame.GetId(),
                           CStateTextLinkFrames::EnterParam(unsigned(FrameHandleOfMarker(marker)), true), SM_ENTER);
}

}  // namespace

// Both factors must be within one hundredth of 1; a change along either axis makes it a stretch.
bool StretchFactors::IsNone() const { return std::abs(1 - sx) < kSmallestFactor && std::abs(1 - sy) < kSmallestFactor; }

StretchFactors HandleStretchFactors(Math::Point to, Math::Point reference, Math::Point handle, bool xFree, bool yFree,
                                    bool whole) {
    // A box with no extent along an axis has its handle level with the reference there. That axis
    // is left alone, which also avoids a division by zero below.
    xFree = xFree && handle.x != reference.x, yFree = yFree && handle.y != reference.y;
    StretchFactors f;
    if (xFree) f.sx = (to.x - reference.x) / (handle.x - reference.x);
    if (yFree) f.sy = (to.y - reference.y) / (handle.y - reference.y);
    if (whole) {
        // Whole multiples only, at least 1 in size: 2.4 becomes 2, 0.4 becomes 1, and -0.3 becomes
        // -1, a plain mirroring.
        f.sx = Math::RoundHalfAway(AtLeast(f.sx, 1)), f.sy = Math::RoundHalfAway(AtLeast(f.sy, 1));
    } else {
        f.sx = AtLeast(f.sx, kSmallestFactor), f.sy = AtLeast(f.sy, kSmallestFactor);
    }
    if (xFree && yFree) {
        // Corners keep the proportions by taking the smaller size for both axes, each with its own
        // sign: 1.5 and -0.8 become 0.8 and -0.8.
        const double size = std::min(std::abs(f.sx), std::abs(f.sy));
        f.sx = f.sx <= 0 ? -size : size, f.sy = f.sy <= 0 ? -size : size;
    }
    return f;
}

Math::Point HandleMove(Math::Point from, Math::Point to, bool oneAxis) {
    Math::Point d{to.x - from.x, to.y - from.y};
    if (oneAxis) {
        // The longer direction wins; when both are equal the move is vertical.
        if (std::abs(d.x) > std::abs(d.y)) d.y = 0;
        else d.x = 0;
    }
    return d;
}

// Solves for the gutter that puts the dragged edge dx from where it was, while the frame's width
// and column count stay the same. All columns and gutters change together, so a gutter edge's
// place depends on the gutter in a straight line and can be solved directly. Null means the drag
// has no usable answer and nothing should change.
std::optional<double> GutterForEdgeDrag(const TextFrameGeometry& frame, int part, int column, double dx) {
    const int n = frame.columns;
    // There are n - 1 gutters between n columns, so the last column has none after it.
    if (n < 2 || column < 0 || column >= n - 1) return std::nullopt;
    const double W = frame.width, k = column + 1;
    std::optional<double> gutter;
    if (part == kColumnEdgeGutterStart) {
        // The start lies at k·w + (k − 1)·g with w = (W − (n − 1)·g) / n.
        const double edge = k * frame.columnWidth + (k - 1) * frame.gutter + dx;
        // Works out to (k - n) / n, which is negative: a wider gutter moves its start to the left.
        // With W = 100, n = 2 and a gutter of 10, the first gutter starts at 45; dragged by -5 to
        // 40, it becomes (40 - 50) / -0.5 = 20.
        const double slope = (k - 1) - k * (n - 1) / double(n);
        if (slope != 0) gutter = (edge - k * W / n) / slope;
    } else if (part == kColumnEdgeGutterEnd) {
        // The end lies at k·(w + g) = k·W/n + k·g/n.
        const double edge = k * (frame.columnWidth + frame.gutter) + dx;
        // In the same frame the first gutter ends at 55; dragged by 5 to 60, it becomes 60 * 2 / 1
        // - 100 = 20.
        gutter = edge * n / k - W;
    }
    // The gutters together must leave some width for the columns, the same limit
    // LogTextFramesColumns keeps.
    if (!gutter || *gutter < 0 || *gutter * (n - 1) >= W) return std::nullopt;
    return gutter;
}

// Turns the clockwise marker number into the frame handle numbering, which runs the other way: 1
// gives 7, 2 gives 6, 3 gives 5, while 4 and 8 stay. Numbers outside 1 to 8 pass through
// unchanged.
int FrameHandleOfMarker(int marker) {
    if (marker < 1 || marker > 8) return marker;
    const int mirrored = (8 - marker) % 8;
    return mirrored ? mirrored : 8;
}

namespace TextHandleDrag {

int HandleAt(WQZView& view, const WNodeHandle& frame, int x, int y) {
    const CDrawModel* model = CDrawModel::ModelOf(frame);
    const std::optional<DocumentRect> box = model ? ObjectBounds(*model, frame) : std::nullopt;
    if (!box) return 0;
    const DocumentPoint at = At(view, x, y);
    const DocumentPoint aside = At(view, x + PickTool::kMarkerGracePixels, y + PickTool::kMarkerGracePixels);
    // The pixel grace is mapped to document units, so the handles are equally easy to hit at any
    // zoom.
    const double graceX = std::abs(aside.x - at.x), graceY = std::abs(aside.y - at.y);
    // The frame handles take only presses outside the box: on or inside it
    // a press places the caret, also at the text's first and last characters.
    const bool inside = at.x >= box->left && at.x <= box->right && at.y >= box->bottom && at.y <= box->top;
    // On a small box the grace areas can overlap; the lowest marker number then wins, and any of
    // these markers wins over the spacing markers.
    for (int marker = 1; marker <= 9; ++marker) {
        if (inside && marker != PickTool::kCentreMarker) continue;
        const Math::Point p = MarkerPoint(*box, marker);
        if (std::abs(p.x - at.x) <= graceX && std::abs(p.y - at.y) <= graceY) return marker;
    }
    switch (SpacingMarkerAt(view, frame, x, y)) {
    case kSpacingMarkerLines: return kLineSpacingHandle;
    case kSpacingMarkerLetters: return kLetterSpacingHandle;
    default: return 0;
    }
}

bool Press(WQZView& view, CDrawlibDoc& document, const WNodeHandle& frame, int x, int y, bool alt) {
    // A press that hits nothing must not leave an earlier drag active.
    Cancel();
    const CDrawModel* model = document.GetDrawModel();
    const std::optional<DocumentRect> box = model ? ObjectBounds(*model, frame) : std::nullopt;
    if (!box) return false;
    // The values follow the order of Drag's fields, so a new field has to be added here in the
    // same place. The preview stays null until the first Move.
    Drag drag{true, frame, HandleAt(view, frame, x, y), kColumnEdgeNone, 0, At(view, x, y), *box};
    // Linking begins at once and records no drag, so the Release that follows finds nothing active
    // and answers false.
    if (drag.marker && alt && IsFrameFlowHandle(&document, frame, FrameHandleOfMarker(drag.marker))) {
        StartLinking(view, frame, drag.marker);
        return true;
    }
    // HitTestFrameColumnEdges looks at the first selected object, not at a frame passed to it, so
    // the frame has to be that object or the hit would belong to another text.
    if (!drag.marker && frame.GetObjectType() == OBJ_PARAGRAPH_TEXT && model->GetFirstSelected() == frame) {
        int part = kColumnEdgeNone, column = 0;
        if (!HitTestFrameColumnEdges(view, DevicePoint{x, y}, &part, &column)) return false;
        // Only gutter edges are dragged as column parts; an outer edge acts as the handle in its
        // middle and stretches the frame.
        if (part == kColumnEdgeGutterStart || part == kColumnEdgeGutterEnd) drag.part = part, drag.column = column;
        else drag.marker = MarkerOfEdge(part);
    }
    if (!drag.marker && drag.part == kColumnEdgeNone) return false;
    s_drag = drag;
    return true;
}

bool Active() { return s_drag.active; }

void Move(WQZView& view, int x, int y, bool shift, bool ctrl) {
    if (!s_drag.active) return;
    std::vector<Transient::LPoint> outline = OutlineOf(s_drag, At(view, x, y), shift, ctrl);
    // A gutter drag has no outline, so no preview is ever made for it.
    if (outline.empty()) return;
    if (!s_drag.preview) s_drag.preview = std::make_shared<RegisteredFeedback<DragPreview>>(view.GetTransientObjectMgr(), kDragPreviewPen);
    const bool spacing = s_drag.marker == kLineSpacingHandle || s_drag.marker == kLetterSpacingHandle;
    (*s_drag.preview)->SetShapes({std::move(outline)}, !spacing);
}

std::vector<Transient::LPoint> Outline() {
    return s_drag.preview && !(**s_drag.preview).Shapes().empty() ? (**s_drag.preview).Shapes().front()
                                                                  : std::vector<Transient::LPoint>{};
}
// Replacing the whole record also lets go of the preview.
void Cancel() { s_drag = Drag{}; }

// True means the drag has used up the release; false leaves it to the caller, as when no drag was
// active or the centre was only clicked.
bool Release(WQZView& view, CDrawlibDoc& document, int x, int y, bool shift, bool ctrl) {
    if (!s_drag.active) return false;
    // Copied before Cancel, which wipes s_drag. By the time the document changes the drag is
    // already over, so Active answers false to anything that asks during the change.
    const Drag drag = s_drag;
    Cancel();
    CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(drag.frame) : nullptr;
    // The frame may have gone from the document since the press; the drag then ends without a
    // change.
    if (!data) return true;
    const DocumentPoint end = At(view, x, y);
    if (drag.part != kColumnEdgeNone) {
        const std::optional<TextFrameGeometry> frame = FrameGeometryOf(*data);
        const std::optional<MATRIX> back = frame ? frame->toDocument.Inverse() : std::nullopt;
        if (!back) return true;
        // The pointer's path is measured in the text's own space, so dragging across a turned
        // frame's columns counts along its width and not along the page.
        const double dx = back->ApplyX(end.x, end.y) - back->ApplyX(drag.start.x, drag.start.y);
        if (const std::optional<double> gutter = GutterForEdgeDrag(*frame, drag.part, drag.column, dx))
            LogTextFrameColumns(document, drag.frame, frame->columns, *gutter);
        return true;
    }
    if (drag.marker == kLineSpacingHandle || drag.marker == kLetterSpacingHandle) {
        const int mode = SpacingModeOfHandle(drag.marker);
        ApplySpacingDrag(document, drag.frame, drag.box, SpacingDragBox(drag.box, mode, drag.start, end), mode);
        return true;
    }
    if (drag.marker == PickTool::kCentreMarker) {
        // Text inside a shape stays where its shape is.
        const bool inside = data->objectType == OBJ_PARAGRAPH_TEXT && data->geometry.text.IsSet() &&
                            data->geometry.text.get().pathObject;
        const Math::Point d = HandleMove({drag.start.x, drag.start.y}, {end.x, end.y}, ctrl);
        // A click on the centre places the caret there.
        if (d.x == 0 && d.y == 0) return false;
        // The drag is still used up when the text may not move, so it is not taken for a click
        // that places the caret.
        if (!inside)
            LogChangeInOneStep(
                document, TransactionKind::kMove,
                [&](CDrawModel& m) { return m.Transform(drag.frame, MATRIX::Translation(d.x, d.y)); }, L"Move");
        return true;
    }
    const HandleStretch s = StretchOf(drag, end, shift, ctrl);
    // A press and release with no real stretch is a click, and on a flow handle that starts
    // linking just as a press with Alt does.
    if (!s.factors.IsNone()) Stretch(document, drag.frame, s.factors, s.reference);
    else if (IsFrameFlowHandle(&document, drag.frame, FrameHandleOfMarker(drag.marker))) StartLinking(view, drag.frame, drag.marker);
    return true;
}

}  // namespace TextHandleDrag
