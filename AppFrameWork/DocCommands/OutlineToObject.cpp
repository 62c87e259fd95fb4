/*
 * Turns the outlines of selected objects into filled curves of their own. Convert picks the
 * convertible objects, computes the area each outline covers with OutlineRegion, and wraps it with
 * RegionObject as a new curve. After that it opens a transaction, inserts the curves beside their
 * originals, and strips the outline from each original or deletes it. The made curves end up
 * selected, and Convert is also registered to be run by the repeat command.
 */
#include "AppFrameWork/DocCommands/OutlineToObject.h"

#include <optional>
#include <vector>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "Curves/Stroke.h"
#include "Curves/Transform.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "ToolBase/EditCommands.h"
#include "Math/Units.h"

namespace OutlineToObject {

namespace {

// Null data, a missing outline and either kind of lock are refused. The style must also have
// neither start nor end set and a nibStretch of exactly 100, because StyleOf passes none of these
// on to the stroker.
bool IsConvertible(const NodeData* data) {
    if (!data || data->treeType != TREE_OBJECT || data->outline.IsNone()) return false;
    if ((data->flags & NODE_LOCKED) || data->lockKind != LOCK_NONE) return false;
    switch (data->objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
    case OBJ_POLYGON:
    case OBJ_CURVE:
    case OBJ_ARTISTIC_TEXT: break;
    default: return false;
    }
    const OutlineStyle& style = data->outline.style.get();
    return !style.start.IsSet() && !style.end.IsSet() && style.nibStretch == 100;
}

// Unsuitable objects are skipped, so a mixed selection still converts the rest. An empty result
// means that there is nothing to convert.
std::vector<WNodeHandle> Sources(const CDrawModel& model) {
    std::vector<WNodeHandle> sources;
    for (const WNodeHandle& node : model.GetSelection())
        if (IsConvertible(model.GetData(node))) sources.push_back(node);
    return DocumentEdits::InDrawingOrder(model, sources);
}

// For shapes, a cap other than round or square falls back to butt, and a join other than round or
// bevel to miter.
Curves::StrokeStyle StyleOf(const NodeData& data) {
    const Outline& outline = data.outline;
    const OutlineStyle& style = outline.style.get();
    Curves::StrokeStyle stroke;
    stroke.width = outline.width;
    // Glyph outlines are stroked solid, with round joins.
    if (IsTextObjectType(data.objectType)) {
        stroke.join = Curves::StrokeStyle::Join::Round;
        return stroke;
    }
    stroke.cap = style.cap == OutlineStyle::RoundCap    ? Curves::StrokeStyle::Cap::Round
                 : style.cap == OutlineStyle::SquareCap ? Curves::StrokeStyle::Cap::Square
                                                        : Curves::StrokeStyle::Cap::Butt;
    stroke.join = style.join == OutlineStyle::RoundJoin   ? Curves::StrokeStyle::Join::Round
                  : style.join == OutlineStyle::BevelJoin ? Curves::StrokeStyle::Join::Bevel
                                                          : Curves::StrokeStyle::Join::Miter;
    stroke.miterLimit = style.miterLimit;
    stroke.dashes = style.dashes;
    return stroke;
}

// The region the outline covers on the page. An outline that scales with
// its object is drawn with a pen of the object's own space.
std::optional<Curves::Path> OutlineRegion(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData& data = *model.GetData(node);
    const MATRIX world = WorldMatrixOf(model, node);
    // Text has its glyph path in object space and needs the world matrix applied here;
    // ObjectWorldPath takes the matrix itself. Either way `path` is in world coordinates.
    const Curves::Path path = IsTextObjectType(data.objectType)
                                  ? Curves::Transformed(TextOutlinePath(data), AffineOf(world))
                                  : ObjectWorldPath(data, world);
    const double tolerance = DocUnits::FromInches(0.0005);
    // The path is already at page size, so the outline width applies unscaled.
    if (!data.outline.style.get().scaleWithObject) return Curves::StrokeRegion(path, StyleOf(data), tolerance);
    const std::optional<MATRIX> toObject = world.Inverse();
    if (!toObject) return std::nullopt;
    // Strokes in object space and scales the result back. For an object enlarged twice with an
    // outline of width 1, the path is halved, stroked at 1 and doubled, giving 2 on the page. The
    // tolerance is divided by the scale for the same reason: halved here, it returns to its page
    // value when the region is enlarged.
    const std::optional<Curves::Path> region = Curves::StrokeRegion(
        Curves::Transformed(path, AffineOf(*toObject)), StyleOf(data), tolerance / world.LinearScale());
    if (!region) return std::nullopt;
    return Curves::Transformed(*region, AffineOf(world));
}

// The new curve: the region in the parent's coordinates, filled in the outline's colour.
std::optional<NodeData> RegionObject(const CDrawModel& model, const WNodeHandle& node, const Curves::Path& region) {
    // The new curve becomes a sibling of the node, so its path must be in the parent's space. A
    // parent matrix without an inverse makes the conversion fail.
    const std::optional<MATRIX> fromWorld = WorldMatrixOf(model, model.GetParent(node)).Inverse();
    if (!fromWorld) return std::nullopt;
    const NodeData& data = *model.GetData(node);
    // Starts from default data instead of a copy, so nothing of the original carries over beyond
    // what is set below.
    NodeData curve;
    curve.objectType = OBJ_CURVE;
    curve.flags = data.flags & (NODE_PRINTABLE | NODE_HIDDEN);
    // The outline's colour is now a fill, so its overprint setting has to move to the fill flag.
    if (data.flags & NODE_OVERPRINT_OUTLINE) curve.flags |= NODE_OVERPRINT_FILL;
    curve.transparency = data.transparency;
    curve.fill = Fill::Uniform(data.outline.color);
    // Under the nonzero rule, areas where subpaths of the same direction overlap stay filled,
    // where an even-odd fill would leave holes.
    curve.geometry.nonZeroWinding = true;
    curve.geometry.path = NodesFromPath(Curves::Transformed(region, AffineOf(*fromWorld)));
    return curve;
}

}  // namespace

bool CanConvert(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !Sources(*model).empty();
}

bool Convert(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> sources = model ? Sources(*model) : std::vector<WNodeHandle>();
    if (sources.empty()) return false;
    // Every region first: a failure changes nothing.
    std::vector<NodeData> made;
    // One outline without a region stops the whole conversion. made[i] belongs to sources[i],
    // which the loop below relies on.
    for (const WNodeHandle& node : sources) {
        const std::optional<Curves::Path> region = OutlineRegion(*model, node);
        const std::optional<NodeData> curve = region ? RegionObject(*model, node, *region) : std::nullopt;
        if (!curve) return false;
        made.push_back(*curve);
    }
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kOutlineToObject);
    if (!transaction) return false;
    std::vector<WNodeHandle> selected;
    for (size_t i = 0; i < sources.size(); ++i) {
        const WNodeHandle node = sources[i];
        const NodeData& data = *model->GetData(node);
        // Both answers are taken from `data` before the model changes, and the reference is not
        // used after that.
        const bool behind = data.outline.style.get().behindFill, drawsNothingElse =
            !IsTextObjectType(data.objectType) && data.fill.IsNone();
        // The curve goes in before the named sibling. With siblings A, B, C and B converted, an
        // outline behind the fill gives A, new, B, C, and otherwise A, B, new, C. This must come
        // before the deletion, since B marks the place.
        const WNodeHandle curve = model->CreateNode(model->GetParent(node), made[i], behind ? node : model->GetNext(node));
        // A shape without fill would be left drawing nothing: it goes (text keeps its glyphs).
        const bool kept = drawsNothingElse ? model->DeleteNode(node)
                                           : model->ModifyData(node, [](NodeData& changed) { changed.outline = Outline(); });
        // Tested after both changes; the cancel takes back whichever of them succeeded, along with
        // the objects converted earlier in the loop.
        if (curve.IsNull() || !kept) {
            TRACancelTransaction(transaction);
            return false;
        }
        selected.push_back(curve);
    }
    model->ReplaceSelection(selected);
    return TRALogTransaction(transaction);
}

namespace {
// The step runs again on the selection of the moment.
const bool kRepeatable = [] {
    // Runs while kRepeatable is being initialised; the constant's value carries no information and
    // just gives the registration a place to happen.
    SMRegisterRepeatPerformer(TransactionKind::kOutlineToObject, Convert);
    return true;
}();
}  // namespace

}  // namespace OutlineToObject
