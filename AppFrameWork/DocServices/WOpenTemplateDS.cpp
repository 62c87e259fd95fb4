#include "AppFrameWork/DocServices/WOpenTemplateDS.h"

#include <new>

#include "datasources/DataSourcePropertyTable.h"
#include "Help/HelpUtils.h"

namespace {
TemplateDialogRunner& Runner() {
    // TODO: show the dialog through the data context's user-interface
    // manager once the framework can show XML-described dialogs.
    static TemplateDialogRunner runner;
    return runner;
}
}  // namespace

WOpenTemplateDS::WOpenTemplateDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WOpenTemplateDS::BuildTable() {
    auto& table = Table();
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"DlgTitle", Binding::Getter<QvoString>::FromMember(this, &WOpenTemplateDS::GetTitleCopy));
    DataSourcePropertyTable::RegisterIntAccessors(table, L"OpenType",
                                                  Binding::Getter<int>::FromMember(this, &WOpenTemplateDS::GetTypeCopy),
                                                  Binding::Setter<int>::FromMember(this, &WOpenTemplateDS::SetOpenType));
    DataSourcePropertyTable::RegisterBoolAccessors(table, L"OpenWithContents", this,
                                                   &WOpenTemplateDS::GetOpenWithContents,
                                                   &WOpenTemplateDS::SetOpenWithContents);
    DataSourcePropertyTable::RegisterBoolAccessors(table, L"OpenWithContentsEnabled", this,
                                                   &WOpenTemplateDS::GetOpenWithContentsEnabled);
    DataSourcePropertyTable::RegisterCommand(table, L"OnOk", this, &WOpenTemplateDS::OnOk);
    DataSourcePropertyTable::RegisterCommand(table, L"OnHelp", this, &WOpenTemplateDS::OnHelp);
}

void WOpenTemplateDS::SetOpenType(const int& type) {
    if (type != kNewFromTemplate && type != kEditTemplate) return;
    m_openType = type;
    if (type == kEditTemplate && !m_withContents)
        NotifyPropertyChanged(L"OpenType,OpenWithContentsEnabled,OpenWithContents");
    else
        NotifyPropertyChanged(L"OpenType,OpenWithContentsEnabled");
}

void WOpenTemplateDS::SetOpenWithContents(bool on) {
    m_withContents = on;
    NotifyPropertyChanged(L"OpenWithContents");
}

void WOpenTemplateDS::OnOk() { m_confirmed = true; }

void WOpenTemplateDS::OnHelp() { UTLShowHelp(L"IDDH_OPEN_TEMPLATE"); }

WOpenTemplateDS* CreateOpenTemplateDS(IDataSourceProvider* provider) {
    auto* source = new (std::nothrow) WOpenTemplateDS();
    if (!source) return nullptr;
    source->SetDataSourceProvider(provider);
    source->RunPostConstruct();
    return source;
}

void SetTemplateDialogRunner(TemplateDialogRunner runner) { Runner() = std::move(runner); }

bool ShowOpenTemplateDialog(WOpenTemplateDS& source) {
    if (Runner()) Runner()(source);
    return source.IsConfirmed();
}
