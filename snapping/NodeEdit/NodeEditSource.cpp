#include "snapping/NodeEdit/NodeEditSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<NodeEditDS> s_nodeEditDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
