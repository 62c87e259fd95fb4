// The colour picker's context: the colour selector that holds the picked
// colour and the data context its controls bind to.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Colour/ColorSpec.h"

class IDataContext;

namespace colorUI {

class IColorSelector;

// A property of the selector that can change.
enum class Property : int32_t { Color = 0 };

// The selector's property-change signal. It keeps only weak references to
// its slots: a slot lives as long as the side that connected it keeps its
// strong reference, and a released slot is never called.
class ColorSelectorPropertySignal {
public:
    using Slot = std::function<bool(IColorSelector&, Property)>;

    void AddSlot(const std::weak_ptr<Slot>& slot) { m_slots.push_back(slot); }
    // Calls every slot still held, in the order they were added.
    void Raise(IColorSelector& selector, Property property);
    // The slots still held.
    size_t CountSlots() const;

private:
    std::vector<std::weak_ptr<Slot>> m_slots;
};

// What the picker's action buttons do, by action code.
using ActionHandlers = std::map<uint32_t, std::function<void()>>;

class IColorSelector {
public:
    virtual ~IColorSelector() = default;
    // The colour shown; a colour without a model shows none. Setting it
    // from the program announces nothing.
    virtual void SetColor(const CLR_COLORSPEC& colour) = 0;
    virtual CLR_COLORSPEC GetColor() const = 0;
    virtual ColorSelectorPropertySignal& GetPropertyChangedSignal() = 0;
    virtual void SetActionHandlers(ActionHandlers handlers) = 0;
    // What the picker's controls do: the user picks a colour (shown, then
    // announced as Property::Color), or presses an action button (its
    // handler runs; false when it has none).
    virtual void PickColor(const CLR_COLORSPEC& colour) = 0;
    virtual bool InvokeAction(uint32_t code) = 0;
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
