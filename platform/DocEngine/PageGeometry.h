// Where a page lies in document coordinates (y upwards). Every page is
// centred on the document origin, as the engine lays pages out, at its own
// size turned to its orientation; pages without a size of their own take the
// document's (the root's).
#pragma once

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "DocEngine/WZoomManager.h"

class CDrawModel;

// The width and height a page shows: landscape puts the longer side across,
// portrait the longer side up.
ZoomPoint ShownPageSize(const PageProperties& page);
// The rectangle of a page of that size (top above bottom).
ZoomRect PageRectOfSize(const PageProperties& page);
// The page's rectangle; the document's default page for a node that is no page.
ZoomRect PageRect(const CDrawModel& model, const WNodeHandle& page);
ZoomRect ActivePageRect(const CDrawModel& model);
// The page's lower-left corner, where the rulers count from by default.
ZoomPoint PageOrigin(const CDrawModel& model, const WNodeHandle& page);
