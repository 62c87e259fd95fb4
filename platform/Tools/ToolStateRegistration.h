// Puts the pick, rectangle and ellipse states' factories into the process
// registry under their state identifiers.
#pragma once

#include "ToolBase/StateFactoryRegistry.h"

// The pick tool library's start-up calls it. The tools act once the view
// answers GetDrawlibDocument, DeviceToDocument and InvalidateView.
// True when every factory was taken (false when one was registered already).
bool RegisterToolStates(StateFactoryRegistry& registry = StateFactoryRegistry::Instance());
