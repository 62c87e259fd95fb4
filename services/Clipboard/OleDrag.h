// Dragging the selection out of a view and copying it to the clipboard.
// There is no system drag loop here: the drag itself runs through a
// runner the framework (or a test) installs; without one a drag ends with
// no effect.
#pragma once

#include <functional>
#include <memory>

#include "Math/Units.h"
#include "services/Clipboard/IQZClipboardCommands.h"

// Drop effects.
enum : unsigned { kDropEffectNone = 0, kDropEffectCopy = 1, kDropEffectMove = 2, kDropEffectLink = 4 };

// What a drag offers: the item's size and the grab offset (HIMETRIC), the
// effects allowed and whether the document has a name.
struct OleDragRequest {
    WQZView* view = nullptr;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    unsigned allowedEffects = kDropEffectCopy | kDropEffectMove;
    bool documentHasName = false;
    std::shared_ptr<QvoClip::DataObject> data;  // the formats the drag offers
};
// Runs the drag; answers the drop effect.
using OleDragRunner = std::function<unsigned(const OleDragRequest&)>;
void SetOleDragRunner(OleDragRunner runner);

// A drag of the view's selection; 1 after a drag without effect, else 0.
int StartOleItemDragDrop(WQZView* view, ClipboardPoint point, int flags);
// True while a drag runs whose source view shows the same document.
bool IsDragFromSameDocument(WQZView* view);
// The point where the running (or last) drag started.
ClipboardPoint GetOleDragStartPoint();

// Document units to HIMETRIC (hundredths of a millimetre), truncated toward zero.
inline int DocumentToHimetric(double units) {
    return static_cast<int>(DocUnits::ToInternal(units) / (kInternalUnitsPerMillimetre / 100));
}

// Puts the document's selection on the clipboard and makes the application's
// clipboard manager hold it. False when there is nothing to copy or the
// clipboard does not take it.
bool CopyObjectToClipboard(CDrawlibDoc* document, unsigned flags, void* context);

// True for a document that is not embedded and whose every server item is
// the one the clipboard manager holds (true when it has none).
bool ServesOnlyClipboardItems(CDrawlibDoc* document);
