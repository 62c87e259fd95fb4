#include "datasources/TextFormatter/TextFormatterSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WTextFormatterDS> s_wTextFormatterDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace
