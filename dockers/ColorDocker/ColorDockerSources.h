// The data sources of the colour docker and the palette manager.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "dockers/ColorDocker/BaseColorDocker.h"
#include "dockers/ColorDocker/ColorSelectionHelper.h"

// The colour docker: its colour selector shows the fill or outline colour
// of the selection, refreshed on every selection change that its own colour
// application did not cause. One property table holds its properties and
// "ColorSelectionContext".
class ColorDockerDS : public BaseColorDocker,
                      public AppEventListener,
                      public DataSource<ColorDockerDS>,
                      public ColorSelectionHelperDS {
public:
    static const wchar_t* GetRegisteredName() { return L"ColorDockerDS"; }

    ColorDockerDS();
    void InitEventMap() override;
    // Gives the selector the colour "SelectedObjectProperty" names and
    // announces "EnableFillAndOutline".
    void UpdateFromSelection() override;

    // "FillColor", "OutlineColor" or empty: which colour the selector shows.
    const QvoString& GetSelectedObjectProperty() const noexcept { return m_selectedObjectProperty; }
    void SetSelectedObjectProperty(const QvoString& property) { m_selectedObjectProperty = property; }

private:
    // A selection change met while the docker applies a colour is dropped.
    void OnSelectionChange();

    QvoString m_selectedObjectProperty;
};
class PaletteManagerDockerDS : public DataSource<PaletteManagerDockerDS> {};
