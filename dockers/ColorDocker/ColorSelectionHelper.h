// The colour-selection part of a colour-picking data source: it owns the
// picker's colour context, and its data-source part publishes that
// context's data context as "ColorSelectionContext".
#pragma once

#include <memory>

#include "Binding/DataSourceImpl.h"
#include "CustomUi/ColorUIContext.h"

class ColorSelectionHelper {
public:
    // Shows no colour to begin with; a context that cannot be made leaves
    // the helper without one.
    ColorSelectionHelper();
    virtual ~ColorSelectionHelper();

    // Null when the context could not be made.
    colorUI::IColorUIContext* GetColorUIContext() const noexcept { return m_context.get(); }

private:
    std::unique_ptr<colorUI::IColorUIContext> m_context;
};

class ColorSelectionHelperDS : public ColorSelectionHelper, public PartialDataSource<ColorSelectionHelperDS> {
public:
    ColorSelectionHelperDS();
    // The data context of the colour context; null without a context.
    IDataContext* GetColorSelectionContext();

private:
    void RegisterProperties();
};
