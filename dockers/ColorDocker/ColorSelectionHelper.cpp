/*
 * Publishes the colour context's data context as a property without a setter, registered from a
 * post-construct callback so that it happens after the constructor itself.
 */
#include "dockers/ColorDocker/ColorSelectionHelper.h"

#include "Binding/PropertyDelegates.h"

ColorSelectionHelperDS::ColorSelectionHelperDS() {
    AddPostConstructCallback([this] { RegisterProperties(); });
}

IDataContext* ColorSelectionHelperDS::GetColorSelectionContext() {
    return ColorUIContextHolder::GetDataContext();
}

void ColorSelectionHelperDS::RegisterProperties() {
    Binding::AddProperty<IDataContext*>(
        Table(), L"ColorSelectionContext",
        Binding::Getter<IDataContext*>::FromMember(this, &ColorSelectionHelperDS::GetColorSelectionContext), {});
}
