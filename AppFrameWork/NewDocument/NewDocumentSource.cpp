#include "AppFrameWork/NewDocument/NewDocumentSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WNewDocumentDataSource> s_wNewDocumentDataSourceFactory(DataContextNames::Frame);

}  // namespace
