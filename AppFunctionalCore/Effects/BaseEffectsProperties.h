// What the effects data source ("EffectsPropertiesDS") offers the other
// parts of the program: switching the effects of objects on or off.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class BaseEffectsProperties {
public:
    virtual ~BaseEffectsProperties() = default;
    // The effects of each node are switched on or off as one undo step.
    virtual void EnableEffects(const std::vector<WNodeHandle>& nodes, bool enabled) = 0;
};

inline constexpr wchar_t kEffectsPropertiesDSName[] = L"EffectsPropertiesDS";
