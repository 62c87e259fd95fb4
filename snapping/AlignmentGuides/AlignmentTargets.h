// Which objects of a page an alignment search visits, and the search run
// over them. Every object of the page's visible layers takes part (a group
// as a whole, or its members instead with "Snap to Group Child"); only
// those near the moving rectangle's lines, in its bands, or anywhere in
// view while sizes or angles are matched, can give a guide, and the
// engine's spatial index finds just those. Both ways visit in stacking
// order, so they give the same guides.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "snapping/AlignmentGuides/AlignmentSearch.h"

class CDrawModel;
class ObjectsInDrag;

namespace AlignmentTargets {

// Every object that takes part, bottom to top (none of `inDrag`, when given).
std::vector<WNodeHandle> ByWalk(const CDrawModel& model, const WNodeHandle& page, const AlignmentSettings& settings,
                                const ObjectsInDrag* inDrag = nullptr);
// Those of them that can give a guide for the request, bottom to top.
std::vector<WNodeHandle> NearRequest(const CDrawModel& model, const WNodeHandle& page, const AlignmentRequest& request,
                                     const AlignmentSettings& settings);

// The whole search: the objects (through the index, or all of them), the
// guidelines of the drawing, then the spacing.
void Search(CAlignmentSearch& search, const CDrawModel& model, const WNodeHandle& page, const AlignmentRequest& request,
            const AlignmentSettings& settings, bool useIndex = true);

}  // namespace AlignmentTargets
