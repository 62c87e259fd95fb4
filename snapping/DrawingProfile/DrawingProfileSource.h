// The data source of drawing profiles.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WDrawingProfileDS : public DataSource<WDrawingProfileDS> {};
