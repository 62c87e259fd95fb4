// The data sources of object snapping and its settings (front end and back end).
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class SnapToObjectsSettingsDS : public DataSource<SnapToObjectsSettingsDS> {};
class ObjectSnapDS : public DataSource<ObjectSnapDS> {};
namespace Settings {
class SnapToObjectSettingsBEDS : public DataSource<SnapToObjectSettingsBEDS> {};
}  // namespace Settings
