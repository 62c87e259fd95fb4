// A layer's wireframe colour: the colour its objects' outlines (and the
// feedback drawn for them) take in the wireframe views. Kept in the layer's
// property store as "model,c1,c2,c3,c4,c5".
#pragma once

#include <optional>

#include "Colour/ColorSpec.h"
#include "DocEngine/WNodeHandle.h"

class CDrawModel;

inline constexpr wchar_t kWireframeColorProperty[] = L"WireframeColor";

// Null when the layer has none (or the stored text is not a colour).
std::optional<CLR_COLORSPEC> GetWireframeColor(const CDrawModel& model, const WNodeHandle& layer);
bool SetWireframeColor(CDrawModel& model, const WNodeHandle& layer, const CLR_COLORSPEC& colour);
