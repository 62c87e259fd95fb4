/*
 * Fills lens records and applies them to the selected objects. The define calls rebuild the record
 * through Reset, which carries over the freeze, face and viewpoint flags, so the flag calls work
 * before or after them. LogLensSet then picks one of three routes: an empty kind clears the lens,
 * a live lens is written into each object's data, and a frozen one goes through
 * FreezeSelectedLenses, where Freeze swaps each object for a group holding a picture, all in one
 * transaction.
 */
#include "DocEngine/LensCalls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ConvertToBitmap.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/RenderPath.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/ObjectColours.h"
#include "DocEngine/SelectionSteps.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"

namespace {

// A new record of the kind, keeping the flags set on the old one.
void Reset(KBN_LENS& lens, int kind, int subKind, int rate) {
    // Starting from a default record drops the colours and modes of the previous kind; only what
    // is copied here survives.
    KBN_LENS fresh;
    fresh.frozen = lens.frozen, fresh.face = lens.face;
    fresh.viewpointOn = lens.viewpointOn, fresh.viewpointX = lens.viewpointX, fresh.viewpointY = lens.viewpointY;
    fresh.kind = kind, fresh.subKind = subKind, fresh.rate = rate;
    lens = fresh;
}

}  // namespace

void LENSDefineTintLens(KBN_LENS& lens, int rate, int mode, const CLR_COLORSPEC* color, CDrawlibDoc*) {
    // Reset comes first because it overwrites the colours as well; with a null color the record
    // keeps the default color1.
    Reset(lens, LENS_TINT, mode, rate);
    if (color) lens.color1 = *color;
}

void LENSDefineTintLensFor6(KBN_LENS& lens, int rate, int mode, const CLR_COLORSPEC& color1, const CLR_COLORSPEC& color2,
                            CDrawlibDoc*) {
    Reset(lens, LENS_TINT, mode, rate);
    lens.color1 = color1, lens.color2 = color2;
}

void LENSDefineFisheyeLens(KBN_LENS& lens, int rate, CDrawlibDoc*) { Reset(lens, LENS_FISHEYE, 0, rate); }

void LENSDefineMagnifyLens(KBN_LENS& lens, int rate, CDrawlibDoc*) { Reset(lens, LENS_MAGNIFY, 0, rate); }

void LENSDefineWireframeLens(KBN_LENS& lens, int outlineMode, const CLR_COLORSPEC& outline, int fillMode,
                             const CLR_COLORSPEC& fill, CDrawlibDoc*) {
    Reset(lens, LENS_WIREFRAME, 0, 0);
    lens.outlineMode = outlineMode, lens.fillMode = fillMode;
    lens.color1 = outline, lens.color2 = fill;
}

void LENSSetViewpoint(KBN_LENS& lens, bool on, int x, int y) {
    lens.viewpointOn = on;
    lens.viewpointX = on ? x : 0;
    lens.viewpointY = on ? y : 0;
}

void LENSSetFreeze(KBN_LENS& lens, bool frozen) { lens.frozen = frozen; }

void LENSSetFace(KBN_LENS& lens, bool face) { lens.face = face; }

