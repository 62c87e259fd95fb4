// The data source of the plug-in menu and toolbar items.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class PluginDataSource : public DataSource<PluginDataSource> {};
