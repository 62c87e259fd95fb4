/*
 * Finds where objects are drawn on the page and which of them lies at a point. WorldMatrixOf
 * gathers the matrices from an object up to its layer; BoundsUnder and HitUnder then go down
 * through groups, adding each member's matrix on the way. Containers are clipped to their first
 * child, the frame. Hidden objects are never hit, but they still count in the bounds.
 */
#include "DocEngine/ObjectBounds.h"

#include "Curves/Bounds.h"
#include "Curves/Containment.h"
#include "DocEngine/Containers.h"
#include "DocEngine/ObjectPath.h"

namespace {

bool Hidden(const NodeData& data) { return data.flags & NODE_HIDDEN; }

// Outlines that do not scale with the object keep their width on the page.
double WorldHalfWidth(const NodeData& data, const MATRIX& world) {
    // A width of 2 under a matrix that scales by 3 gives 3 when the outline scales with the
    // object, and 1 when it does not.
    if (data.outline.IsNone()) return 0;
    const bool scales = data.outline.style->scaleWithObject;
    return data.outline.width / 2 * (scales ? world.LinearScale() : 1);
}

// Objects whose inside counts as theirs even without a fill.
bool SolidInside(const NodeData& data) {
    switch (data.objectType) {
    case OBJ_BITMAP_IMAGE:
    case OBJ_OLE:
    case OBJ_ARTISTIC_TEXT:
    case OBJ_PARAGRAPH_TEXT:
        return true;
    default:
        return !data.fill.IsNone();
    }
}

// `world` already includes the node's own matrix, so the recursive calls add only the child's.
// Passing the parent's matrix for the node itself would leave out its placement.
std::optional<Math::Rect> BoundsUnder(const CDrawModel& model, const WNodeHandle& node, const MATRIX& world,
                                      bool withOutline) {
    const NodeData* data = model.GetData(node);
    if (!data) return std::nullopt;
    if (IsContainer(*data)) {
        // The contents show only inside the frame.
        const WNodeHandle frame = model.GetFirstChild(node);
        // A container without a frame has no bounds, even if it is asked for with its outline.
        return frame ? BoundsUnder(model, frame, model.GetData(frame)->matrix.Then(world), withOutline) : std::nullopt;
    }
    if (data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP) {
        Math::Rect all;
        for (WNodeHandle child = model.GetFirstChild(node); child; child = model.GetNext(child)) {
            const NodeData* member = model.GetData(child);
            // Members without bounds are passed over, and a group in which no member has any gives
            // nullopt, not an empty rectangle.
            if (auto r = BoundsUnder(model, child, member->matrix.Then(world), withOutline)) all = all.Union(*r);
        }
        return all.IsEmpty() ? std::nullopt : std::optional(all);
    }
    const Curves::Path path = ObjectWorldPath(*data, world);
    Math::Rect box = Curves::Bounds(path);
    // Tested before growing, so that an outline width cannot turn an object with nothing to draw
    // into one with bounds.
    if (box.IsEmpty()) return std::nullopt;
    if (withOutline) box = box.Grown(WorldHalfWidth(*data, world));
    return box;
}

// Whether the point lies in the region of a container's frame drawn under `world`.
bool InsideFrame(const NodeData& frame, const MATRIX& world, Math::Point p) {
    // The frame's own winding rule decides what is inside, so a hole in an even-odd frame hides
    // the contents there.
    return Curves::Contains(ObjectWorldPath(frame, world), p,
                            frame.geometry.nonZeroWinding ? Curves::FillRule::NonZero : Curves::FillRule::EvenOdd);
}

Curves::HitKind HitUnder(const CDrawModel& model, const WNodeHandle& node, const MATRIX& world, Math::Point p,
                         double tolerance, bool treatAllAsFilled) {
    const NodeData* data = model.GetData(node);
    if (!data || Hidden(*data)) return Curves::HitKind::None;
    if (data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP) {
        // A container's contents are hit only inside its frame.
        const WNodeHandle frame = IsContainer(*data) ? model.GetFirstChild(node) : WNodeHandle();
        // Worked out once for all the contents. The frame clips them even when it is hidden
        // itself.
        const bool contentsReach = !frame || InsideFrame(*model.GetData(frame), model.GetData(frame)->matrix.Then(world), p);
        // Topmost member first: its hit is what the user sees.
        for (WNodeHandle child = model.GetLastChild(node); child; child = model.GetPrevious(child)) {
            // The frame is tested even when the point is outside its region, because its outline
            // and the tolerance reach beyond its edge.
            if (child != frame && !contentsReach) continue;
            const NodeData* member = model.GetData(child);
            const Curves::HitKind kind = HitUnder(model, child, member->matrix.Then(world), p, tolerance, treatAllAsFilled);
            if (kind != Curves::HitKind::None) return kind;
        }
        return Curves::HitKind::None;
    }
    const Curves::Path path = ObjectWorldPath(*data, world);
    if (path.subpaths.empty()) return Curves::HitKind::None;
    const double halfWidth = WorldHalfWidth(*data, world);
    // A cheap rejection before the exact test. The box must grow by both amounts: with a half
    // width of 1 and a tolerance of 2, a point up to 3 units outside the curve's box can still be
    // a hit.
    const Math::Rect box = Curves::Bounds(path).Grown(halfWidth + tolerance);
    if (box.IsEmpty() || !box.Contains(p)) return Curves::HitKind::None;
    Curves::HitOptions options;
    options.fillRule = data->geometry.nonZeroWinding ? Curves::FillRule::NonZero : Curves::FillRule::EvenOdd;
    // Without a fill, and unless the caller treats everything as filled, only the outline of an
    // ordinary curve can be hit.
    options.filled = treatAllAsFilled || SolidInside(*data);
    options.halfWidth = halfWidth;
    options.tolerance = tolerance;
    return Curves::HitTest(path, p, options);
}

}  // namespace

