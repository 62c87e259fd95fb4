#include "AppFrameWork/ViewCommands/ViewCommandSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WViewCommandsDS> s_wViewCommandsDSFactory(DataContextNames::Frame);
DataSourceFactory<WViewDataSource> s_wViewDataSourceFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
