// The data sources of object snapping and its settings (front end and back end).
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class SnapToObjectsSettingsDS : public DataSource<SnapToObjectsSettingsDS> {};

class ObjectSnapDS : public DataSource<ObjectSnapDS> {
public:
    ObjectSnapDS();
    // Brings the docker's section (its GUID text) into view: the docker's
    // "ScrollTo" property names it and is announced.
    void ScrollTo(const QvoString& section);
    // The section brought into view last; empty before any.
    const QvoString& GetScrolledSection() const noexcept { return m_section; }
    QvoString GetScrollTo() { return m_section; }

private:
    QvoString m_section;
};

namespace Settings {
class SnapToObjectSettingsBEDS : public DataSource<SnapToObjectSettingsBEDS> {};
}  // namespace Settings
