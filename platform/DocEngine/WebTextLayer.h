// The layer of a page that holds its web-compatible text: a layer marked
// with the property "WebTextLayer" = "1", named "Web Text" when the engine
// makes it.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

bool IsWebTextLayer(const WNodeHandle& layer);
// The page's web-text layer; when it has none and `create` is set, a new one
// on top of the page (inside an open transaction). Null otherwise.
WNodeHandle GetWebTextLayer(CDrawModel* model, const WNodeHandle& page, bool create);
