#include "DocEngine/LensCalls.h"

#include <functional>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/ObjectColours.h"
#include "DocEngine/SelectionSteps.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// A new record of the kind, keeping the flags set on the old one.
void Reset(KBN_LENS& lens, int kind, int subKind, int rate) {
    KBN_LENS fresh;
    fresh.frozen = lens.frozen, fresh.face = lens.face;
    fresh.viewpointOn = lens.viewpointOn, fresh.viewpointX = lens.viewpointX, fresh.viewpointY = lens.viewpointY;
    fresh.kind = kind, fresh.subKind = subKind, fresh.rate = rate;
    lens = fresh;
}

}  // namespace

void LENSDefineTintLens(KBN_LENS& lens, int rate, int mode, const CLR_COLORSPEC* color, CDrawlibDoc*) {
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

bool LogLensSet(CDrawlibDoc* document, int, const KBN_LENS& lens, const void*, int, int, const void*, const void*,
                const void*) {
    if (lens.kind <= LENS_NONE) return LogLensClear(document);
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
    for (WNodeHandle child = first; !child.IsNull(); child = model.GetNext(child)) count += CountContainedObjects(model, child);
    return count;
}

bool OBJCheckLensSpot(CDrawlibDoc* document, const WNodeHandle& node, const CLR_COLORSPEC* colour) {
    auto process = [](const CLR_COLORSPEC& c) { return c.model != CLR_MODEL_SPOT; };
    if (colour && !process(*colour)) return false;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    return !data || EveryObjectColour(*data, process);
}
