// The data source of the template dialog that the Open command shows for a
// template file: open a new document from it or the template itself, with
// or without its contents.
#pragma once

#include <functional>

#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

class IDataSourceProvider;

class WOpenTemplateDS : public DataSource<WOpenTemplateDS> {
public:
    // Open types ("new" and "edit" in the dialog).
    enum OpenType : int { kNewFromTemplate = 0, kEditTemplate = 1 };

    WOpenTemplateDS();

    bool IsConfirmed() const noexcept { return m_confirmed; }
    const QvoString& GetDlgTitle() const noexcept { return m_title; }
    void SetDlgTitle(const QvoString& title) { m_title = title; }
    int GetOpenType() const noexcept { return m_openType; }
    // An unknown number is "new"; an unchanged type announces nothing.
    void SetOpenType(const int& type);
    // The type's name in the dialog ("new", "edit"); an unknown name
    // (compared case-sensitively) is "new".
    QvoString GetOpenTypeName();
    void SetOpenTypeName(const QvoString& name);
    // Editing the template always takes its contents.
    bool GetOpenWithContents() const noexcept { return m_withContents || m_openType == kEditTemplate; }
    void SetOpenWithContents(bool on);
    // Contents can be chosen only for a new document from the template.
    bool GetOpenWithContentsEnabled() const noexcept { return m_openType != kEditTemplate; }

    void OnOk();
    void OnHelp();

private:
    void BuildTable();
    QvoString GetTitleCopy() { return m_title; }

    bool m_confirmed = false;
    QvoString m_title;
    int m_openType = kNewFromTemplate;
    bool m_withContents = false;
};

// Constructs the data source with its provider and runs its post-construction.
WOpenTemplateDS* CreateOpenTemplateDS(IDataSourceProvider* provider);

// The dialog's GUID.
inline constexpr const wchar_t* kOpenTemplateDialogGuid = L"aa9535ed-e953-359d-4645-bcd72996f79a";

// Shows the dialog on the data source and returns when it is closed; the
// source is confirmed when the user chose OK. Nobody answering cancels.
using TemplateDialogRunner = std::function<void(WOpenTemplateDS&)>;
void SetTemplateDialogRunner(TemplateDialogRunner runner);
bool ShowOpenTemplateDialog(WOpenTemplateDS& source);
