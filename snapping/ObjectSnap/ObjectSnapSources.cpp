#include "snapping/ObjectSnap/ObjectSnapSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<ObjectSnapDS> s_objectSnapDSFactory(DataContextNames::Frame);

}  // namespace
