// Puts the pick, rectangle and ellipse states' factories into the process
// registry under their state identifiers.
#pragma once

#include "ToolBase/StateFactoryRegistry.h"

// INTEGRATE: the application's registration of its state factories calls
// this once after start-up; WQZView answers GetDrawlibDocument,
// DeviceToDocument (through its zoom manager) and InvalidateView.
// True when every factory was taken (false when one was registered already).
bool RegisterToolStates(StateFactoryRegistry& registry = StateFactoryRegistry::Instance());
