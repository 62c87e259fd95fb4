/*
 * Answers whether one frame's text may flow on into a target, without changing the model. Model
 * and type checks come first, then a walk along the source's chain, then the target's free end,
 * and last the layers.
 */
#include "StateMachine/States/TextLinkRules.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/WebTextLayer.h"
#include "TextEngine/TextQueries.h"

namespace {
bool OnWebLayer(const CDrawModel& model, const WNodeHandle& node) { return IsWebTextLayer(model.GetLayerOf(node)); }
}  // namespace

bool CanLinkTextFrames(const WNodeHandle& source, const WNodeHandle& target, unsigned flowHandle) {
    CDrawModel* model = CDrawModel::ModelOf(source);
    if (!model || !model->GetData(source) || CDrawModel::ModelOf(target) != model || !model->GetData(target)) return false;
    const int type = target.GetObjectType();
    if (target == source || type != OBJ_PARAGRAPH_TEXT) {
        // A shape the new frame goes into or along: rectangles, ellipses,
        // curves and the two newer shape kinds.
        const bool shape = type == OBJ_RECTANGLE || type == OBJ_ELLIPSE || type == OBJ_CURVE || type == 16 || type == 37;
        return shape && !OnWebLayer(*model, source);
    }
    // Starts at the chain's first frame, not at the source, so a target earlier in the chain is
    // found too.
    for (WNodeHandle frame = TUSRGetFirstTextFrame(source); frame; frame = TUSRGetNextTextFrame(frame))
        if (frame == target) return false;
    if (flowHandle == 2 || flowHandle == 8) {
        if (TUSRGetPrevTextFrame(target)) return false;
    } else if (flowHandle == 4 || flowHandle == 6) {
        if (TUSRGetNextTextFrame(target)) return false;
    } else {
        return false;
    }
    const bool sameLayer = model->GetLayerOf(source) == model->GetLayerOf(target);
    // A source on a web layer links within that layer only; other sources may cross layers unless
    // the target's is a web layer.
    if (OnWebLayer(*model, source)) return sameLayer;
    return !OnWebLayer(*model, target) || sameLayer;
}
