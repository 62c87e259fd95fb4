// The data sources of the colour docker and the palette manager.
#pragma once

#include "Binding/DataListener.h"
#include "Binding/DataSourceImpl.h"
#include "CustomUi/WCuiColorPaletteManagerDS.h"
#include "Framework/Events/AppEventListener.h"
#include "dockers/ColorDocker/BaseColorDocker.h"
#include "dockers/ColorDocker/ColorSelectionHelper.h"

// The colour docker: its colour selector shows the fill or outline colour
// of the selection, refreshed on every selection change that its own colour
// application did not cause, and applies the colours the user picks there.
// It also follows the fill and outline tools' data sources, so colours
// changed elsewhere (another tool, undo) show too. One property table holds
// its properties and "ColorSelectionContext".
class ColorDockerDS : public BaseColorDocker,
                      public AppEventListener,
                      public DataSource<ColorDockerDS>,
                      public ColorSelectionHelperDS {
public:
    static const wchar_t* GetRegisteredName() { return L"ColorDockerDS"; }

    // The selector's two actions: remove the selection's fill, give it the
    // first outline preset.
    enum Action : uint32_t { kActionNoFill = 0, kActionDefaultOutline = 1 };

    ColorDockerDS();
    void InitEventMap() override;
    // Gives the selector the colour "SelectedObjectProperty" names (as its
    // second colour when `second`) and announces "EnableFillAndOutline".
    void UpdateFromSelection() override { Refresh(false); }
    void Refresh(bool second);
    bool GetCommitImmediately() const override { return m_commitImmediately != 0; }
    // The colours the selector started with, by the default colour model.
    const CLR_COLORSPEC& GetDefaultFillColor() const noexcept { return m_defaultFillColor; }
    const CLR_COLORSPEC& GetDefaultOutlineColor() const noexcept { return m_defaultOutlineColor; }

    // "FillColor", "OutlineColor" or empty: which colour the selector shows.
    const QvoString& GetSelectedObjectProperty() const noexcept { return m_selectedObjectProperty; }
    // Stores the value as it is (what the property setter does in
    // commit-immediately mode, without its refresh).
    void SetSelectedObjectProperty(const QvoString& property) { m_selectedObjectProperty = property; }
    // The property's setter: in commit-immediately mode it stores the part
    // and refreshes; otherwise it applies the selector's colour to the part
    // named, once, leaving the property empty.
    void PutSelectedObjectProperty(const QvoString& property);
    int GetCommitImmediatelyValue() { return m_commitImmediately; }
    void PutCommitImmediately(const int& value);
    int GetEnableFillAndOutline() { return HasSelection() ? 1 : 0; }

protected:
    // The fill tool's data source's fill when that source is there.
    std::optional<Fill> GetToolFill(const CDrawlibDoc& document) override;

private:
    void BuildTable();
    // A selection change met while the docker applies a colour is dropped.
    void OnSelectionChange();
    // Finds (or makes) the fill and outline tools' sources of its context
    // and listens to their colours.
    void WatchToolSources();
    void OnToolColorChanged();
    void TouchToolSources();
    void OnSelectorChanged(colorUI::IColorSelector& selector, colorUI::Property property);
    void ApplyToPart(const QvoString& part, const CLR_COLORSPEC& colour, bool committed);
    QvoString GetSelectedObjectPropertyValue() { return m_selectedObjectProperty; }
    void PutSelectedObjectPropertyValue(const QvoString& value) { PutSelectedObjectProperty(value); }

    int m_commitImmediately = 0;
    QvoString m_selectedObjectProperty;
    CLR_COLORSPEC m_defaultFillColor, m_defaultOutlineColor;
    DataListener m_toolListener;
};

// The palette manager docker: binds the palette manager's accessors and
// commands to names, keeps its tree current on the application's palette
// events, and gives it the active document's colours for new palettes.
class PaletteManagerDockerDS : public WCuiColorPaletteManagerDS,
                               public DataSource<PaletteManagerDockerDS>,
                               public AppEventListener {
public:
    PaletteManagerDockerDS();
    void InitEventMap() override;

    std::vector<CLR_COLORSPEC> CreatePaletteFromSelectedObjects() override;
    std::vector<CLR_COLORSPEC> CreatePaletteFromDocument() override;
    IDataContext* GetPaletteDataContext() override { return DataSource<PaletteManagerDockerDS>::GetDataContext(); }
    IDataSource* GetPaletteDataSource() override { return this; }

private:
    void BuildTable();
};
