#include "dockers/ColorDocker/ColorDockerSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<ColorDockerDS> s_colorDockerDSFactory(DataContextNames::Frame);
DataSourceFactory<PaletteManagerDockerDS> s_paletteManagerDockerDSFactory(DataContextNames::Frame);

}  // namespace

ColorDockerDS::ColorDockerDS() : AppEventListener(true) {}

void ColorDockerDS::InitEventMap() {
    EventRegister0<ColorDockerDS>::Create(*this, L"SelectionChange", this, &ColorDockerDS::OnSelectionChange);
}

void ColorDockerDS::OnSelectionChange() {
    if (!MayRefresh()) return;
    UpdateFromSelection();
}

void ColorDockerDS::UpdateFromSelection() {
    BaseColorDocker::UpdateFromSelection();
    if (colorUI::IColorUIContext* context = GetColorUIContext()) {
        if (m_selectedObjectProperty == L"FillColor" && GetFillColor())
            context->GetColorSelector().SetColor(*GetFillColor());
        else if (m_selectedObjectProperty == L"OutlineColor" && GetOutlineColor())
            context->GetColorSelector().SetColor(*GetOutlineColor());
    }
    NotifyPropertyChanged(L"EnableFillAndOutline");
    EndRefresh();
}
