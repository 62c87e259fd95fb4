#include "AppFunctionalCore/Links/LinksSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WLinksAndAnchorsDS> s_wLinksAndAnchorsDSFactory(DataContextNames::Frame);

}  // namespace
