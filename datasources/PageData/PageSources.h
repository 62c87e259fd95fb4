// The data sources of pages, page layout and the paper-type history.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WPaperTypeMRUDataSource : public DataSource<WPaperTypeMRUDataSource> {};
class WPageDataSource : public DataSource<WPageDataSource> {};
class WPageLayoutDataSource : public DataSource<WPageLayoutDataSource> {};
