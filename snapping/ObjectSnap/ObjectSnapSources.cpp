#include "snapping/ObjectSnap/ObjectSnapSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<SnapToObjectsSettingsDS> s_snapToObjectsSettingsDSFactory(QvoString(L"Settings,SettingsFrontEnd"));
DataSourceFactory<ObjectSnapDS> s_objectSnapDSFactory(DataContextNames::Frame);
DataSourceFactory<Settings::SnapToObjectSettingsBEDS> s_snapToObjectSettingsBEDSFactory(QvoString(L"Settings,SettingsBackEnd"));

}  // namespace

ObjectSnapDS::ObjectSnapDS() {
    AddPostConstructCallback(
        [this] { DataSourcePropertyTable::AddStringGetter(Table(), this, L"ScrollTo", &ObjectSnapDS::GetScrollTo); });
}

void ObjectSnapDS::ScrollTo(const QvoString& section) {
    m_section = section;
    NotifyPropertyChanged(L"ScrollTo");
}
