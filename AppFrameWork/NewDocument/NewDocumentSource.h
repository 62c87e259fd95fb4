// The data source of the New Document dialog.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class WNewDocumentDataSource : public DataSource<WNewDocumentDataSource> {};
