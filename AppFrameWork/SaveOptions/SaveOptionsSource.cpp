#include "AppFrameWork/SaveOptions/SaveOptionsSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<QZCoreUI::SaveOptionsDS> s_saveOptionsDSFactory(DataContextNames::Frame);

}  // namespace
