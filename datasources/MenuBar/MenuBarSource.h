// The data source of the menu bar.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class MenuBarDS : public DataSource<MenuBarDS> {};