MATRIX WorldMatrixOf(const CDrawModel& model, const WNodeHandle& node) {
    MATRIX world;
    for (WNodeHandle n = node; n; n = model.GetParent(n)) {
        const NodeData* data = model.GetData(n);
        if (!data || IsStructuralTreeType(data->treeType)) break;
        // The object's matrix comes first, then each enclosing group's outwards: a shift by 5
        // inside a group scaled by 2 moves the object by 10 on the page. The walk stops at the
        // first structural node, so layers and pages add nothing.
        world = world.Then(data->matrix);
    }
    return world;
}

std::optional<Math::Rect> ObjectDrawnBounds(const CDrawModel& model, const WNodeHandle& node, bool withOutline) {
    return BoundsUnder(model, node, WorldMatrixOf(model, node), withOutline);
}

Curves::HitKind ObjectHitTest(const CDrawModel& model, const WNodeHandle& node, Math::Point p, double tolerance,
                              bool treatAllAsFilled) {
    // HitUnder only knows the frames below the node it starts from, so those around the node are
    // tested here. The point has to be inside every one of them.
    for (const WNodeHandle& frame : ClippingFrames(model, node))
        if (!InsideFrame(*model.GetData(frame), WorldMatrixOf(model, frame), p)) return Curves::HitKind::None;
    return HitUnder(model, node, WorldMatrixOf(model, node), p, tolerance, treatAllAsFilled);
}

WNodeHandle TopmostObjectAt(const CDrawModel& model, Math::Point p, double tolerance, bool treatAllAsFilled) {
    const std::vector<WNodeHandle> candidates = model.ObjectsAt(p.x, p.y, tolerance);
    // The list is walked from its end because later candidates lie on top. ObjectsAt only proposes
    // objects; the exact test decides, and a null handle means that none was hit.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (ObjectHitTest(model, *it, p, tolerance, treatAllAsFilled) != Curves::HitKind::None) return *it;
    return WNodeHandle();
}
