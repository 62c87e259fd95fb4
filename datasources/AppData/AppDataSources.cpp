/*
 * Ties each of the three application data sources to the name of the data context it serves,
 * through factory objects built at static initialisation.
 */
#include "datasources/AppData/AppDataSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WAppDataSource> s_wAppDataSourceFactory(DataContextNames::Frame);
DataSourceFactory<AppOrViewDataSource> s_appOrViewDataSourceFactory(DataContextNames::SdiView);
DataSourceFactory<AppOrDocDataSource> s_appOrDocDataSourceFactory(DataContextNames::SdiDoc);

}  // namespace
