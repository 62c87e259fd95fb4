// The data source of projected axes.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class ProjectedAxesDS : public DataSource<ProjectedAxesDS> {};
