/*
 * Owns a colour picker context and links its property signal to caller code. A handler is wrapped
 * as a slot, added to the selector's signal and held through one shared connection. Creating the
 * context may yield nothing; the accessors then return null, and showing or connecting does
 * nothing.
 */
#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"

namespace ColorSelectorSignal {

Slot SlotAdaptor(Handler handler) {
    // Slots must return a value and handlers give none, so the wrapper always reports true.
    return [handler = std::move(handler)](colorUI::IColorSelector& selector, colorUI::Property property) {
        handler(selector, property);
        return true;
    };
}

Connection AddSlot(colorUI::ColorSelectorPropertySignal& signal, Slot slot) {
    Connection connection = std::make_shared<Slot>(std::move(slot));
    signal.AddSlot(connection);
    return connection;
}

Connection Connect(colorUI::ColorSelectorPropertySignal& signal, Handler handler) {
    return AddSlot(signal, SlotAdaptor(std::move(handler)));
}

}  // namespace ColorSelectorSignal

ColorSelectorHandlerMap::ColorSelectorHandlerMap(
    std::initializer_list<std::pair<uint32_t, std::function<void()>>> pairs) {
    for (const auto& [code, handler] : pairs) emplace(code, handler);  // a code held already keeps its first
}

ColorUIContextHolder::ColorUIContextHolder() : m_context(colorUI::IColorUIContext::Create()) {
    // A colour without a model: the picker shows none.
    if (m_context) m_context->GetColorSelector().SetColor(CLR_COLORSPEC());
}

ColorUIContextHolder::~ColorUIContextHolder() {
    // The connection goes first, since the signal it was added to is reached through the context's
    // selector.
    m_connection.reset();
    m_context.reset();
}

IDataContext* ColorUIContextHolder::GetDataContext() { return m_context ? m_context->GetDataContext() : nullptr; }

colorUI::IColorSelector* ColorUIContextHolder::GetSelector() {
    return m_context ? &m_context->GetColorSelector() : nullptr;
}

void ColorUIContextHolder::Connect(ColorSelectorSignal::Handler handler) {
    if (colorUI::IColorSelector* selector = GetSelector())
        m_connection = ColorSelectorSignal::Connect(selector->GetPropertyChangedSignal(), std::move(handler));
}

void ColorUIContextHolder::ShowAndConnect(const CLR_COLORSPEC& shown, std::function<void(const CLR_COLORSPEC&)> picked) {
    colorUI::IColorSelector* selector = GetSelector();
    if (!selector) return;
    // The colour is set before the new handler is connected, so setting it cannot be reported to
    // picked as a user's choice.
    selector->SetColor(shown);
    Connect([picked = std::move(picked)](colorUI::IColorSelector& from, colorUI::Property property) {
        // The signal covers other properties too; only a colour change reaches picked, with the
        // colour read from the selector at that moment.
        if (property == colorUI::Property::Color) picked(from.GetColor());
    });
}

void ColorUIContextHolder::Show(const CLR_COLORSPEC& colour) {
    if (colorUI::IColorSelector* selector = GetSelector()) selector->SetColor(colour);
}
