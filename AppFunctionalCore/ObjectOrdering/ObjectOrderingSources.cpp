/*
 * Registers the duplicate-offset and object-ordering data sources under the Frame context, through
 * two file-local factory objects constructed at load time.
 */
#include "AppFunctionalCore/ObjectOrdering/ObjectOrderingSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WDupOffsetDataSource> s_wDupOffsetDataSourceFactory(DataContextNames::Frame);
DataSourceFactory<WObjectOrderingDataSource> s_wObjectOrderingDataSourceFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
