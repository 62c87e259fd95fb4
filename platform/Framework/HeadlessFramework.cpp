/*
 * Runs an application from a script instead of a user: Run builds the tree of data contexts, gets
 * the application from its data source and takes it through start-up, frame shown, main loop,
 * frame hidden and shut-down. MainLoop works off messages, then DDE commands, then idle calls, and
 * reads one console line only when all of these are quiet. CloseApplication and WM_QUIT end a run
 * by setting m_closeRequested, which the nested loops for dialogs and drags watch too. A single
 * instance holds this state, and the static window procedure reaches it through Instance.
 */
#include "Framework/HeadlessFramework.h"

#include <algorithm>

#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"
#include "Binding/DataSourceRegistrar.h"
#include "Config/AppStartup.h"
#include "Utilities/CallJournal.h"
#include "Win32/DragDrop.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

namespace Framework {

namespace {

const wchar_t* const kFrameClass = L"QZFrameWnd";
// An idle callback that always wants more would spin forever without a
// screen to wait on; the period ends after this many calls.
constexpr int kMaxIdleCallsPerPeriod = 1000;

// The source may be the application itself or only wrap it, so its base object is tried second.
// Null means that neither is one.
IFrameworkApp* FrameworkAppOf(IDataSource* source) {
    if (!source) return nullptr;
    if (auto* app = dynamic_cast<IFrameworkApp*>(source)) return app;
    return dynamic_cast<IFrameworkApp*>(source->GetDataSourceBase());
}

// "snapshot <file.png>": the main window with its child windows composited.
QvoString SnapshotVerb(const std::vector<QvoString>& words) {
    if (words.size() != 1) return L"needs one file name";
    HWND frame = HeadlessFramework::Instance().GetMainFrameWindow();
    if (!frame) return L"there is no main window";
    if (!QvoWin32::SaveWindowSnapshotPng(frame, words[0].ToUtf8())) return L"cannot write \"" + words[0] + L"\"";
    return {};
}

// The comma expression registers the verb during static initialisation; the constant exists only
// to have something to initialise.
const bool kSnapshotVerbRegistered = (RegisterConsoleVerb(L"snapshot", SnapshotVerb, L"<file.png>   write what the main window shows"), true);

}  // namespace

HeadlessFramework& HeadlessFramework::Instance() {
    static HeadlessFramework* framework = new HeadlessFramework();  // used until the process ends
    return *framework;
}

IDataContext* HeadlessFramework::GetMainDataContext() { return m_frameContext; }

IDataContext* HeadlessFramework::GetDataContext(const QvoString& name) {
    if (name == L"root") return m_root.get();
    if (name == L"frame") return m_frameContext;
    if (name == L"sdiDoc") return m_docContext;
    if (name == L"sdiView") return m_viewContext;
    return nullptr;
}

std::vector<DataContext*> HeadlessFramework::ActiveContexts() const {
    std::vector<DataContext*> all, active;
    if (!m_root) return active;
    m_root->CollectContexts(all);  // newest first
    // The active view's document, and the views below it, come before the
    // other documents and their views.
    for (DataContext* context : all)
        if (context == m_activeDocumentContext && context->HasCategory(L"sdiDoc")) {
            // Stable, so both groups keep their order: with A active, viewB, docB, viewA, docA
            // becomes viewA, docA, viewB, docB.
            std::stable_partition(all.begin(), all.end(), [context](DataContext* c) {
                for (DataContext* up = c; up; up = up->GetParent())
                    if (up == context) return true;
                return false;
            });
            // The partition has reordered the vector being walked, so the loop must end here.
            break;
        }
    // The category decides first and the order in the list second: the example gives viewA, viewB,
    // docA, docB, then the settings, the frame and the root. A context that has two of the
    // categories is entered once.
    for (const wchar_t* category : {L"sdiView", L"sdiDoc", L"SettingsFrontEnd"})
        for (DataContext* context : all)
            if (context->HasCategory(category) &&
                std::find(active.begin(), active.end(), context) == active.end())
                active.push_back(context);
    active.push_back(m_frameContext);
    active.push_back(m_root.get());
    return active;
}

IDataSource* HeadlessFramework::FindDataSource(const QvoString& registeredName) {
    // The nearest context that has the source, or would make it: another
    // document's source never answers for the active one.
    IDataSourceFactory* factory = IDataSourceRegistrar::GetInstance().FindFactory(registeredName);
    for (DataContext* context : ActiveContexts()) {
        if (IDataSource* source = context->FindOwnDataSource(registeredName)) return source;
        // The first context that accepts the factory's context name makes the source, even if one
        // further down the list already has it. Without a factory only existing sources are found.
        if (factory && context->Accepts(factory->GetContextName())) return context->CreateDataSource(registeredName);
    }
    return nullptr;
}

bool HeadlessFramework::RegisterViewClass(const QvoString& className, const QvoString& templateKind) {
    for (const auto& [name, kind] : m_viewClasses)
        if (name == className) return false;
    m_viewClasses.emplace_back(className, templateKind);
    return true;
}

void HeadlessFramework::CloseApplication(int exitCode) {
    QvoUtils::JournalStep("Framework.CloseApplication");
    if (!m_running) return;
    m_closeRequested = true;
    // Before the frame was shown the exit code is 1 whatever the caller passes:
    // CloseApplication(0) during OnStartUp still ends the run with 1.
    m_exitCode = m_frameShown ? exitCode : 1;
}

void HeadlessFramework::CloseMainWindow() {
    // Posted, not closed directly, so that FrameProc can cancel open dialogs and ask OnQueryClose,
    // which may refuse.
    if (m_frame)
        PostMessageW(m_frame, WM_CLOSE, 0, 0);
    else
        CloseApplication(0);
}

// MainLoop takes the commands out in order. Run clears the queue only at its end, so a command
// posted before Run still reaches that run.
void HeadlessFramework::PostDdeCommand(const QvoString& command) { m_ddeCommands.push_back(command); }

void HeadlessFramework::ReportError(const QvoString& message) {
    if (m_console)
        m_console->ReportGeneralError(message);
    else
        PrintLine(L"qzcore: " + message, OutputStream::Error);
}

void HeadlessFramework::ProcessPendingMessages() { PumpMessages(); }

LRESULT HeadlessFramework::FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    HeadlessFramework& self = Instance();
    switch (message) {
    case WM_CLOSE:
        // The callers of open dialogs still use what closing destroys: the
        // dialogs are cancelled, and the close comes once they returned.
        if (self.m_console && self.m_console->InDialog()) {
            self.m_console->CancelDialogs();
            self.m_closeAfterDialogs = true;
            return 0;
        }
        if (self.m_app && !self.m_app->OnQueryClose()) return 0;
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        // DestroyMainFrame clears m_frame before it destroys the window, so the handles match only
        // when the window was closed in another way, and only then is WM_QUIT posted.
        if (hwnd == self.m_frame) {
            self.m_frame = nullptr;
            PostQuitMessage(0);
        }
        return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool HeadlessFramework::CreateMainFrame() {
    WNDCLASSW wc;
    // The class stays registered after a run, so a later run in the same process finds it and
    // skips the registration.
    if (!GetClassInfoW(nullptr, kFrameClass, &wc)) {
        wc = WNDCLASSW{};
        wc.lpfnWndProc = &HeadlessFramework::FrameProc;
        wc.lpszClassName = kFrameClass;
        if (!RegisterClassW(&wc)) return false;
    }
    m_frame = CreateWindowExW(0, kFrameClass, L"QZCore", 0, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    if (!m_frame) return false;
    ShowWindow(m_frame, SW_SHOW);
    return true;
}

void HeadlessFramework::DestroyMainFrame() {
    if (!m_frame) return;
    HWND frame = m_frame;
    m_frame = nullptr;  // destroyed by the framework: no WM_QUIT wanted
    DestroyWindow(frame);
}

void HeadlessFramework::DestroyDataContexts() {
    if (!m_root) return;
    IDataSource* app = m_frameContext ? m_frameContext->FindDataSource(m_appSourceName) : nullptr;
    // Everything else first: other data sources may still reach the application.
    m_root->DestroyDataSources(app);
    m_root.reset();
    // These point into the tree that m_root owned and must not outlive it.
    m_frameContext = m_docContext = m_viewContext = nullptr;
}

bool HeadlessFramework::PumpMessages() {
    MSG msg;
    // The flag is tested before a message is taken, so once a close is requested the rest stays in
    // the queue; Run removes it at the end.
    while (!m_closeRequested && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            m_closeRequested = true;
            m_exitCode = static_cast<int>(msg.wParam);
            break;
        }
        // The record's callback sees each message first, and one it reports as handled is neither
        // translated nor dispatched.
        bool handled = m_record && m_record->message && m_record->message(&msg);
        if (!handled) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return !m_closeRequested;
}

void HeadlessFramework::RunIdle() {
    if (!m_record || !m_record->idle) return;
    for (int count = 0; count < kMaxIdleCallsPerPeriod && !m_closeRequested; ++count) {
        // The callback gets the number of calls so far, from 0, and ends the period by answering
        // false. New messages end it too, since they go before idle work.
        if (!m_record->idle(count)) return;
        if (QvoWin32::PendingMessageCount() > 0) return;
    }
}

void HeadlessFramework::AdvanceClock(uint64_t ms) {
    uint64_t target = QvoWin32::FrameworkClock::Now() + ms;
    for (;;) {
        if (m_closeRequested) return;
        std::optional<uint64_t> due = QvoWin32::FrameworkClock::NextDue();
        if (!due || *due > target) break;
        // The clock stops at each due time instead of jumping to the target. From 1000 with 500 to
        // go, timers due at 1200 and 1400 are handled at those times, and then the clock goes to
        // 1500. Timers set by a handler on the way count as well if they fall due by the target.
        QvoWin32::FrameworkClock::SetNow(*due);
        PumpMessages();
    }
    QvoWin32::FrameworkClock::SetNow(target);
    PumpMessages();
}

void HeadlessFramework::RunConsoleLine() {
    m_console->RunNextLine(*this);
    // In strict mode the first error drops the rest of the input, and the main loop then ends for
    // want of lines.
    if (m_console->GetErrorCount() > 0 && ApplicationInfo::AppStartup::GetInstance().IsStrict()) m_console->StopInput();
}

std::optional<bool> HeadlessFramework::RunDialogLines(const QvoString& name, IDataSource* source) {
    // An empty answer means that no script can answer the dialog, which leaves the decision to the
    // caller.
    if (!m_running || !m_console || !m_console->HasMoreLines()) return std::nullopt;
    m_console->OpenDialog(name, source);
    PrintLine(L"[dialog] " + name + L" is open: the lines up to \"answer ok\" or \"answer cancel\" act in it");
    while (!m_console->GetDialogResult() && !m_closeRequested && m_console->HasInput()) {
        PumpMessages();
        // A handler run by PumpMessages may have answered the dialog; the next line then belongs
        // to whatever comes after it.
        if (m_console->GetDialogResult()) break;
        RunConsoleLine();
    }
    // Read before PopDialog, while this dialog is still the open one.
    const std::optional<bool> result = m_console->GetDialogResult();
    m_console->PopDialog();
    // A dialog left without an answer, by a close or by the end of the input, counts as cancelled.
    const bool ok = result.value_or(false);
    const wchar_t* unanswered = m_closeRequested ? L" (the application closed)" : L" (the input ended)";
    const bool closing = m_closeAfterDialogs;
    PrintLine(L"[dialog] " + name + (ok ? L" -> OK" : L" -> Cancel") +
              (closing ? L" (the application closes)" : result ? L"" : unanswered));
    // With nested dialogs only the outermost one, on its return, posts the close that FrameProc
    // put off. InDialog is false by then, so this time FrameProc goes on to OnQueryClose.
    if (closing && !m_console->InDialog()) {
        m_closeAfterDialogs = false;
        if (m_frame) PostMessageW(m_frame, WM_CLOSE, 0, 0);
    }
    return ok;
}

int HeadlessFramework::MainLoop() {
    for (;;) {
        if (!PumpMessages()) break;
        while (!m_ddeCommands.empty() && !m_closeRequested) {
            // Copied and removed before the callback runs, so the callback may post further
            // commands to the same queue.
            QvoString command = m_ddeCommands.front();
            m_ddeCommands.pop_front();
            if (m_record && m_record->ddeCommand) m_record->ddeCommand(command.c_str());
        }
        if (m_closeRequested) break;
        RunIdle();
        if (m_closeRequested) break;
        // Idle work may have queued messages or commands; they are handled before the next console
        // line, so each line meets a settled state.
        if (QvoWin32::PendingMessageCount() > 0 || !m_ddeCommands.empty()) continue;
        if (m_console && m_console->HasInput()) {
            RunConsoleLine();
            continue;
        }
        // Idle, and nothing left to do: what is still open must not be lost.
        if (m_app) {
            const int kept = m_app->OnInputEnded();
            // What the application answers counts only if no other exit code was set.
            if (kept != 0 && m_exitCode == 0) m_exitCode = kept;
        }
        break;
    }
    return m_exitCode;
}

int HeadlessFramework::Run(StartupRecord& record) {
    if (m_running) return 1;  // the run call is not re-entered
    const ApplicationInfo::AppStartup& arguments = ApplicationInfo::AppStartup::GetInstance();
    if (arguments.IsHelpRequested()) {
        PrintLine(ApplicationInfo::AppStartup::Usage());
        return 0;
    }
    if (!arguments.GetErrors().empty()) PrintLine(ApplicationInfo::AppStartup::Usage(), OutputStream::Error);
    QvoUtils::JournalStep("Framework.Run");
    m_record = &record;
    m_running = true;
    m_frameShown = false;
    m_closeRequested = false;
    m_exitCode = 0;
    m_app = nullptr;
    m_viewClasses.clear();

    m_root = std::make_unique<DataContext>(L"root", L"", nullptr);
    m_frameContext = static_cast<DataContext*>(m_root->CreateChildDataContext(L"frame", L""));
    m_docContext = static_cast<DataContext*>(m_frameContext->CreateChildDataContext(L"sdiDoc", L""));
    m_viewContext = static_cast<DataContext*>(m_docContext->CreateChildDataContext(L"sdiView", L""));
    // The settings pages' data sources live here.
    m_frameContext->CreateChildDataContext(L"SettingsFrontEnd", L"");

    // Called after the old view classes were cleared and before the application's data source is
    // created, so the application finds the classes registered.
    if (record.viewClass) record.viewClass(*this);

    ApplicationInfo::AppStartup& startup = ApplicationInfo::AppStartup::GetInstance();
    m_console = std::make_unique<Console>();
    for (const QvoString& error : startup.GetErrors()) m_console->ReportGeneralError(error);
    if (startup.HasConsoleScript()) m_console->Open(startup.GetConsoleScript());

    IDataSource* appSource = m_frameContext->GetOrCreateDataSource(m_appSourceName);
    m_app = FrameworkAppOf(appSource);
    // Stays 1 if there is no application or the frame cannot be created; the other paths replace
    // it.
    int exitCode = 1;
    if (!m_app) {
        PrintLine(appSource ? L"qzcore: the data source \"" + m_appSourceName + L"\" is not an application"
                            : L"qzcore: no application data source \"" + m_appSourceName + L"\" is registered",
                  OutputStream::Error);
    } else {
        QvoUtils::JournalStep("Framework.OnStartUp");
        if (!m_app->OnStartUp()) CloseApplication(1);
        // OnStartUp can also succeed and still have called CloseApplication, so the flag is tested
        // and not its answer.
        if (!m_closeRequested) {
            if (CreateMainFrame()) {
                m_frameShown = true;
                QvoUtils::JournalStep("Framework.OnFrameShow");
                m_app->OnFrameShow();
                // A drag's nested loop follows the console's lines to the release.
                QvoWin32::SetDragLoopPump([this] {
                    // Each call delivers the waiting messages and then runs one line; false means
                    // that the application closed or the lines ran out.
                    if (!PumpMessages() || !m_console->HasInput()) return false;
                    RunConsoleLine();
                    return !m_closeRequested;
                });
                exitCode = MainLoop();
                // The pump is for the main loop only and is removed before the frame goes.
                QvoWin32::SetDragLoopPump({});
                QvoUtils::JournalStep("Framework.OnFrameHide");
                m_app->OnFrameHide();
                // Does nothing if the window was already closed, as m_frame is null then.
                DestroyMainFrame();
            } else {
                PrintLine(L"qzcore: the main frame could not be created", OutputStream::Error);
            }
        } else {
            exitCode = m_exitCode;
        }
        QvoUtils::JournalStep("Framework.OnPreShutDown");
        // Both shut-down calls also come after a failed OnStartUp or a frame that could not be
        // created.
        m_app->OnPreShutDown();
        QvoUtils::JournalStep("Framework.OnShutDown");
        m_app->OnShutDown();
    }
    // Cleared first, because the application goes with the contexts destroyed next.
    m_app = nullptr;
    DestroyDataContexts();
    // Messages left for windows that are gone, and a pending WM_QUIT.
    MSG msg;
    // Removed without dispatching. PumpMessages would not do, as it stops at the close flag, and a
    // WM_QUIT left behind would end the next run at once.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    // A script whose lines failed never ends as a success.
    if (exitCode == 0 && m_console->GetErrorCount() > 0) exitCode = 2;
    m_ddeCommands.clear();
    m_running = false;
    // The record belongs to the caller and is used only during the run.
    m_record = nullptr;
    QvoUtils::JournalStep("Framework.RunEnd");
    return exitCode;
}

}  // namespace Framework

IAppFramework* IAppFramework::GetInstance() { return &Framework::HeadlessFramework::Instance(); }
