#include "AppFunctionalCore/SelectionInfo/SelectionInfoSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<SelectionInfoDatasource> s_selectionInfoDatasourceFactory(DataContextNames::SdiDoc, ExistingLookup::Yes);

}  // namespace
