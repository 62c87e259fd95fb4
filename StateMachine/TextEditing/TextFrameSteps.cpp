/*
 * Builds new text objects and changes the chain links and columns of paragraph frames, each as one
 * undoable step. The creating functions fill a NodeData and hand it to LogNewObject; the others
 * check the whole request against the model first and then write through LogChangeInOneStep, so a
 * refusal leaves no step behind. Frames and shapes refer to one another by object id, which is why
 * objects without an id are turned away. Text inside a shape and text on a path both name their
 * shape in pathObject.
 */
#include "StateMachine/TextEditing/TextFrameSteps.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Curves/Cubic.h"
#include "Curves/Distance.h"
#include "Curves/Flatten.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/NewObjects/NewObjectLog.h"
#include "TextEngine/TextQueries.h"
#include "Tools/ObjectGeometry.h"

namespace {

// Links are stored as object ids, so a frame needs a nonzero id as well as text content to take
// part.
const NodeData* ParagraphData(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && data->objectType == OBJ_PARAGRAPH_TEXT && data->geometry.text.IsSet() && data->objectId ? data : nullptr;
}


// A new empty text on the layer, selected alone, in one step.
WNodeHandle CreateTextOn(CDrawlibDoc& document, int kind, const WNodeHandle& layer, const NodeData& text,
                         const QvoString& name = QvoString()) {
    return LogNewObject(document, layer, text, true, kind, name);
}

// How far along its subpath the outline point lies from the subpath's start.
double DistanceAlong(const Curves::Path& path, const Curves::OutlinePoint& at) {
    constexpr double kFlatness = 1;  // document units
    const Curves::Subpath& sub = path.subpaths[at.subpath];
    double length = 0;
    Math::Point from = sub.start;
    // Measures the part of a segment from its start up to t. A line is exact; a curve is split at
    // t and its first part summed as short chords.
    auto measure = [&](const Curves::Segment& segment, double t, Math::Point start) {
        if (segment.kind == Curves::Segment::Kind::Line)
            return t * std::hypot(segment.p.x - start.x, segment.p.y - start.y);
        const Curves::Cubic part = Curves::Cubic{start, segment.c1, segment.c2, segment.p}.Split(t).first;
        std::vector<Math::Point> points{part.p0};
        Curves::FlattenCubic(part, kFlatness, points);
        double sum = 0;
        for (size_t i = 1; i < points.size(); ++i) sum += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        return sum;
    };
    // Segments before the hit count whole and the hit one up to its t: after a line of 30, a hit
    // at t = 0.25 on a line of 40 gives 30 + 10 = 40. A hit on the closing line has an index equal
    // to the segment count, so the loop then adds every segment whole.
    for (size_t i = 0; i < sub.segments.size() && i <= at.segment; ++i) {
        length += measure(sub.segments[i], i == at.segment ? at.t : 1, from);
        from = sub.segments[i].p;
    }
    // The closing line of a closed subpath runs from its end back to its start.
    if (at.segment == sub.segments.size()) length += at.t * std::hypot(sub.start.x - from.x, sub.start.y - from.y);
    return length;
}

// Uses the model without a test; both callers have already found the node's data in it.
WNodeHandle LayerOf(CDrawlibDoc& document, const WNodeHandle& node) { return document.GetDrawModel()->GetLayerOf(node); }

}  // namespace

WNodeHandle CreateNewText(CDrawlibDoc& document, const WNodeHandle& layer, ObjectType type, const DocumentRect& box) {
    if (!IsTextObjectType(type)) return WNodeHandle();
    NodeData text;
    text.objectType = type;
    text.geometry.x = box.left, text.geometry.y = box.bottom;
    // Artistic text is given no size here, only its starting point.
    if (type == OBJ_PARAGRAPH_TEXT) text.geometry.w = box.Width(), text.geometry.h = box.Height();
    // The content is set even though it is empty: linking and column changes pass over a text
    // whose content is not set.
    text.geometry.text = TextContent{};
    return CreateTextOn(document, TransactionKind::kObjectCreate, layer, text, L"Create Text");
}

