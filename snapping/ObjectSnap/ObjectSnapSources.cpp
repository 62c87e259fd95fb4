#include "snapping/ObjectSnap/ObjectSnapSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<SnapToObjectsSettingsDS> s_snapToObjectsSettingsDSFactory(QvoString(L"Settings,SettingsFrontEnd"));
DataSourceFactory<ObjectSnapDS> s_objectSnapDSFactory(DataContextNames::Frame);
DataSourceFactory<Settings::SnapToObjectSettingsBEDS> s_snapToObjectSettingsBEDSFactory(QvoString(L"Settings,SettingsBackEnd"));

}  // namespace
