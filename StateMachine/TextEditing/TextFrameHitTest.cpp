/*
 * Answers questions about a device point for the text tool: which frame of a text chain holds it,
 * which column edge of the selected paragraph text it touches, and what an object there would
 * offer to new text. The point is mapped through the view to document coordinates and then tested
 * against the draw model or a frame's own geometry. ClassifyObjectForTextTool picks and judges the
 * object, and GetTextToolCursor turns its answer into a cursor. Nothing is changed or remembered
 * between calls, and pixel tolerances are converted on each call so that they follow the zoom.
 */
#include "StateMachine/TextEditing/TextFrameHitTest.h"

#include <cmath>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Math/Units.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "TextEngine/TextFrameGeometry.h"
#include "TextEngine/TextQueries.h"
#include "Tools/ObjectGeometry.h"

namespace {

constexpr const wchar_t* kTextCursor = L"ffa6c82f-046d-f481-4231-54cf98abf9ca";
// Asked of curves only, for width and height alike; rectangles and ellipses are classed without a
// size test.
constexpr double kSmallestShapeForInsideText = DocUnits::FromInches(0.5);
// The pick rectangle's half size, in device pixels.
constexpr int kPickPixels = 4;

// Null when the view has no document, so callers test the result before using it.
CDrawModel* ModelOf(WQZView& view) {
    CDrawlibDoc* document = view.GetDrawlibDocument();
    return document ? document->GetDrawModel() : nullptr;
}

// Measured between two mapped points, so the view's scroll offset cancels out: at 20 document
// units to the pixel, 4 pixels give 80.
double DocumentPixels(WQZView& view, int pixels) {
    const DocumentPoint a = view.DeviceToDocument(0, 0), b = view.DeviceToDocument(pixels, pixels);
    return std::abs(b.x - a.x);
}

bool OnCurrentPage(const CDrawModel& model, const WNodeHandle& node) {
    return model.GetPageOf(node) == model.GetActivePage();
}

// Whether the point lies on a character of the text (the box each
// character takes on its line).
bool PointOverText(const CDrawModel& model, const WNodeHandle& text, DocumentPoint p) {
    const NodeData* data = model.GetData(text);
    if (!data || !data->geometry.text.IsSet()) return false;
    // The caret index lies between two characters, and the point may be over either, so both
    // neighbours are tested. Index 5 tests characters 4 and 5, index 0 only character 0, an index
    // at the end only the last character; an empty text tests none.
    const size_t length = data->geometry.text.get().text.length(), index = CaretIndexAt(model, text, p.x, p.y);
    for (size_t i = index > 0 ? index - 1 : 0; i <= index && i < length; ++i)
        for (const auto& box : CaretShapesOf(model, text, i, i + 1).selection) {
            Math::Rect bounds;
            // The corners are gathered into an upright rectangle, so for turned text the test
            // takes in a little more than the character's own box.
            for (const Transient::LPoint& corner : box) bounds.Include({corner.x, corner.y});
            if (bounds.Contains(Math::Point{p.x, p.y})) return true;
        }
    return false;
}

bool HasClosedSubpath(const NodeData& data) {
    return data.objectType != OBJ_CURVE || data.geometry.path.AllClosed();
}

}  // namespace

WNodeHandle FindTextFrameAtPoint(WQZView& view, DevicePoint point) {
    CDrawlibDoc* document = view.GetDrawlibDocument();
    if (!IsCurrentEditTextFrame(document)) return WNodeHandle();
    return HitTestTextFrames(view, GetCurrentEditTextFrame(document), point);
}

WNodeHandle HitTestTextFrames(WQZView& view, const WNodeHandle& text, DevicePoint point) {
    // Along the chain from its first frame: the first frame holding the point wins.
    const WNodeHandle first = TUSRGetFirstTextFrame(text);
    // A text that reports no first frame is tested by itself instead of as a chain.
    if (!first) return IsPointInTextFrame(view, text, point) ? text : WNodeHandle();
    for (WNodeHandle frame = first; frame; frame = TUSRGetNextTextFrame(frame))
        if (IsPointInTextFrame(view, frame, point)) return frame;
    return WNodeHandle();
}

bool IsPointInTextFrame(WQZView& view, const WNodeHandle& frame, DevicePoint point) {
    CDrawModel* model = ModelOf(view);
    const NodeData* data = model ? model->GetData(frame) : nullptr;
    // The order matters: data is non-null only when there is a model, so the model may be
    // dereferenced in the last test.
    if (!data || !IsTextObjectType(data->objectType) || !OnCurrentPage(*model, frame)) return false;
    // The tiny extra keeps a point exactly two pixels outside from being lost to rounding.
    const double tolerance = DocumentPixels(view, 2) + 1e-9;
    const DocumentPoint p = view.DeviceToDocument(point.x, point.y);
    if (data->objectType == OBJ_ARTISTIC_TEXT) {
        // Artistic text is tested against its upright bounds, so the empty corners around a turned
        // text count as well.
        const std::optional<DocumentRect> box = ObjectBounds(*model, frame);
        return box && box->Grown(tolerance).Contains(p);
    }
    // A paragraph frame: its own box in the text's space, so a turned frame
    // holds what lies inside its edges.
    const std::optional<TextFrameGeometry> geometry = FrameGeometryOf(*data);
    return geometry && geometry->ContainsDocumentPoint(p.x, p.y, tolerance);
}

