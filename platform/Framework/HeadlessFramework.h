// The framework's implementation.
//
// Run(record):
//   1. makes the data contexts root > frame > sdiDoc > sdiView, lets the
//      application register its view classes, opens the console script;
//   2. creates the application data source in the frame context (or root)
//      through the registrar and finds the application's IFrameworkApp in it;
//   3. OnStartUp; unless the application asked to close: shows the main
//      frame, OnFrameShow, the main loop, OnFrameHide, frame destroyed;
//   4. OnPreShutDown, OnShutDown, the data contexts and their data sources
//      destroyed (the application data source last);
//   5. returns the exit code: 1 when the application closed during start-up,
//      else the loop's; a script with a failed line gives 2 if the code
//      would be 0 (with "--strict" its first failed line is also its last).
// The loop: posted messages (offered to the record's message callback,
// dispatched when it declines), DDE commands through the DDE callback, an
// idle period (the idle callback with idle counts 0, 1, 2... until it
// answers false or a message arrives), then one console line. It ends on
// WM_QUIT, on CloseApplication, or when it is idle with no message, no
// command and no console line left; then the application's OnInputEnded
// keeps what is still open and may give the exit code. The clock moves only
// by AdvanceClock.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "Framework/Console.h"
#include "Framework/DataContext.h"
#include "Framework/IAppFramework.h"
#include "Framework/IFrameworkApp.h"
#include "Framework/ModifierKeyMgr.h"

namespace Framework {

class HeadlessFramework final : public IAppFramework, public IConsoleHost, public IViewClassRegistrar {
public:
    static HeadlessFramework& Instance();

    // The registered name of the application data source.
    void SetApplicationSourceName(const QvoString& name) { m_appSourceName = name; }

    // IAppFramework
    QvoString GetName() const override { return L"QZFramework"; }
    int Run(StartupRecord& record) override;
    IDataContext* GetMainDataContext() override;
    IDataContext* GetDataContext(const QvoString& name) override;
    IDataSource* FindDataSource(const QvoString& registeredName) override;
    bool IsRunning() const override { return m_running; }
    HWND GetMainFrameWindow() const override { return m_frame; }
    void CloseApplication(int exitCode = 0) override;
    void CloseMainWindow() override;
    void PostDdeCommand(const QvoString& command) override;
    void ReportError(const QvoString& message) override;
    void ProcessPendingMessages() override;
    std::vector<std::pair<QvoString, QvoString>> GetViewClasses() const override { return m_viewClasses; }
    void SetActiveDocumentContext(IDataContext* context) override { m_activeDocumentContext = context; }
    ICmnUI_ModifierKeyMgr* GetModifierKeyMgr() override { return &CmnUI_ModifierKeyMgr::Instance(); }

    // IConsoleHost
    IDataSource* FindConsoleDataSource(const QvoString& registeredName) override {
        return FindDataSource(registeredName);
    }
    // Moves the clock to each due timer in turn, delivering its WM_TIMER,
    // then to the end of the span.
    void AdvanceClock(uint64_t ms) override;
    void RunIdlePeriod() override { RunIdle(); }
    void RequestQuit() override { CloseMainWindow(); }

    // IViewClassRegistrar
    bool RegisterViewClass(const QvoString& className, const QvoString& templateKind) override;

    // A data-bound modal dialog opened while a script runs: the script's
    // following lines run in it (Console::OpenDialog) until its closing
    // command (EndDialog) or an answer line closes it; end of input cancels.
    // Empty when there are no script lines to give it.
    std::optional<bool> RunDialogLines(const QvoString& name, IDataSource* source);
    void EndDialog(const QvoString& name, bool ok) {
        if (m_console) m_console->CloseDialog(name, ok);
    }

    Framework::IFrameworkApp* GetApplication() const noexcept { return m_app; }
    int GetConsoleErrorCount() const noexcept { return m_console ? m_console->GetErrorCount() : 0; }

private:
    HeadlessFramework() = default;
    // The contexts a console line looks in: those of views ("sdiView"), newest
    // first, then those of documents ("sdiDoc"), the settings pages'
    // ("SettingsFrontEnd"), then "frame" and "root".
    std::vector<DataContext*> ActiveContexts() const;
    int MainLoop();
    // Runs the script's next line; with "--strict" a failure ends the input.
    void RunConsoleLine();
    // False when the loop is to end.
    bool PumpMessages();
    void RunIdle();
    bool CreateMainFrame();
    void DestroyMainFrame();
    void DestroyDataContexts();
    static LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    QvoString m_appSourceName = L"AppDS";
    StartupRecord* m_record = nullptr;
    Framework::IFrameworkApp* m_app = nullptr;
    bool m_running = false;
    bool m_frameShown = false;
    bool m_closeRequested = false;
    // A close asked for while dialogs ran: it comes once they have returned.
    bool m_closeAfterDialogs = false;
    int m_exitCode = 0;
    HWND m_frame = nullptr;
    std::unique_ptr<DataContext> m_root;
    DataContext* m_frameContext = nullptr;
    // Compared with the live contexts only, never followed: it may be gone.
    IDataContext* m_activeDocumentContext = nullptr;
    DataContext* m_docContext = nullptr;
    DataContext* m_viewContext = nullptr;
    std::deque<QvoString> m_ddeCommands;
    std::vector<std::pair<QvoString, QvoString>> m_viewClasses;
    std::unique_ptr<Console> m_console;
};

}  // namespace Framework
