#include "datasources/Styles/StylesSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<ApplyToDefaultStylesDS> s_applyToDefaultStylesDSFactory(DataContextNames::Frame);

}  // namespace
