#include "dockers/ColorDocker/ColorSelectionHelper.h"

#include "Binding/PropertyDelegates.h"

ColorSelectionHelper::ColorSelectionHelper() : m_context(colorUI::IColorUIContext::Create()) {
    if (m_context) m_context->GetColorSelector().SetColor(CLR_COLORSPEC());
}

ColorSelectionHelper::~ColorSelectionHelper() = default;

ColorSelectionHelperDS::ColorSelectionHelperDS() {
    AddPostConstructCallback([this] { RegisterProperties(); });
}

IDataContext* ColorSelectionHelperDS::GetColorSelectionContext() {
    colorUI::IColorUIContext* context = GetColorUIContext();
    return context ? context->GetDataContext() : nullptr;
}

void ColorSelectionHelperDS::RegisterProperties() {
    Binding::AddProperty<IDataContext*>(
        Table(), L"ColorSelectionContext",
        Binding::Getter<IDataContext*>::FromMember(this, &ColorSelectionHelperDS::GetColorSelectionContext), {});
}
