/*
 * Binds the find-and-replace dialog to one stored request and runs it on the active view. The
 * setters write the dialog's values into that request and announce the change; the three commands
 * hand it, with their mode set, to the search. The outcome is read back from the same request,
 * which is why a run ends by announcing Found.
 */
#include "StateMachine/TextEditing/FindReplaceTextSource.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {
DataSourceFactory<WFindReplaceTextDialogDS> s_factory(DataContextNames::Frame);
}  // namespace

WFindReplaceTextDialogDS::WFindReplaceTextDialogDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WFindReplaceTextDialogDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using D = WFindReplaceTextDialogDS;
    auto& table = Table();
    RegisterStringAccessors(table, L"FindText", Binding::Getter<QvoString>::FromMember(this, &D::GetFindText),
                            Binding::Setter<QvoString>::FromMember(this, &D::SetFindText));
    RegisterStringAccessors(table, L"ReplaceText", Binding::Getter<QvoString>::FromMember(this, &D::GetReplaceText),
                            Binding::Setter<QvoString>::FromMember(this, &D::SetReplaceText));
    RegisterIntAccessors(table, L"MatchCase", Binding::Getter<int>::FromMember(this, &D::GetMatchCase),
                         Binding::Setter<int>::FromMember(this, &D::SetMatchCase));
    // Found and EnableReplace are registered without a setter, so the dialog can only read them.
    RegisterIntAccessors(table, L"Found", Binding::Getter<int>::FromMember(this, &D::GetFound));
    RegisterIntAccessors(table, L"EnableReplace", Binding::Getter<int>::FromMember(this, &D::GetEnableReplace));
    RegisterCommand(table, L"OnFindNext", this, &D::OnFindNext);
    RegisterCommand(table, L"OnReplace", this, &D::OnReplace);
    RegisterCommand(table, L"OnReplaceAll", this, &D::OnReplaceAll);
}

void WFindReplaceTextDialogDS::SetFindText(const QvoString& text) {
    m_request.searchText = text;
    NotifyPropertyChanged(L"FindText");
}
void WFindReplaceTextDialogDS::SetReplaceText(const QvoString& text) {
    m_request.replaceText = text;
    NotifyPropertyChanged(L"ReplaceText");
}
void WFindReplaceTextDialogDS::SetMatchCase(const int& on) {
    // Any nonzero value counts as on and reads back as 1: setting 5 gives 1.
    m_request.matchCase = on != 0;
    NotifyPropertyChanged(L"MatchCase");
}

void WFindReplaceTextDialogDS::SetEnableReplace(bool on) {
    // An unchanged value returns early, so it raises no notification.
    if (m_enableReplace == on) return;
    m_enableReplace = on;
    NotifyPropertyChanged(L"EnableReplace");
}

void WFindReplaceTextDialogDS::Run(FindReplaceRequest::Mode mode) {
    WQZView* view = GetActiveQZView();
    // EnableReplace gates only the replace modes: with it off, kFindNext still runs, while
    // kReplace and kReplaceAll return before the request is touched.
    if (!view || (mode != FindReplaceRequest::kFindNext && !m_enableReplace)) return;
    m_request.mode = mode;
    // The search goes on from the text edited on the canvas; the request keeps no object between runs.
    m_request.current = WNodeHandle();
    FindReplaceTextInDocument(*view, m_request);
    NotifyPropertyChanged(L"Found");
}
