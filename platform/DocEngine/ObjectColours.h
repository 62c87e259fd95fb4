// The colours an object is drawn in: its outline's and every colour of its
// fill (a fountain's stops, a pattern's two colours, a hatch's, a mesh's
// grid points).
#pragma once

#include <functional>

#include "Colour/ColorSpec.h"

struct NodeData;

// True when every one of the object's colours passes the test.
bool EveryObjectColour(const NodeData& data, const std::function<bool(const CLR_COLORSPEC&)>& test);
