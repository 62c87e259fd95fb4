// The find-and-replace text dialog's data source: the search and
// replacement texts, match case, and the requests, which run on the active
// view (TextFindReplace). A find goes on after the last occurrence found.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "StateMachine/TextEditing/TextFindReplace.h"

class WFindReplaceTextDialogDS : public DataSource<WFindReplaceTextDialogDS> {
public:
    WFindReplaceTextDialogDS();

    QvoString GetFindText() { return m_request.searchText; }
    void SetFindText(const QvoString& text);
    QvoString GetReplaceText() { return m_request.replaceText; }
    void SetReplaceText(const QvoString& text);
    int GetMatchCase() { return m_request.matchCase ? 1 : 0; }
    void SetMatchCase(const int& on);
    // 1 when the last request found or replaced something.
    int GetFound() { return m_request.found ? 1 : 0; }
    // Off, the replace requests do nothing (a find-only page); on by default.
    int GetEnableReplace() { return m_enableReplace ? 1 : 0; }
    void SetEnableReplace(bool on);

    void OnFindNext() { Run(FindReplaceRequest::kFindNext); }
    void OnReplace() { Run(FindReplaceRequest::kReplace); }
    void OnReplaceAll() { Run(FindReplaceRequest::kReplaceAll); }

private:
    void BuildTable();
    void Run(FindReplaceRequest::Mode mode);

    FindReplaceRequest m_request;
    bool m_enableReplace = true;
};
