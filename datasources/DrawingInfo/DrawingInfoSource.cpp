#include "datasources/DrawingInfo/DrawingInfoSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<DrawingInfoDS> s_drawingInfoDSFactory(DataContextNames::Frame);

}  // namespace
