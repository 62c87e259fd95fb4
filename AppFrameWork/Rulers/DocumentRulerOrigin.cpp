#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"

#include <map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"

namespace QZRulers {

namespace {
// Keyed by the drawing's root: a handle is never alive again once its
// drawing is gone, so a new document never finds an old one's origin.
std::map<WNodeHandle, DocumentPoint>& Origins() {
    static std::map<WNodeHandle, DocumentPoint> origins;
    return origins;
}

WNodeHandle KeyOf(const CDrawlibDoc* document) {
    return document && document->GetDrawModel() ? document->GetDrawModel()->GetRoot() : WNodeHandle();
}
}  // namespace

DocumentPoint GetRulerOrigin(const CDrawlibDoc* document) {
    const WNodeHandle key = KeyOf(document);
    if (key.IsNull()) return {};
    auto found = Origins().find(key);
    if (found != Origins().end()) return found->second;
    const CDrawModel& model = *document->GetDrawModel();
    const ZoomPoint corner = PageOrigin(model, model.GetActivePage());
    return {corner.x, corner.y};
}

void SetRulerOrigin(const CDrawlibDoc* document, DocumentPoint origin) {
    const WNodeHandle key = KeyOf(document);
    if (key.IsNull()) return;
    // Forget the origins of drawings that are gone.
    std::erase_if(Origins(), [](const auto& entry) { return !CDrawModel::IsAlive(entry.first); });
    Origins()[key] = origin;
}

void ResetRulerOrigin(const CDrawlibDoc* document) {
    const WNodeHandle key = KeyOf(document);
    if (!key.IsNull()) Origins().erase(key);
}

bool RulerOriginAffectsDisplay(const CDrawlibDoc*) { return false; }

}  // namespace QZRulers
