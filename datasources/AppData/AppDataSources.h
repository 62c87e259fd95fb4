// The data sources of application-wide settings, also as seen from a view or a document.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "datasources/AppData/AppDataSource.h"
#include "datasources/AppData/AppOrDocDataSource.h"
#include "datasources/AppData/AppOrViewDataSource.h"
