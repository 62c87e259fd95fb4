// The document command data sources; their command tables come with the document commands.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WDocCommandsDS : public DataSource<WDocCommandsDS> {};
class WAddBmpColorsDataSource : public DataSource<WAddBmpColorsDataSource> {};
