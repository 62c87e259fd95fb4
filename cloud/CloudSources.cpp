/*
 * Defines one static factory for each of the two cloud data sources, bound to the Frame context
 * during static initialisation.
 */
#include "cloud/CloudSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WMavikCloudDS> s_wMavikCloudDSFactory(DataContextNames::Frame);
DataSourceFactory<WCorporateAuthenticationDS> s_wCorporateAuthenticationDSFactory(DataContextNames::Frame);

}  // namespace
