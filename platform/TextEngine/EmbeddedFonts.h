// Fonts embedded in documents. Documents carry none yet: no object has an
// embedded-font handle.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/WNodeHandle.h"

using EmbeddedFontHandle = std::uintptr_t;

// The embedded fonts the object's text uses.
std::vector<EmbeddedFontHandle> GetEmbeddedFontHandles(const WNodeHandle& node);
