// The application framework: runs the application from its initialisation
// through the main loop to its shutdown, and holds the data contexts.
//
// The framework here is headless: the main frame is a window without a
// screen, and a command console (ApplicationInfo::AppStartup's "--script")
// stands in for menus, toolbars and dialogs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Framework/StartupRecord.h"
#include "Binding/IDataSource.h"
#include "Binding/RegisteredName.h"

namespace Framework {
class DataContext;
}

class ICmnUI_ModifierKeyMgr;

class IAppFramework {
public:
    static IAppFramework* GetInstance();

    virtual ~IAppFramework() = default;
    virtual QvoString GetName() const = 0;
    // Creates the application data source "AppDS" and runs the application
    // through it (see HeadlessFramework::Run); returns the exit code.
    virtual int Run(StartupRecord& record) = 0;

    // The main data context ("frame", inside "root"), and the named ones:
    // "root", "frame", "sdiDoc", "sdiView". Null outside the run call.
    virtual IDataContext* GetMainDataContext() = 0;
    virtual IDataContext* GetDataContext(const QvoString& name) = 0;
    // The data source of that name in the active data contexts, innermost
    // first: the views' ("sdiView", the active document's first, then newest
    // first), the documents' ("sdiDoc", the active one first), "frame",
    // "root". The first context that holds it answers, or the first its
    // factory names, where it is created through the registrar as a bound
    // control would create it; null when unknown.
    virtual IDataSource* FindDataSource(const QvoString& registeredName) = 0;

    virtual bool IsRunning() const = 0;
    virtual HWND GetMainFrameWindow() const = 0;
    // Ends the run: before the main frame is shown the run ends with exit
    // code 1 (start-up failed); afterwards the loop ends with exitCode.
    virtual void CloseApplication(int exitCode = 0) = 0;
    // Closes the main window as the user would (the application may refuse).
    virtual void CloseMainWindow() = 0;
    // An error outside the console's lines (a file of the command line that
    // did not open): printed as "qzcore: <message>" and counted, so the run
    // does not end as a success.
    virtual void ReportError(const QvoString& message) = 0;
    // A command as another program would send it; run by the loop.
    virtual void PostDdeCommand(const QvoString& command) = 0;
    // Delivers the posted messages now (for waits that must keep the user
    // interface served).
    virtual void ProcessPendingMessages() = 0;
    // The view classes the application registered: (class, template kind).
    virtual std::vector<std::pair<QvoString, QvoString>> GetViewClasses() const = 0;
    // The data context of the active view's document: names are looked up
    // there before the other documents' contexts. Null: none is active.
    virtual void SetActiveDocumentContext(IDataContext* context) { (void)context; }
    // Whether each document has a data context of its own ("sdiDoc"); the
    // headless frame always works so.
    virtual bool IsSingleDocumentMode() const { return true; }
    // Whether the keys bound to the modifier entries are held; null for a
    // framework without one.
    virtual ICmnUI_ModifierKeyMgr* GetModifierKeyMgr() { return nullptr; }
};

// The data source of class T that the running framework's FindDataSource
// answers; null outside the run or when it is of another class.
template <typename T>
T* FindFrameworkDataSource() {
    IAppFramework* framework = IAppFramework::GetInstance();
    IDataSource* source = framework ? framework->FindDataSource(Binding::RegisteredNameOf<T>()) : nullptr;
    return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
}
