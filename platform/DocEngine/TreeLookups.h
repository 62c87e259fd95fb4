// The tree manager's questions about where a node lies.
#pragma once

#include "DocEngine/WNodeHandle.h"

// The page (the layer) that holds the node; null for a node that is not alive.
WNodeHandle TRMGetPage(const WNodeHandle& node);
WNodeHandle TRMGetLayer(const WNodeHandle& node);
