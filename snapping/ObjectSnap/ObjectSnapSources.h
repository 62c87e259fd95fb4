// The data sources of object snapping and its settings (front end and back end).
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class SnapToObjectsSettingsDS : public DataSource<SnapToObjectsSettingsDS> {};

class ObjectSnapDS : public DataSource<ObjectSnapDS> {
public:
    // Brings the docker's section (its GUID text) into view.
    void ScrollTo(const QvoString& section) { m_section = section; }
    // The section brought into view last; empty before any.
    const QvoString& GetScrolledSection() const noexcept { return m_section; }

private:
    QvoString m_section;
};

namespace Settings {
class SnapToObjectSettingsBEDS : public DataSource<SnapToObjectSettingsBEDS> {};
}  // namespace Settings
