#include "StateMachine/PropertyBar/PropertyBarSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<PropertyBarDS> s_propertyBarDSFactory(DataContextNames::SdiView);
DataSourceFactory<TouchBarDS> s_touchBarDSFactory(DataContextNames::SdiView);

}  // namespace
