#include "CustomUi/ColorUIContext.h"

#include "Framework/DataContext.h"
#include "Utilities/CallJournal.h"

namespace colorUI {
namespace {

class ColorSelector final : public IColorSelector {
public:
    void SetColor(const CLR_COLORSPEC& colour) override { m_colour = colour; }
    CLR_COLORSPEC GetColor() const override { return m_colour; }

private:
    CLR_COLORSPEC m_colour;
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
