#include "find/FindDocker/NamesOrStylesDS.h"

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/FindDocker/FindPageFactory.h"

namespace {

FindCriteria::NamesAndStyles& Names() { return CFindInfo::GetFindInstance(0)->namesAndStyles; }

}  // namespace

NamesOrStylesDS::NamesOrStylesDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void NamesOrStylesDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Int = Binding::Getter<int>;
    using SetInt = Binding::Setter<int>;
    using Text = Binding::Getter<QvoString>;
    using SetText = Binding::Setter<QvoString>;
    auto& table = Table();
    RegisterIntAccessors(table, L"FindByName", Int::FromMember(this, &NamesOrStylesDS::GetFindByName),
                         SetInt::FromMember(this, &NamesOrStylesDS::SetFindByName));
    RegisterIntAccessors(table, L"MatchCase", Int::FromMember(this, &NamesOrStylesDS::GetMatchCase),
                         SetInt::FromMember(this, &NamesOrStylesDS::SetMatchCase));
    RegisterStringAccessors(table, L"ObjectName", Text::FromMember(this, &NamesOrStylesDS::GetObjectName),
                            SetText::FromMember(this, &NamesOrStylesDS::SetObjectName));
    RegisterIntAccessors(table, L"FindByStyle", Int::FromMember(this, &NamesOrStylesDS::GetFindByStyle),
                         SetInt::FromMember(this, &NamesOrStylesDS::SetFindByStyle));
    RegisterStringAccessors(table, L"StyleName", Text::FromMember(this, &NamesOrStylesDS::GetStyleName),
                            SetText::FromMember(this, &NamesOrStylesDS::SetStyleName));
}

void NamesOrStylesDS::BindCriteria() {
    CFindInfo::GetFindInstance(0);
    NotifyPropertyChanged(L"*");
}

int NamesOrStylesDS::GetFindByName() { return Names().byName ? 1 : 0; }
int NamesOrStylesDS::GetMatchCase() { return Names().matchCase ? 1 : 0; }
QvoString NamesOrStylesDS::GetObjectName() { return FindFieldText(Names().objectName); }
int NamesOrStylesDS::GetFindByStyle() { return Names().byStyle ? 1 : 0; }
QvoString NamesOrStylesDS::GetStyleName() { return FindFieldText(Names().styleName); }

void NamesOrStylesDS::SetFindByName(const int& on) {
    Names().byName = on ? 1 : 0;
    NotifyPropertyChanged(L"FindByName");
    SwitchesChanged();
}

void NamesOrStylesDS::SetFindByStyle(const int& on) {
    Names().byStyle = on ? 1 : 0;
    NotifyPropertyChanged(L"FindByStyle");
    SwitchesChanged();
}

void NamesOrStylesDS::SetMatchCase(const int& on) {
    Names().matchCase = on ? 1 : 0;
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    NotifyPropertyChanged(L"MatchCase");
}

void NamesOrStylesDS::SetObjectName(const QvoString& name) {
    SetFindFieldText(Names().objectName, name);
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    NotifyPropertyChanged(L"ObjectName");
}

void NamesOrStylesDS::SetStyleName(const QvoString& name) {
    SetFindFieldText(Names().styleName, name);
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    NotifyPropertyChanged(L"StyleName");
}

void NamesOrStylesDS::SwitchesChanged() {
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    FindObjectsDockerDS* docker = FindFindObjectsDockerDS(GetDataContext());
    if (!docker) return;
    const bool ready = Names().byName || Names().byStyle;
    if (docker->IsQueryReady() != ready) {
        docker->SetQueryReady(ready);
        docker->NotifyPropertyChanged(L"IsFindButtonEnabled");
    }
}
