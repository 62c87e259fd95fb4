// The data source of the undo and redo history.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WUndoRedoDS : public DataSource<WUndoRedoDS> {};
