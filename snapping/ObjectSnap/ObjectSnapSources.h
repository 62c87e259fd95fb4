// The data source of object snapping.
// Its table is filled as its subsystem is built.
#pragma once

#include "Binding/DataSourceImpl.h"

class ObjectSnapDS : public DataSource<ObjectSnapDS> {};
