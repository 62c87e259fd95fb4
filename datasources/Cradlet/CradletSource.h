// The data source of cradlet frames.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WCradletDataSource : public DataSource<WCradletDataSource> {};
