/*
 * Supplies the template dialog with its properties and commands and reports whether the user
 * confirmed it. The constructor only queues the building of the property table, so a source must
 * go through CreateOpenTemplateDS, which runs that step. The dialog then changes the state through
 * the registered setters, which announce changes by property name, and OnOk sets the flag that
 * ShowOpenTemplateDialog returns.
 */
#include "AppFrameWork/DocServices/WOpenTemplateDS.h"

#include <new>

#include "datasources/DataSourcePropertyTable.h"
#include "Help/HelpUtils.h"

namespace {

// The open types by their names in the dialog; the first is the default.
struct OpenTypeName {
    int type;
    const wchar_t* name;
};
constexpr OpenTypeName kOpenTypeNames[] = {{WOpenTemplateDS::kNewFromTemplate, L"new"},
                                           {WOpenTemplateDS::kEditTemplate, L"edit"}};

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
    // Registered without a setter, so the dialog can only read the title.
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"DlgTitle", Binding::Getter<QvoString>::FromMember(this, &WOpenTemplateDS::GetTitleCopy));
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"OpenType", Binding::Getter<QvoString>::FromMember(this, &WOpenTemplateDS::GetOpenTypeName),
        Binding::Setter<QvoString>::FromMember(this, &WOpenTemplateDS::SetOpenTypeName));
    DataSourcePropertyTable::RegisterBoolAccessors(table, L"OpenWithContents", this,
                                                   &WOpenTemplateDS::GetOpenWithContents,
                                                   &WOpenTemplateDS::SetOpenWithContents);
    // Has no setter because it is derived from the open type; SetOpenType announces it along with
    // the type.
    DataSourcePropertyTable::RegisterBoolAccessors(table, L"OpenWithContentsEnabled", this,
                                                   &WOpenTemplateDS::GetOpenWithContentsEnabled);
    DataSourcePropertyTable::RegisterCommand(table, L"OnOk", this, &WOpenTemplateDS::OnOk);
    DataSourcePropertyTable::RegisterCommand(table, L"OnHelp", this, &WOpenTemplateDS::OnHelp);
}

void WOpenTemplateDS::SetOpenType(const int& type) {
    const int known = type == kEditTemplate ? kEditTemplate : kNewFromTemplate;
    // Compared after unknown numbers are folded to "new", so passing 7 while "new" is set
    // announces nothing.
    if (known == m_openType) return;
    m_openType = known;
    // Switching to "edit" without contents turns the contents getter true too.
    if (known == kEditTemplate && !m_withContents)
        NotifyPropertyChanged(L"OpenType,OpenWithContentsEnabled,OpenWithContents");
    else
        NotifyPropertyChanged(L"OpenType,OpenWithContentsEnabled");
}

QvoString WOpenTemplateDS::GetOpenTypeName() {
    for (const OpenTypeName& entry : kOpenTypeNames)
        if (entry.type == m_openType) return entry.name;
    return kOpenTypeNames[0].name;
}

void WOpenTemplateDS::SetOpenTypeName(const QvoString& name) {
    // Starting from the default entry makes a name that matches nothing end up as "new".
    int type = kOpenTypeNames[0].type;
    for (const OpenTypeName& entry : kOpenTypeNames)
        if (name == entry.name) type = entry.type;
    SetOpenType(type);
}

void WOpenTemplateDS::SetOpenWithContents(bool on) {
    // Compares with the stored choice, not with the getter, which is true for "edit" regardless.
    // The choice therefore survives a switch to "edit" and back.
    if (on == m_withContents) return;
    m_withContents = on;
    NotifyPropertyChanged(L"OpenWithContents");
}

// Nothing here sets the flag back to false, so a source that was confirmed once stays confirmed.
void WOpenTemplateDS::OnOk() { m_confirmed = true; }

void WOpenTemplateDS::OnHelp() { UTLShowHelp(L"IDDH_OPEN_TEMPLATE"); }

WOpenTemplateDS* CreateOpenTemplateDS(IDataSourceProvider* provider) {
    auto* source = new (std::nothrow) WOpenTemplateDS();
    if (!source) return nullptr;
    // The provider is set before the post-construction callbacks run, so it is already in place
    // for them. The caller receives a plain pointer, or null when the allocation failed.
    source->SetDataSourceProvider(provider);
    source->RunPostConstruct();
    return source;
}

void SetTemplateDialogRunner(TemplateDialogRunner runner) { Runner() = std::move(runner); }

bool ShowOpenTemplateDialog(WOpenTemplateDS& source) {
    // Calling an empty std::function would throw, so without a runner the dialog step is skipped
    // and a fresh source comes back unconfirmed.
    if (Runner()) Runner()(source);
    return source.IsConfirmed();
}
