// The data source of guidelines.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class GuidelineDS : public DataSource<GuidelineDS> {};
