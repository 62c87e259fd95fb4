// A criteria item whose own page is not built yet acts as a flag page over
// the page's state word, so checking it still takes part in the search.
#pragma once

#include "find/Criteria/FindInfo.h"
#include "find/Wizard/CriteriaPage.h"

template <std::uint32_t* (*StateOf)()>
class StateWordPageDS : public FlagPageDS<StateWordPageDS<StateOf>> {
public:
    std::uint32_t* State() { return StateOf(); }
};

namespace InterimPages {
template <int Kind>
std::uint32_t* KindState() {
    return CriteriaPages::KindState(Kind);
}
template <int Effect>
std::uint32_t* EffectState() {
    return &CriteriaPages::Record().effects.effects[Effect];
}
template <int Kind>
std::uint32_t* FillState() {
    return &CriteriaPages::Record().fillKinds.kinds[Kind];
}
template <int Kind>
std::uint32_t* OutlineState() {
    return &CriteriaPages::Record().outlineKinds.kinds[Kind];
}
}  // namespace InterimPages

template <std::uint32_t* (*StateOf)()>
IPageHandler* MakeInterimPage(IDataContext& context) {
    return MakeCriteriaPage<StateWordPageDS<StateOf>>(context);
}
