// The view command data sources; their command tables come with the view commands.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WViewCommandsDS : public DataSource<WViewCommandsDS> {};
class WViewDataSource : public DataSource<WViewDataSource> {};
