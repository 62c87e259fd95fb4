/*
 * Publishes the selection's centre of rotation as three bindable properties.
 * SetCenterOfRotationData stores new values and announces them, and the getters registered at
 * construction read them back.
 */
#include "StateMachine/PropertyBar/PickDataSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Framework/IAppFramework.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {
DataSourceFactory<WPickDataSource> s_pickDataSourceFactory(DataContextNames::SdiView);
}  // namespace

WPickDataSource::WPickDataSource() {
    AddPostConstructCallback([this] {
        auto& table = Table();
        DataSourcePropertyTable::AddIntGetter(table, this, L"CenterOfRotationX", &WPickDataSource::GetCenterX);
        DataSourcePropertyTable::AddIntGetter(table, this, L"CenterOfRotationY", &WPickDataSource::GetCenterY);
        DataSourcePropertyTable::RegisterBoolAccessors(table, L"HasCenterOfRotation", this, &WPickDataSource::HasCenter);
    });
}

void WPickDataSource::SetCenterOfRotationData(bool valid, int x, int y) {
    // An unchanged centre is not announced again.
    if (valid == m_valid && x == m_x && y == m_y) return;
    m_valid = valid, m_x = x, m_y = y;
    // All three names go out even if one value changed: moving from (10, 20) to (10, 25) announces
    // X as well.
    NotifyPropertyChanged(L"CenterOfRotationX,CenterOfRotationY,HasCenterOfRotation");
}

WPickDataSource* GetPickDataSource() {
    IAppFramework* framework = IAppFramework::GetInstance();
    // The cast gives null both when no source is found and when it has another type.
    return framework && framework->IsRunning()
               ? dynamic_cast<WPickDataSource*>(framework->FindDataSource(WPickDataSource::GetRegisteredName()))
               : nullptr;
}
