#include "dockers/Lens/LensSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WLensDS> s_wLensDSFactory(DataContextNames::SdiDoc, ExistingLookup::Yes);

}  // namespace
