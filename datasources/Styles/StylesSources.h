// The data source of the apply-to-default-styles dialog.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class ApplyToDefaultStylesDS : public DataSource<ApplyToDefaultStylesDS> {};
