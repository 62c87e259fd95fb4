// Puts the pick, rectangle and ellipse states' factories into the process
// registry under their state identifiers.
#pragma once

#include "ToolBase/StateFactoryRegistry.h"

// True when every factory was taken (false when one was registered already).
bool RegisterToolStates(StateFactoryRegistry& registry = StateFactoryRegistry::Instance());
