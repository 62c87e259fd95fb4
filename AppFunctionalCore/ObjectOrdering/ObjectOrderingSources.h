// The data sources of object ordering and of the duplicate offset.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WDupOffsetDataSource : public DataSource<WDupOffsetDataSource> {};
class WObjectOrderingDataSource : public DataSource<WObjectOrderingDataSource> {};
