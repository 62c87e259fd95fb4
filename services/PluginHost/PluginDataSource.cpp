#include "services/PluginHost/PluginDataSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<PluginDataSource> s_pluginDataSourceFactory(DataContextNames::Root);

}  // namespace
