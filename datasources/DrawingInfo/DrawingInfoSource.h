// The data source of the drawing statistics.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class DrawingInfoDS : public DataSource<DrawingInfoDS> {};