int HitTestFrameColumnEdges(WQZView& view, DevicePoint point, int* partCode, int* column) {
    // The part is cleared on entry but the column is written only on a hit, so the column means
    // nothing when the answer is 0.
    if (partCode) *partCode = 0;
    CDrawModel* model = ModelOf(view);
    // Only the first selected object is tested, whatever else lies under the point; callers with a
    // particular frame in mind must check that it is this one.
    const WNodeHandle selected = model ? model->GetFirstSelected() : WNodeHandle();
    const NodeData* data = model ? model->GetData(selected) : nullptr;
    const std::optional<TextFrameGeometry> geometry =
        data && data->objectType == OBJ_PARAGRAPH_TEXT ? FrameGeometryOf(*data) : std::nullopt;
    if (!geometry) return 0;
    // Over the text itself a press places the caret.
    if (PointOverText(*model, selected, view.DeviceToDocument(point.x, point.y))) return 0;
    const DocumentPoint a = view.DeviceToDocument(point.x - 2, point.y - 2), b = view.DeviceToDocument(point.x + 2, point.y + 2);
    const ColumnEdgeHit hit = geometry->HitColumnEdges(Math::Rect::FromCorners({a.x, a.y}, {b.x, b.y}));
    if (hit.part == kColumnEdgeNone) return 0;
    if (partCode) *partCode = hit.part;
    if (column) *column = hit.column;
    return 1;
}

int ClassifyObjectForTextTool(WQZView& view, DevicePoint point, int mode, WNodeHandle* out) {
    // The handle is cleared first and filled only together with an answer other than
    // kTextToolNothing, so callers may rely on either one.
    if (out) *out = WNodeHandle();
    CDrawModel* model = ModelOf(view);
    if (!model) return kTextToolNothing;
    WNodeHandle node;
    bool nearOutline = false;
    if (mode == kTextToolSelectedObject) {
        node = model->GetFirstSelected();
    } else {
        const DocumentPoint p = view.DeviceToDocument(point.x, point.y);
        // The exact point is tried before the wider pick, so an object merely near the pointer
        // cannot win over one directly under it.
        node = TopmostObjectAt(*model, p, 0);
        if (!node) {
            // Near an outline: within the pick rectangle around the point.
            node = TopmostObjectAt(*model, p, DocumentPixels(view, kPickPixels));
            nearOutline = bool(node);
        }
    }
    const NodeData* data = node ? model->GetData(node) : nullptr;
    if (!data || data->treeType != TREE_OBJECT) return kTextToolNothing;
    // An object found only by the wider pick is classed as if text inside the shape had been asked
    // for.
    const bool inside = mode == kTextToolInsideShape || nearOutline;
    switch (data->objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        if (out) *out = node;
        return inside ? kTextToolInside : kTextToolOnOutline;
    case OBJ_CURVE: {
        if (!inside) {
            if (out) *out = node;
            return kTextToolOnPath;
        }
        const std::optional<DocumentRect> box = ObjectBounds(*model, node);
        const bool bigEnough = box && box->Width() >= kSmallestShapeForInsideText &&
                               box->Height() >= kSmallestShapeForInsideText;
        if (!bigEnough || !HasClosedSubpath(*data)) return kTextToolNothing;
        if (out) *out = node;
        return kTextToolInside;
    }
    default:
        return kTextToolNothing;
    }
}

QvoString GetTextToolCursor(WQZView& view, DevicePoint point, int mode) {
    // Over a paragraph frame the text cursor: a click edits it there.
    if (CDrawModel* model = ModelOf(view)) {
        const DocumentPoint p = view.DeviceToDocument(point.x, point.y);
        // Asked before the classification, which answers kTextToolNothing for text objects and
        // would give the default cursor here.
        if (TopmostObjectAt(*model, p, 0).GetObjectType() == OBJ_PARAGRAPH_TEXT) return kTextCursor;
    }
    switch (ClassifyObjectForTextTool(view, point, mode, nullptr)) {
    case kTextToolInside: return L"2179944d-a5d5-53ba-46b2-f824cb9be0b1";
    case kTextToolOnPath:
    case kTextToolOnOutline: return L"f67fd1da-d3be-1aa8-4a46-681337fe28f6";
    default: return L"b9971970-503f-ea98-46ed-6bcbfac0d5e6";
    }
}

bool HitTestEditedTextAtPoint(CDrawlibDoc* document, WQZView&, int, int) { return IsCurrentEditTextFrame(document); }
bool ShowOpenTypeFeaturePromptAt(CDrawlibDoc*, WQZView&, int, int) { return false; }

int IsFrameFlowHandle(CDrawlibDoc* document, const WNodeHandle& node, int handle) {
    // Paragraph frames run across the page: their flow handles are the
    // middles of the top and bottom edges.
    if (!document || node.IsNull() || node.GetObjectType() != OBJ_PARAGRAPH_TEXT) return 0;
    return handle == kFlowHandleNext || handle == kFlowHandlePrevious ? 1 : 0;
}

void* QueryNodeOwnerInterface(const WNodeHandle&) { return nullptr; }
