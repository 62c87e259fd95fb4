/*
 * Implements the colour picker's context, one object that owns both the data context and the
 * selector it hands out. The selector announces only what the user picks: PickColor stores the
 * colour and raises the signal, while SetColor just stores it. The signal reaches its slots
 * through weak references.
 */
#include "CustomUi/ColorUIContext.h"

#include <algorithm>

#include "Framework/DataContext.h"
#include "Utilities/CallJournal.h"

namespace colorUI {

void ColorSelectorPropertySignal::Raise(IColorSelector& selector, Property property) {
    std::erase_if(m_slots, [](const std::weak_ptr<Slot>& slot) { return slot.expired(); });
    // A slot may connect or release slots while it runs: walk a copy.
    const std::vector<std::weak_ptr<Slot>> slots = m_slots;
    // A slot released earlier in the walk fails to lock and is skipped; one connected during it
    // waits for the next Raise. The lock keeps a slot alive while it runs, and its bool result is
    // ignored.
    for (const std::weak_ptr<Slot>& weak : slots)
        if (const std::shared_ptr<Slot> slot = weak.lock()) (*slot)(selector, property);
}

size_t ColorSelectorPropertySignal::CountSlots() const {
    return size_t(std::count_if(m_slots.begin(), m_slots.end(), [](const std::weak_ptr<Slot>& s) { return !s.expired(); }));
}

namespace {

class ColorSelector final : public IColorSelector {
public:
    void SetColor(const CLR_COLORSPEC& colour) override { m_colour = colour; }
    CLR_COLORSPEC GetColor() const override { return m_colour; }
    ColorSelectorPropertySignal& GetPropertyChangedSignal() override { return m_changed; }
    void SetActionHandlers(ActionHandlers handlers) override { m_actions = std::move(handlers); }
    void PickColor(const CLR_COLORSPEC& colour) override {
        // Stored before the signal, so a slot that calls GetColor sees the new colour.
        m_colour = colour;
        m_changed.Raise(*this, Property::Color);
    }
    bool InvokeAction(uint32_t code) override {
        const auto found = m_actions.find(code);
        // An entry holding an empty function counts as no handler, since calling it would throw.
        if (found == m_actions.end() || !found->second) return false;
        // The handler may replace the handlers: it runs from a copy.
        const std::function<void()> handler = found->second;
        handler();
        return true;
    }

private:
    CLR_COLORSPEC m_colour;
    ColorSelectorPropertySignal m_changed;
    ActionHandlers m_actions;
};

class ColorUIContext final : public IColorUIContext {
public:
    IDataContext* GetDataContext() override { return &m_context; }
    IColorSelector& GetColorSelector() override { return m_selector; }

private:
    Framework::DataContext m_context{L"ColorSelector", QvoString(), nullptr};
    ColorSelector m_selector;
};

}  // namespace

std::unique_ptr<IColorUIContext> IColorUIContext::Create() {
    if (QvoUtils::FailurePoint("colorUI::IColorUIContext::Create")) return nullptr;
    return std::make_unique<ColorUIContext>();
}

}  // namespace colorUI
