/*
 * Publishes the text page's SelectedType property and passes its changes on. A new value is
 * stored, the text dialog's source is looked up through the data context and told whether
 * replacing is on, and listeners are notified last.
 */
#include "find/FindDocker/FindAndReplaceTextDS.h"

#include "StateMachine/TextEditing/FindReplaceTextSource.h"
#include "datasources/DataSourcePropertyTable.h"

FindAndReplaceTextDS::FindAndReplaceTextDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void FindAndReplaceTextDS::BuildTable() {
    using T = FindAndReplaceTextDS;
    DataSourcePropertyTable::RegisterStringAccessors(
        Table(), L"SelectedType", Binding::Getter<QvoString>::FromMember(this, &T::GetSelectedType),
        Binding::Setter<QvoString>::FromMember(this, &T::SetSelectedType));
}

void FindAndReplaceTextDS::SetSelectedType(const QvoString& type) {
    if (type == m_selectedType) return;
    m_selectedType = type;
    // The comparison is exact: only "ReplaceText" as written enables replacing.
    const bool replacing = type == L"ReplaceText";
    // Without a context or a matching dialog source the value is still stored and announced; just
    // the forwarding is skipped.
    if (IDataContext* context = GetDataContext()) {
        if (IDataSource* source = context->FindDataSource(WFindReplaceTextDialogDS::GetRegisteredName()))
            if (auto* dialog = dynamic_cast<WFindReplaceTextDialogDS*>(source->GetDataSourceBase()))
                dialog->SetEnableReplace(replacing);
    }
    NotifyPropertyChanged(L"SelectedType");
}
