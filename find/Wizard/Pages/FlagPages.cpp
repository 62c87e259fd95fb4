/*
 * Gives each flag page the address of its state word in the search record, either straight from a
 * kinds array or, for W3DObjectsPageDS, through KindState.
 */
#include "find/Wizard/Pages/FlagPages.h"

#include "find/Criteria/FindInfo.h"

using CriteriaPages::Record;
using namespace FindCriteria;

std::uint32_t* W3DObjectsPageDS::State() { return CriteriaPages::KindState(ThreeDKind); }
std::uint32_t* NoFillPageDS::State() { return &Record().fillKinds.kinds[FillKinds::NoFill]; }
std::uint32_t* MeshFillPageDS::State() { return &Record().fillKinds.kinds[FillKinds::Mesh]; }
std::uint32_t* NoOutlinePageDS::State() { return &Record().outlineKinds.kinds[OutlineKinds::NoOutline]; }
