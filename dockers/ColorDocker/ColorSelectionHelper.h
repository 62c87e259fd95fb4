// The colour-selection part of a colour-picking data source: the shared
// holder of the picker's colour context, and a data-source part that
// publishes that context's data context as "ColorSelectionContext".
#pragma once

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Binding/DataSourceImpl.h"

using ColorSelectionHelper = ColorUIContextHolder;

class ColorSelectionHelperDS : public ColorSelectionHelper, public PartialDataSource<ColorSelectionHelperDS> {
public:
    ColorSelectionHelperDS();
    // The data context of the colour context; null without a context.
    IDataContext* GetColorSelectionContext();

private:
    void RegisterProperties();
};
