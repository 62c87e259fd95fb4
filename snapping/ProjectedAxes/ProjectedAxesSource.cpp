#include "snapping/ProjectedAxes/ProjectedAxesSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<ProjectedAxesDS> s_projectedAxesDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
