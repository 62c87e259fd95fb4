#include "snapping/DrawingProfile/DrawingProfileSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WDrawingProfileDS> s_wDrawingProfileDSFactory(DataContextNames::Frame);

}  // namespace
