// The data source of node editing.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class NodeEditDS : public DataSource<NodeEditDS> {};
