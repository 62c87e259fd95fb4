/*
 * Registers the factories of the three page data sources during static initialization, two for the
 * document context and one for the frame.
 */
#include "datasources/PageData/PageSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WPaperTypeMRUDataSource> s_wPaperTypeMRUDataSourceFactory(DataContextNames::SdiDoc);
DataSourceFactory<WPageDataSource> s_wPageDataSourceFactory(DataContextNames::SdiDoc);
DataSourceFactory<WPageLayoutDataSource> s_wPageLayoutDataSourceFactory(DataContextNames::Frame);

}  // namespace
