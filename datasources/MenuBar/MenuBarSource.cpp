#include "datasources/MenuBar/MenuBarSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<MenuBarDS> s_menuBarDSFactory(DataContextNames::Frame);

}  // namespace
