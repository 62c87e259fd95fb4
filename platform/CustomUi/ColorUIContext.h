// The colour picker's context: the colour selector that holds the picked
// colour and the data context its controls bind to.
#pragma once

#include <memory>

#include "Colour/ColorSpec.h"

class IDataContext;

namespace colorUI {

class IColorSelector {
public:
    virtual ~IColorSelector() = default;
    // The colour shown; a colour without a model shows none.
    virtual void SetColor(const CLR_COLORSPEC& colour) = 0;
    virtual CLR_COLORSPEC GetColor() const = 0;
};

class IColorUIContext {
public:
    virtual ~IColorUIContext() = default;
    // A new context; null when it cannot be made.
    static std::unique_ptr<IColorUIContext> Create();
    // Lives as long as the context.
    virtual IDataContext* GetDataContext() = 0;
    virtual IColorSelector& GetColorSelector() = 0;
};

}  // namespace colorUI
