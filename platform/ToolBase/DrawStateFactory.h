// Factories that create interactive states; the registry owns them.
#pragma once

#include "ToolBase/IDrawState.h"

class ConstructStateFactory {
public:
    virtual ~ConstructStateFactory() = default;
    // A new state; the caller owns it.
    virtual IDrawState* Create() = 0;
};

template <typename T>
class IDrawStateFactory final : public ConstructStateFactory {
public:
    IDrawState* Create() override { return new T(); }
};
