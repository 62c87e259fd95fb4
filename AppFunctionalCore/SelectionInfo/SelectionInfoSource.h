// The data source of the selection analysis.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class SelectionInfoDatasource : public DataSource<SelectionInfoDatasource> {};
