#include "AppFrameWork/DocServices/WSetAnchorNameDS.h"

#include "Framework/MessageBox.h"
#include "datasources/DataSourcePropertyTable.h"

WSetAnchorNameDS::WSetAnchorNameDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WSetAnchorNameDS::BuildTable() {
    auto& table = Table();
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"AnchorName", Binding::Getter<QvoString>::FromMember(this, &WSetAnchorNameDS::GetAnchorName),
        Binding::Setter<QvoString>::FromMember(this, &WSetAnchorNameDS::SetAnchorName));
    DataSourcePropertyTable::AddIntGetter(table, this, L"MaxNameLength", &WSetAnchorNameDS::GetMaxNameLength);
    DataSourcePropertyTable::RegisterCommand(table, L"AcceptAnchorName", this, &WSetAnchorNameDS::OnAcceptAnchorName);
}

void WSetAnchorNameDS::SetAnchorName(const QvoString& name) {
    if (name == m_name) return;
    m_name = name;
    NotifyPropertyChanged(L"AnchorName");
}

void WSetAnchorNameDS::OnAcceptAnchorName() {
    m_accepted = true;
    Framework::ModalDialog::End(kSetAnchorNameDialog, true);
}