namespace {

// The objects drawn beneath the node on its page, bottom first, that meet the box.
std::vector<WNodeHandle> ObjectsBeneath(const CDrawModel& model, const WNodeHandle& node, const DrawBox& box) {
    std::vector<WNodeHandle> beneath;
    // The walk follows drawing order and stops at the node itself, so objects above it do not get
    // in.
    for (DrawingWalk walk(model, model.GetPageOf(node)); walk.Current() && walk.Current() != node; walk.Next()) {
        const NodeData* data = model.GetData(walk.Current());
        if (!data || data->treeType != TREE_OBJECT) continue;
        const std::optional<DrawBox> bounds = ObjectWorldBounds(model, walk.Current());
        if (bounds && bounds->Meets(box)) beneath.push_back(walk.Current());
    }
    return beneath;
}

// Frozen lenses keep what they showed at this resolution, lowered for a
// lens so large that the picture would be too big.
double FrozenDpi(const DrawBox& box) {
    constexpr double kDpi = 300;
    // Pixels are square inches times dpi squared, so the root gives the dpi at which the limit is
    // just reached, and 0.99 stays a little under it. A 2 by 3 inch box at 300 dpi needs 6 * 90000
    // = 540000 pixels. A box without area keeps 300.
    const double square = DocUnits::ToInches(box.maxX - box.minX) * DocUnits::ToInches(box.maxY - box.minY);
    const double most = square > 0 ? std::sqrt(PxaCore::kLargestConvertedPixels / square) * 0.99 : kDpi;
    return std::min(kDpi, most);
}

// The lens object becomes a group carrying the frozen lens: a picture of
// what the lens showed, cut to its shape, under the object's outline.
WNodeHandle Freeze(CDrawModel& model, const WNodeHandle& node, const KBN_LENS& lens) {
    // Each failure returns a null handle, in some cases after the tree has changed, so the caller
    // must hold a transaction it can cancel.
    const NodeData* data = model.GetData(node);
    const std::optional<DrawBox> box = ObjectWorldBounds(model, node);
    if (!data || !box) return WNodeHandle();
    PxaCore::RenderArea area;
    area.box = *box;
    ObjectShape(*data, WorldMatrixOf(model, node), area.clip);
    area.clip.Transform(WorldMatrixOf(model, node));
    // An open shape encloses nothing the picture could be cut to.
    if (!area.clip.HasClosedSubpath()) return WNodeHandle();
    std::vector<WNodeHandle> drawn = ObjectsBeneath(model, node, *box);
    // The node goes last, on top, so its live lens acts on the objects beneath it.
    drawn.push_back(node);
    PxaCore::ConvertToBitmap settings;
    settings.dpiX = FrozenDpi(*box);
    std::optional<PxaCore::ConvertedBitmap> picture = PxaCore::RenderAsBitmap(model, drawn, settings, &area);
    if (!picture) return WNodeHandle();
    NodeData groupData;
    groupData.treeType = TREE_GROUP;
    groupData.objectType = OBJ_GROUP;
    KBN_LENS frozen = lens;
    frozen.frozen = true;
    LNS_SetLens(groupData, frozen);
    // Copied before DeleteNode, while the node's data still exist. Fill and lens are emptied
    // because the picture already shows them; the copy supplies just the outline above it.
    NodeData outline = *data;
    outline.fill = Fill();
    LNS_SetLens(outline, KBN_LENS());
    const WNodeHandle parent = model.GetParent(node);
    const WNodeHandle group = model.CreateNode(parent, groupData, model.GetNext(node));
    if (!group || !model.DeleteNode(node)) return WNodeHandle();
    if (!model.CreateNode(group, PxaCore::ConvertedBitmapObject(model, group, std::move(*picture)))) return WNodeHandle();
    if (!outline.outline.IsNone() && !model.CreateNode(group, outline)) return WNodeHandle();
    return group;
}

bool FreezeSelectedLenses(CDrawlibDoc* document, const KBN_LENS& lens) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    std::vector<WNodeHandle> targets;
    // Nodes that are not plain objects, and locked ones, are passed over; when nothing else is
    // selected the call ends before a transaction exists.
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        if (data && data->treeType == TREE_OBJECT && !IsUserLocked(*data)) targets.push_back(node);
    }
    if (targets.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kLensSet);
    if (!transaction) return false;
    // Each lens draws live first, so its picture shows what it would show now.
    KBN_LENS live = lens;
    live.frozen = false;
    std::vector<WNodeHandle> groups;
    for (const WNodeHandle& node : targets) {
        model->ModifyData(node, [&](NodeData& data) { LNS_SetLens(data, live); });
        const WNodeHandle group = Freeze(*model, node, lens);
        if (!group) {
            // One failure undoes the objects already frozen as well: either all targets become
            // groups or none.
            TRACancelTransaction(transaction);
            return false;
        }
        groups.push_back(group);
    }
    // The original nodes were deleted by Freeze, so the selection has to name the groups.
    model->ReplaceSelection(groups);
    return TRALogTransaction(transaction);
}

}  // namespace

bool LogLensSet(CDrawlibDoc* document, int, const KBN_LENS& lens, const void*, int, int, const void*, const void*,
                const void*) {
    if (lens.kind <= LENS_NONE) return LogLensClear(document);
    if (lens.frozen) return FreezeSelectedLenses(document, lens);
    return ChangeSelectedObjects(document, TransactionKind::kLensSet, [&](NodeData& data) {
        LNS_SetLens(data, lens);
        return true;
    });
}

bool LogLensClear(CDrawlibDoc* document) {
    return ChangeSelectedObjects(document, TransactionKind::kLensClear, [](NodeData& data) {
        LNS_SetLens(data, KBN_LENS());
        return true;
    });
}

int CountContainedObjects(const CDrawModel& model, const WNodeHandle& node) {
    const WNodeHandle first = model.GetFirstChild(node);
    if (first.IsNull()) return 1;
    int count = 0;
    // Nested containers add their own totals: a group of two curves and a subgroup of three gives
    // 1 + 1 + 3 = 5. The container itself is not counted.
    for (WNodeHandle child = first; !child.IsNull(); child = model.GetNext(child)) count += CountContainedObjects(model, child);
    return count;
}

bool OBJCheckLensSpot(CDrawlibDoc* document, const WNodeHandle& node, const CLR_COLORSPEC* colour) {
    auto process = [](const CLR_COLORSPEC& c) { return c.model != CLR_MODEL_SPOT; };
    // The given colour is tested before the document is looked at, so a spot colour fails even
    // without a document; a missing object has no colours to test and passes.
    if (colour && !process(*colour)) return false;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    return !data || EveryObjectColour(*data, process);
}
