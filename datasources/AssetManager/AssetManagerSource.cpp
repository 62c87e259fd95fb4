#include "datasources/AssetManager/AssetManagerSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WDrawAssetManagerDS> s_wDrawAssetManagerDSFactory(DataContextNames::Frame);

}  // namespace
