/*
 * Answers questions about guidelines and carries out changes to them. GetGuideEntry is the common
 * source for geometry: it gives a guideline's point in whole world units and its angle in
 * millionths of a degree, and both the type test and the move start from it. Changes to a guides
 * layer open and log their own transaction, while PerformGuidelineModify changes the selection
 * inside a transaction handed to it. Pen patterns and colours fall back from the nearest setting
 * to a constant default.
 */
#include "DocEngine/Guidelines.h"
#include "Math/Rounding.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/PresetGuidelines.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/LineClip.h"

namespace {

constexpr std::int32_t kFullTurn = 360000000;
constexpr std::int32_t kHalfTurn = 180000000;
constexpr std::int32_t kQuarterTurn = 90000000;
// A guideline's own pen pattern, kept with the node's attached values.
const std::wstring kPatternKey = L"guidelinePattern";

// Rounds and clamps to the 32-bit range. The comparisons are negated so that NaN, which fails
// every comparison, returns the minimum instead of reaching the cast, where it would be undefined.
std::int32_t Whole(double v) {
    const double r = std::round(v);
    if (!(r >= std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (!(r <= std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// The unit direction of an angle; exact along the axes.
Math::Point Direction(std::int32_t millionths) {
    // The remainder keeps the sign of the angle, so -90000000 becomes 270000000 here and picks
    // axis 3, (0, -1).
    std::int32_t a = millionths % kFullTurn;
    if (a < 0) a += kFullTurn;
    // Cosine and sine leave tiny residues at quarter turns, which would tilt an upright guideline
    // slightly; the table avoids that.
    if (a % kQuarterTurn == 0) {
        static constexpr Math::Point axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return axes[a / kQuarterTurn];
    }
    const double radians = millionths / 1e6 * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

const NodeData* GuidelineData(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && data->treeType == TREE_OBJECT && data->objectType == OBJ_GUIDELINE ? data : nullptr;
}

// Looks only at the direct children of each layer, so a guideline nested deeper is not collected.
void CollectLayers(const CDrawModel& model, const WNodeHandle& page, std::vector<WNodeHandle>& out) {
    for (const WNodeHandle& layer : model.GetChildren(page))
        for (const WNodeHandle& child : model.GetChildren(layer))
            if (GuidelineData(model, child)) out.push_back(child);
}

bool IsLayerOf(CDrawlibDoc* document, const WNodeHandle& layer) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(layer) : nullptr;
    return data && data->treeType == TREE_LAYER;
}

// Applies `change` to a copy of the layer's properties and logs it as one step of the given kind.
// True means the layer now has the wanted values, whether or not a step was needed.
template <class Change>
bool LogLayerChange(CDrawlibDoc* document, const WNodeHandle& layer, int kind, Change change) {
    if (!IsLayerOf(document, layer)) return false;
    LayerProperties wanted = document->GetDrawModel()->GetData(layer)->layer.get();
    change(wanted);
    // Nothing differs, so no transaction is opened and no empty undo step appears.
    if (wanted == document->GetDrawModel()->GetData(layer)->layer.get()) return true;
    TRANSACTION* step = TRACreateTransaction(document, kind);
    if (!step) return false;
    // A refused change must cancel the open transaction before leaving.
    if (!document->GetDrawModel()->ModifyData(layer, [&](NodeData& d) { d.layer.edit() = wanted; })) {
        TRACancelTransaction(step);
        return false;
    }
    return TRALogTransaction(step, 0, {layer});
}

// The guideline after the turn and move: its point and angle where they
// now lie, in the layer's own coordinates.
void MoveGuideline(CDrawModel& model, const WNodeHandle& node, const GuidelineTransformValues& v) {
    const std::optional<GUIDEENTRY> entry = GetGuideEntry(model, node);
    if (!entry) return;
    // The turn about the centre comes first, then the move. A half turn about (0, 0) with an
    // offset of (10, 0) takes the point (100, 0) to (-100, 0) and then to (-90, 0); an angle of 30
    // degrees becomes 210.
    const MATRIX turn = MATRIX::Rotation(v.radians * 180.0 / std::numbers::pi, v.centre.x, v.centre.y);
    const MATRIX by = turn.Then(MATRIX::Translation(v.offset.x, v.offset.y));
    // The entry is in world coordinates but the node stores its point relative to its parent. A
    // parent matrix without an inverse counts as identity.
    const MATRIX toLayer = WorldMatrixOf(model, model.GetParent(node)).Inverse().value_or(MATRIX());
    const Math::Point p = toLayer.Apply(by.Apply({double(entry->first.x), double(entry->first.y)}));
    const double degrees = entry->angle / 1e6 + v.radians * 180.0 / std::numbers::pi;
    model.ModifyData(node, [&](NodeData& d) {
        // The entry already included the node's own matrix, so keeping it would apply it twice.
        d.matrix = MATRIX();
        d.geometry.x = p.x, d.geometry.y = p.y;
        d.geometry.angle = Math::RoundToMillionths(degrees) / 1e6;
    });
}

}  // namespace

bool IsGuidelineNode(const CDrawModel& model, const WNodeHandle& node) { return GuidelineData(model, node) != nullptr; }

// Gives the guideline as two world points an inch apart, plus its angle and flags; nothing for a
// node that is not a guideline.
std::optional<GUIDEENTRY> GetGuideEntry(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = GuidelineData(model, node);
    if (!data) return std::nullopt;
    const MATRIX world = WorldMatrixOf(model, node);
    const Math::Point at = world.Apply({data->geometry.x, data->geometry.y});
    const std::int32_t own = Math::RoundToMillionths(data->geometry.angle);
    const Math::Point along = world.ApplyVector(Direction(own));
    GUIDEENTRY entry;
    // Without a transformation the stored angle is kept as it is. The arctangent would bring it
    // into the range -180 to 180, turning 200 degrees into -160.
    entry.angle = world.IsIdentity() ? own : Math::RoundToMillionths(std::atan2(along.y, along.x) * 180.0 / std::numbers::pi);
    // A scaling matrix stretches the direction, so it is brought back to length 1 to keep the
    // second point one inch away.
    const Math::Point unit = world.IsIdentity() ? Direction(own) : along * (1.0 / Math::Length(along));
    entry.first = {Whole(at.x), Whole(at.y)};
    entry.second = {Whole(at.x + unit.x * kInternalUnitsPerInch), Whole(at.y + unit.y * kInternalUnitsPerInch)};
    entry.flags = GetGuidelineFlags(*data);
    return entry;
}

// The half turn is tested first because its multiples are quarter-turn multiples too: 180000000 is
// horizontal, 270000000 vertical. The test is exact, so 90000001 is already slanted.
GUIDELINE_TYPE GUIGetGuidelineType(std::int32_t angle) {
    if (angle % kHalfTurn == 0) return GUIDELINE_HORIZONTAL;
    if (angle % kQuarterTurn == 0) return GUIDELINE_VERTICAL;
    return GUIDELINE_SLANTED;
}

// A node that is not a guideline also reports horizontal; use IsGuidelineNode to tell the two
// apart.
GUIDELINE_TYPE GUIGetGuidelineType(const CDrawModel& model, const WNodeHandle& node) {
    const std::optional<GUIDEENTRY> entry = GetGuideEntry(model, node);
    return entry ? GUIGetGuidelineType(entry->angle) : GUIDELINE_HORIZONTAL;
}

// Master page guidelines come first, then those of the active page; other pages are left out.
std::vector<WNodeHandle> GetAllGuidelines(const CDrawModel& model) {
    std::vector<WNodeHandle> all;
    CollectLayers(model, model.GetMasterPage(), all);
    // When the master page is itself active, a second pass would list its guidelines twice.
    if (const WNodeHandle page = model.GetActivePage(); page && page != model.GetMasterPage())
        CollectLayers(model, page, all);
    return all;
}

bool GUIClipPointsToPageSize(const CDrawModel& model, Math::Point& first, Math::Point& second) {
    const ZoomRect page = ActivePageRect(model);
    Math::Rect rect;
    rect.left = page.left, rect.bottom = page.bottom, rect.right = page.right, rect.top = page.top;
    double t0 = 0, t1 = 0;
    if (!Math::IntersectLineWithRect(first, second, rect, t0, t1)) return false;
    // Both ends are worked out before either is assigned, since the second still needs the
    // original `first`.
    const Math::Point a = Math::InterpolatePoint(t0, first, second), b = Math::InterpolatePoint(t1, first, second);
    first = a, second = b;
    return true;
}

// The guideline's own pattern wins, then its layer's, then the default.
int GetGuidelinePenPattern(const CDrawModel& model, const WNodeHandle& guideline) {
    const NodeData* data = GuidelineData(model, guideline);
    if (!data) return kDefaultGuidelinePattern;
    const auto& values = data->properties.get();
    if (const auto found = values.find(kPatternKey); found != values.end()) {
        try {
            // Text that is no number, or one too large for an int, throws; the empty handler lets
            // the layer's pattern answer instead.
            return std::stoi(std::wstring(found->second.view()));
        } catch (...) {
        }
    }
    const NodeData* layer = model.GetData(model.GetParent(guideline));
    return layer && layer->treeType == TREE_LAYER ? layer->layer.get().linePattern : kDefaultGuidelinePattern;
}

// The first layer of the master page marked for guides, or a null handle when there is none.
WNodeHandle GetGuidesLayer(const CDrawModel& model) {
    for (const WNodeHandle& layer : model.GetChildren(model.GetMasterPage()))
        if (const NodeData* data = model.GetData(layer); data && data->layer.get().guides) return layer;
    return WNodeHandle();
}

int GetDefaultLineStyleForGuidelineLayer(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle layer = model ? GetGuidesLayer(*model) : WNodeHandle();
    return layer ? model->GetData(layer)->layer.get().linePattern : kDefaultGuidelinePattern;
}

// The guides layer's colour comes before the document's own, which answers only when no such layer
// exists.
std::uint32_t GetDefaultGuidelineColor(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return kDefaultGuidelineColor;
    const WNodeHandle layer = GetGuidesLayer(*model);
    return layer ? model->GetData(layer)->layer.get().guideColor : document->GetOwnGuidelineColor();
}

// Sets the document's own colour, not the guides layer's; LogLayerColor changes that one. Only the
// low 24 bits are kept.
void SetDefaultGuidelineColor(CDrawlibDoc* document, std::uint32_t rgb) {
    if (document) document->SetOwnGuidelineColor(rgb & 0xFFFFFF);
}

bool LogLayerStyle(CDrawlibDoc* document, const WNodeHandle& layer, bool, int pattern) {
    return LogLayerChange(document, layer, TransactionKind::kGuidesLayerStyle,
                          [&](LayerProperties& p) { p.linePattern = pattern; });
}

bool LogLayerColor(CDrawlibDoc* document, const WNodeHandle& layer, bool, std::uint32_t rgb) {
    // Masked before LogLayerChange compares, so 0xFF112233 over 0x112233 counts as no change.
    return LogLayerChange(document, layer, TransactionKind::kGuidesLayerColor,
                          [&](LayerProperties& p) { p.guideColor = rgb & 0xFFFFFF; });
}

// Takes either a pen pattern or a turn and move, told apart by the type inside `data`; another
// type returns false. Pattern values touch only the guidelines in the selection, while a move also
// carries the other selected objects along.
bool PerformGuidelineModify(TRANSACTION& transaction, QvoUtils::Any&& data) {
    CDrawModel& model = *transaction.manager->GetModel();
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (const auto* pattern = QvoUtils::any_cast<GuidelinePenPatternValues>(&data)) {
        for (const WNodeHandle& node : selection)
            if (IsGuidelineNode(model, node))
                model.ModifyData(node, [&](NodeData& d) {
                    // Kept as decimal text, which GetGuidelinePenPattern parses back.
                    d.properties.edit()[kPatternKey] = QvoString(std::to_wstring(pattern->pattern));
                });
        return true;
    }
    const auto* move = QvoUtils::any_cast<GuidelineTransformValues>(&data);
    // Checked before the first node is touched, so a rejected move leaves the drawing as it was.
    if (!move || !std::isfinite(move->offset.x) || !std::isfinite(move->offset.y) || !std::isfinite(move->radians))
        return false;
    const MATRIX by = MATRIX::Rotation(move->radians * 180.0 / std::numbers::pi, move->centre.x, move->centre.y)
                          .Then(MATRIX::Translation(move->offset.x, move->offset.y));
    for (const WNodeHandle& node : selection) {
        const NodeData* d = model.GetData(node);
        // Skips handles without data and structural nodes, which are not moved as objects.
        if (!d || IsStructuralTreeType(d->treeType)) continue;
        // A guideline keeps its place in its point and angle, not in a matrix, so it goes through
        // MoveGuideline; other objects take the combined matrix, unless it would change nothing.
        if (d->objectType == OBJ_GUIDELINE)
            MoveGuideline(model, node, *move);
        else if (!by.IsIdentity())
            model.Transform(node, by);
    }
    return true;
}
