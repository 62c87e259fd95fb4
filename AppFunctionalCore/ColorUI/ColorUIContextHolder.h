// What the colour-picking data sources share: a holder that owns one
// colour-picker context and the connection of its change handler, the
// connection of a handler to the picker's property-change signal, and the
// picker's action handlers by action code.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "CustomUi/ColorUIContext.h"
#include "Utilities/Any.h"

class IDataContext;

namespace ColorSelectorSignal {

using Handler = std::function<void(colorUI::IColorSelector&, colorUI::Property)>;
using Slot = colorUI::ColorSelectorPropertySignal::Slot;
// The one strong reference to a connected slot: the slot lives as long as it.
using Connection = std::shared_ptr<Slot>;

// The handler as a slot: called with the same arguments, answering true (an
// empty handler throws std::bad_function_call when the slot is called).
Slot SlotAdaptor(Handler handler);
// Makes the slot in one shared allocation and hands the signal a weak reference.
Connection AddSlot(colorUI::ColorSelectorPropertySignal& signal, Slot slot);
Connection Connect(colorUI::ColorSelectorPropertySignal& signal, Handler handler);

}  // namespace ColorSelectorSignal

// The picker's action handlers, from (code, handler) pairs; of a code given
// twice the first pair counts.
class ColorSelectorHandlerMap : public colorUI::ActionHandlers {
public:
    ColorSelectorHandlerMap(std::initializer_list<std::pair<uint32_t, std::function<void()>>> pairs);
};

class ColorUIContextHolder {
public:
    // Makes the context, its selector showing no colour; a context that
    // cannot be made leaves the holder without one.
    ColorUIContextHolder();
    // Ends the handler's connection before the context goes.
    ~ColorUIContextHolder();
    ColorUIContextHolder(const ColorUIContextHolder&) = delete;
    ColorUIContextHolder& operator=(const ColorUIContextHolder&) = delete;

    // Null without a context.
    IDataContext* GetDataContext();
    colorUI::IColorSelector* GetSelector();
    colorUI::IColorUIContext* GetColorUIContext() const noexcept { return m_context.get(); }
    // Keeps a connection made elsewhere (an earlier one ends).
    void SetConnection(ColorSelectorSignal::Connection connection) { m_connection = std::move(connection); }
    // Connects the handler to the selector's signal and keeps the connection.
    void Connect(ColorSelectorSignal::Handler handler);
    bool IsConnected() const noexcept { return m_connection != nullptr; }
    // Shows the colour and connects a handler that gets each colour the
    // user picks (other announcements are ignored); nothing without a context.
    void ShowAndConnect(const CLR_COLORSPEC& shown, std::function<void(const CLR_COLORSPEC&)> picked);
    // Shows the colour, announcing nothing; nothing without a context.
    void Show(const CLR_COLORSPEC& colour);
    // The data context as the pages' "...ContextAsAny" properties give it.
    QvoUtils::Any GetDataContextAsAny() { return QvoUtils::Any(GetDataContext()); }

private:
    std::unique_ptr<colorUI::IColorUIContext> m_context;
    ColorSelectorSignal::Connection m_connection;
};
