// The data source of the asset manager.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WDrawAssetManagerDS : public DataSource<WDrawAssetManagerDS> {};