bool LogLinkTextFrames(CDrawlibDoc& document, const WNodeHandle& before, const WNodeHandle& after) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* from = model ? ParagraphData(*model, before) : nullptr;
    const NodeData* to = model ? ParagraphData(*model, after) : nullptr;
    if (!from || !to || before == after || TUSRGetNextTextFrame(before) || TUSRGetPrevTextFrame(after)) return false;
    // Refuses a link that would close a ring. With A to B to C, linking C to A passes the tests
    // above, since C has no next frame and A no previous one, but walks that follow the next frame
    // until null would then never end.
    for (WNodeHandle frame = TUSRGetFirstTextFrame(after); frame; frame = TUSRGetNextTextFrame(frame))
        if (frame == before) return false;
    // The ids are copied out before the step, so the change does not read through pointers into
    // the model while it is being modified.
    const std::uint32_t fromId = from->objectId, toId = to->objectId;
    return LogChangeInOneStep(document, TransactionKind::kLinkTextFrames, [&](CDrawModel& m) {
        // Both directions are written in the same step, so one undo takes back the whole link.
        return m.ModifyData(before, [&](NodeData& d) { d.geometry.text.edit().nextFrame = toId; }) &&
               m.ModifyData(after, [&](NodeData& d) { d.geometry.text.edit().previousFrame = fromId; });
    });
}

bool LogTextFramesColumns(CDrawlibDoc& document, const std::vector<WNodeHandle>& frames, std::optional<int> columns,
                          std::optional<double> gutter) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || (columns && *columns < 1) || (gutter && *gutter < 0)) return false;
    // A gutter given with one column is no gutter; given alone it is kept for later columns.
    const bool setsGutter = gutter && (!columns || *columns > 1);
    std::vector<WNodeHandle> changing;
    for (const WNodeHandle& frame : frames) {
        const NodeData* data = ParagraphData(*model, frame);
        if (!data) continue;
        const TextContent& text = data->geometry.text.get();
        // Settings that were not given are filled in from the frame, so the width test sees what
        // the frame would really end up with. With 3 columns and a gutter of 10 the gutters take
        // 20: a frame 20 wide is refused, one 26 wide keeps columns of 2.
        const int c = columns.value_or(text.columns);
        const double g = setsGutter ? *gutter : text.gutter;
        // One frame too narrow for the gutters refuses the whole change.
        if (c > 1 && g * (c - 1) >= std::abs(data->geometry.w)) return false;
        if (text.columns == c && text.gutter == g) continue;
        if (text.columns == c && c == 1 && !setsGutter) continue;
        changing.push_back(frame);
    }
    // Frames that already have the wanted settings were left out, so a request that changes
    // nothing adds no empty step to the undo list.
    if (changing.empty()) return false;
    return LogChangeInOneStep(document, TransactionKind::kTextColumns, [&](CDrawModel& m) {
        bool changed = true;
        // ModifyData stands before the && so that it runs for each frame even after one has
        // failed.
        for (const WNodeHandle& frame : changing)
            changed = m.ModifyData(frame, [&](NodeData& d) {
                TextContent& t = d.geometry.text.edit();
                if (columns) t.columns = *columns;
                if (setsGutter) t.gutter = *gutter;
            }) && changed;
        return changed;
    });
}

bool LogTextFrameColumns(CDrawlibDoc& document, const WNodeHandle& frame, int columns, double gutter) {
    // Both values count as given, so with one column the gutter is ignored, though a negative one
    // is still refused.
    return LogTextFramesColumns(document, {frame}, columns, gutter);
}

WNodeHandle CreateTextInsideShape(CDrawlibDoc& document, const WNodeHandle& shape) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(shape) : nullptr;
    const std::optional<DocumentRect> box = data ? ObjectBounds(*model, shape) : std::nullopt;
    // Without data there is no box, so the first test also protects the use of data after it.
    if (!box || !data->objectId || box->Width() <= 0 || box->Height() <= 0) return WNodeHandle();
    NodeData text;
    text.objectType = OBJ_PARAGRAPH_TEXT;
    text.geometry.x = box->left, text.geometry.y = box->bottom;
    text.geometry.w = box->Width(), text.geometry.h = box->Height();
    TextContent content;
    content.pathObject = data->objectId;
    text.geometry.text = content;
    return CreateTextOn(document, TransactionKind::kTextInsideShape, LayerOf(document, shape), text);
}

WNodeHandle CreateTextOnPath(CDrawlibDoc& document, const WNodeHandle& path, DocumentPoint near) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(path) : nullptr;
    if (!data || !data->objectId) return WNodeHandle();
    // The outline is taken with the object's matrix applied, so it can be compared with the
    // document point and the offset comes out in document units.
    const Curves::Path outline = ObjectWorldPath(*data, data->matrix);
    const Curves::OutlinePoint start = Curves::NearestOnOutline(outline, {near.x, near.y});
    if (!start.Found()) return WNodeHandle();
    NodeData text;
    text.objectType = OBJ_ARTISTIC_TEXT;
    text.geometry.x = start.point.x, text.geometry.y = start.point.y;
    TextContent content;
    content.pathObject = data->objectId;
    content.pathOffset = DistanceAlong(outline, start);
    text.geometry.text = content;
    return CreateTextOn(document, TransactionKind::kTextOnPath, LayerOf(document, path), text);
}
