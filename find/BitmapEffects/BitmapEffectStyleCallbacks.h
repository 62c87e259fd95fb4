// The callbacks of the stacked bitmap-effects object style: bringing an
// object up to date after its effects changed, and drawing a preview of a
// style's effects.
#pragma once

#include "DocEngine/ApplicationStyleManager.h"

// The name the style is registered under.
inline const QvoString kBitmapEffectStyleName = L"d25298a2-3c59-4e49-b75b-3d01012de05e";

// A bitmap is validated; another object through the engine, whose removals
// and creations go to the transaction worker (nothing without one).
void ValidateBitmapEffectObject(IDrawDocComponent* document, const Styles::Style* style, WNodeHandle* node, bool flag,
                                TransactionWorker::WManager* transactions);
// As above; an object whose effects include a plug-in one and that already
// has its plug-in effect link group is left as it is.
void ValidateBitmapEffectObjectWithPlugins(IDrawDocComponent* document, const Styles::Style* style, WNodeHandle* node,
                                           bool flag, TransactionWorker::WManager* transactions);
// Draws the style's effects over a checkerboard into the image; false when
// no services could be had or no effect ran.
bool RenderBitmapEffectPreview(IDrawDocComponent* document, const Styles::Style* style, _RIMAGE* image, RECT* rect);
