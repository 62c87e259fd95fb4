#include "datasources/Cradlet/CradletSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WCradletDataSource> s_wCradletDataSourceFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
