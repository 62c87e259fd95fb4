// The data source of the bitmap tracing entry.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WTraceBitmapDataSource : public DataSource<WTraceBitmapDataSource> {};
