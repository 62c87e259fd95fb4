// The data sources of the property bar and the touch bar.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class PropertyBarDS : public DataSource<PropertyBarDS> {};
class TouchBarDS : public DataSource<TouchBarDS> {};
