/*
 * Pairs the identifier of each listed interactive state with a function that makes its factory,
 * and walks that table to offer the factories to a registrar or to list the identifiers. Factories
 * are made while registering, and ownership passes to the registrar. RegisterStateFactory and
 * ClearStateFactories work on the one shared registry instead of the table.
 */
#include "StateMachine/States/DrawStateFactories.h"

#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/CStateCradletPick.h"
#include "StateMachine/States/CStateImport.h"
#include "StateMachine/States/CStateMoveCenter.h"
#include "StateMachine/States/CStateQuit.h"
#include "StateMachine/States/CStateRMBDrag.h"
#include "StateMachine/States/CStateRollOver.h"
#include "StateMachine/States/CStateTextLinkFrames.h"
#include "StateMachine/States/CStateTrimIntersectWeld.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/States/CStateWritingTools.h"
#include "StateMachine/States/LensStates.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "StateMachine/States/TextStates.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "snapping/CStatePlaneSelection.h"

namespace {

struct StateEntry {
    // Holds a plain function pointer, not a factory, which lets the table be constexpr.
    GUID id;
    std::unique_ptr<ConstructStateFactory> (*make)();
};

template <typename T>
constexpr StateEntry Entry() {
    // The lambda captures nothing, so it converts to the function pointer that StateEntry stores.
    return {T::kStateId, [] { return std::unique_ptr<ConstructStateFactory>(new IDrawStateFactory<T>()); }};
}

// Registration order.
constexpr StateEntry kStates[] = {
    Entry<CStateCopyStyle>(),         Entry<CStateImport>(),          Entry<CStateLensMoveViewPoint>(),
    Entry<CStateLensViewPoint>(),     Entry<CStateMoveCenter>(),      Entry<CStateCradletPick>(),
    Entry<CStateQuit>(),              Entry<CStateRMBDrag>(),         Entry<CStateTextEdit>(),
    Entry<CStateTextEditBulkText>(),  Entry<CStateTextLinkFrames>(),  Entry<CStateTextManualKern>(),
    Entry<CStateTextMoveLetter>(),    Entry<CStateTextSpacing>(),     Entry<CStateTrimIntersectWeld>(),
    Entry<CStateWritingTools>(),      Entry<CStateRollOver>(),        Entry<CStateDrawText>(),
    Entry<CStateViewPageSorter>(),    Entry<CStatePlaneSelection>(),
};
// Stops the build when an entry is added or removed without updating the count.
static_assert(std::size(kStates) == 20);

}  // namespace

void RegisterStateFactory(const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory) {
    StateFactoryRegistry::Instance().Register(stateId, std::move(factory));
}

void RegisterDrawStateFactoriesWith(const StateFactoryRegistrar& registerFactory) {
    // make() runs anew for each entry, so a second call offers a fresh set of factories.
    for (const StateEntry& state : kStates) registerFactory(state.id, state.make());
}

void ClearStateFactories() { StateFactoryRegistry::Instance().Clear(); }

std::vector<GUID> DrawStateIds() {
    std::vector<GUID> ids;
    // Reads identifiers only; no factory is made.
    for (const StateEntry& state : kStates) ids.push_back(state.id);
    return ids;
}
