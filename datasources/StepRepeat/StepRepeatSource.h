// The data source of step and repeat.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WStepRepeatDataSource : public DataSource<WStepRepeatDataSource> {};
