#include "snapping/ObjectSnap/ObjectSnapSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<ObjectSnapDS> s_objectSnapDSFactory(DataContextNames::Frame);

}  // namespace

ObjectSnapDS::ObjectSnapDS() {
    AddPostConstructCallback(
        [this] { DataSourcePropertyTable::AddStringGetter(Table(), this, L"ScrollTo", &ObjectSnapDS::GetScrollTo); });
}

void ObjectSnapDS::ScrollTo(const QvoString& section) {
    m_section = section;
    NotifyPropertyChanged(L"ScrollTo");
}
