#include "dockers/TraceBitmap/TraceBitmapSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WTraceBitmapDataSource> s_wTraceBitmapDataSourceFactory(DataContextNames::Frame);

}  // namespace
