// The data sources of the object data manager.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WObjDataDockWndAdvancedUIDS : public DataSource<WObjDataDockWndAdvancedUIDS> {};
class ObjectDataEditorDS : public DataSource<ObjectDataEditorDS> {};
