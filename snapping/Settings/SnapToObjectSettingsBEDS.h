// The back end of the snap-to-objects settings keys: maps them onto the
// application's snapping preferences, the "SnapToPage" preference and the
// entries of the snapping settings list. It keeps no state of its own.
//
// The mode list is a flat list of strings read in triples: a mode's text,
// its icon identifier, and "1" when checked or "0" when not.
#pragma once

#include "Settings/SettingsBackend.h"

namespace Settings {

class SnapToObjectSettingsBEDS : public SettingsBackendDataSource<SnapToObjectSettingsBEDS> {
public:
    bool RegisterKeys(ISettingsRegistrar& registrar) override;
    QvoUtils::Any GetValue(const SettingKey& key) override;
    // A value of the wrong type throws std::bad_any_cast.
    bool SetValue(const SettingKey& key, const QvoUtils::Any& value) override;
};

}  // namespace Settings
