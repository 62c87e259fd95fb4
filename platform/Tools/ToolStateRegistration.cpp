/*
 * Registers one factory for each tool state and reports whether the registry took them all.
 */
#include "Tools/ToolStateRegistration.h"

#include "Tools/PickState.h"
#include "Tools/ShapeDrawState.h"

bool RegisterToolStates(StateFactoryRegistry& registry) {
    bool all = registry.Register(CPickState::kStateId, std::make_unique<IDrawStateFactory<CPickState>>());
    // The &= does not short-circuit, so a refusal does not keep later states from being
    // registered.
    all &= registry.Register(CRectangleState::kStateId, std::make_unique<IDrawStateFactory<CRectangleState>>());
    all &= registry.Register(CEllipseState::kStateId, std::make_unique<IDrawStateFactory<CEllipseState>>());
    return all;
}
