// The data source of the lens docker.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WLensDS : public DataSource<WLensDS> {};
