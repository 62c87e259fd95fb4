/*
 * Brings an object up to date after its bitmap effects changed, and paints a preview of a style's
 * effects. Both validation callbacks send a bitmap straight to its own validation and hand other
 * objects to the engine, which reports removed and created objects back through lambdas. The
 * preview runs separately: it paints a background, applies the style's effect queue to it and
 * copies the result back into the same image.
 */
#include "find/BitmapEffects/BitmapEffectStyleCallbacks.h"

#include "DocEngine/BitmapEffects.h"
#include "DocEngine/DrawModel.h"
#include "Effects/Checkerboard.h"
#include "Effects/EffectQueue.h"

namespace {

// A handle without live data counts as not a bitmap, so it takes the engine route.
bool IsBitmap(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && data->objectType == OBJ_BITMAP_IMAGE;
}

// Both callers check that transactions is not null before coming here. The lambdas capture the
// arguments by reference, so they are valid only during this call.
void ValidateThroughEngine(IDrawDocComponent* document, const WNodeHandle& node, TransactionWorker::WManager* transactions) {
    EFCValidateLogicalBitmapPath(
        node, true, [&](const WNodeHandle& removed) { TransactionWorker::WManager::DeleteObject(transactions, document, removed); },
        [&](const WNodeHandle& created) { TransactionWorker::WManager::CreateObject(transactions, document, created, 0); });
}

}  // namespace

void ValidateBitmapEffectObject(IDrawDocComponent* document, const Styles::Style*, WNodeHandle* node, bool,
                                TransactionWorker::WManager* transactions) {
    if (!node) return;
    if (IsBitmap(*node)) {
        BMPValidateLogicalBitmapPath(*node, true, true);
        return;
    }
    if (transactions) ValidateThroughEngine(document, *node, transactions);
}

void ValidateBitmapEffectObjectWithPlugins(IDrawDocComponent* document, const Styles::Style*, WNodeHandle* node, bool,
                                           TransactionWorker::WManager* transactions) {
    if (!node) return;
    if (IsBitmap(*node)) {
        BMPValidateLogicalBitmapPath(*node, true, true);
        return;
    }
    if (!transactions) return;
    const NodeData* data = CDrawModel::LiveData(*node);
    bool plugin = false;
    // The object is skipped only if all of these hold: it has effects, one is a plug-in effect,
    // and the link group already exists. A plug-in effect without its group still goes through the
    // engine.
    if (data && IsEffectsOnNode(*data, &plugin) && plugin && LNKGetPluginEffectLinkGroup(*node)) return;
    ValidateThroughEngine(document, *node, transactions);
}

bool RenderBitmapEffectPreview(IDrawDocComponent* document, const Styles::Style* style, _RIMAGE* image, RECT*) {
    if (!image) return false;
    // The checkerboard must be painted first, because the image is also the input of the effects.
    // It therefore stays in the image even when false is returned.
    RIPFillWithTransparencyCheckerboard(image);
    IFXAppServices* services = QvoFX::CreateIFXAppServices(document, true, nullptr, true, true);
    if (!services) return false;
    bool drawn = false;
    // The queue lives only inside this block, so it is destroyed before the services are released
    // below.
    if (const std::unique_ptr<QvoFX::EffectsQueue> queue = QvoFX::MakeEffectsQueue(style, false)) {
        RIPSampleImage* result = nullptr;
        int x = 0, y = 0;
        // The result is a separate image that this function destroys after copying. The offset
        // returned with it applies to the result, while the target is filled from 0, 0 over its
        // full size.
        if (QvoFX::ApplyEffect(services, *queue, image, &result, &x, &y) && result) {
            drawn = RIPFastBlit(result, x, y, image, 0, 0, RIPGetWidth(image), RIPGetHeight(image));
            RIPDestroyImage(result);
        }
    }
    services->Release();
    return drawn;
}
