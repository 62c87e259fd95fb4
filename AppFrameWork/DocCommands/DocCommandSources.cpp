#include "AppFrameWork/DocCommands/DocCommandSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WDocCommandsDS> s_wDocCommandsDSFactory(DataContextNames::SdiDoc);
DataSourceFactory<WAddBmpColorsDataSource> s_wAddBmpColorsDataSourceFactory(DataContextNames::Frame);

}  // namespace
