// Error reports, node events, deep freeze, docker messages, memory and
// workspace hooks of the application object.
#include <atomic>
#include <sys/sysinfo.h>

#include "AppFrameWork/DocServices/DocumentMessages.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZApp/ModuleHandles.h"
#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Dockers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "CommonUtil/WorkspaceManager.h"
#include "Macro/VbaIntegration.h"
#include "UiLibs/UiLibs.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "Win32/Windows.h"
#include "services/Preferences/WPreferences.h"
#include "datasources/UndoHistory/UndoHistorySource.h"

namespace {

constexpr unsigned kLensRefreshCommand = 45204;
constexpr const wchar_t* kLensDocker = L"799476ff-2b80-43cb-b51a-a31ac9141618";
constexpr const wchar_t* kSecondDocker = L"454fda4e-4634-4079-8534-17797a64dfae";
constexpr std::uint64_t kLowMemoryBytes = 26214400;  // 25 MiB
constexpr unsigned kDefaultRepeatInterval = 10000;

// Shown once per shortage: set when the warning was shown, cleared when
// memory is sufficient again.
std::atomic<bool> g_lowMemoryWarned{false};

QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }

const bool kLensDockerRegistered = (Framework::RegisterDocker(kLensDocker, L"Lens"), true);

void ShowFatalError(int code, const QvoString& sourcePosition, int positionNumber, const QvoString& caption,
                    int flag) {
    // TODO: UIMSG_FatalError with the position text and the flag once
    // the UI engine's stand-in takes them.
    (void)flag;
    UIMSG_FatalError(code, positionNumber, caption.c_str());
    ShowUserError(QvoString::Format(L"%ls: fatal error %d (%ls, %d)", caption.c_str(), code, sourcePosition.c_str(),
                                    positionNumber));
}

}  // namespace

void WQZApp::ReportError(int code, const QvoString& sourcePosition, int positionNumber) {
    ShowFatalError(code, sourcePosition, positionNumber, GetAppTitle(), 0);
}

void WQZApp::ReportErrorWithFlag(int code, const QvoString& sourcePosition, int positionNumber) {
    ShowFatalError(code, sourcePosition, positionNumber, GetAppTitle(), 1);
}

void WQZApp::NodeMoved(std::uint64_t node) {
    if (node == 0 || GetVBAOptimization()) return;
    Hub().NotifyListeners<std::uint64_t>(L"NodeMoved", node);
}

void WQZApp::NodeChanged(std::uint64_t node, std::uint64_t change, bool flag) {
    if (node == 0 || change == 0 || GetVBAOptimization()) return;
    Hub().NotifyListeners<std::uint64_t, std::uint64_t, bool>(L"NodeChanged", change, node, flag);
}

void WQZApp::SetDeepFreeze(bool on) { Hub().NotifyListeners<bool>(L"DeepFreeze", on); }

bool WQZApp::RefreshLensDocker() {
    SendMessageToDocker(kLensRefreshCommand, 1, 0, kLensDocker);
    Hub().NotifyListeners(L"RefreshLensDocker");
    UpdateUndoRedoHistory(GetActiveDocument(), kHistoryRefresh, 0);
    // TODO: the pending refresh and macro-event counts.
    SendMessageToDocker(kLensRefreshCommand, 1, 0, kSecondDocker);
    return PxaVba::IVbaIntegration::GetInstance().IsActive();
}

void WQZApp::RefreshLensDockerWithoutEvent() { SendMessageToDocker(kLensRefreshCommand, 0, 0, kLensDocker); }

long WQZApp::SendMessageToDocker(unsigned message, std::uint64_t wParam, std::int64_t lParam, const QvoString& dockerGuid) {
    if (!m_messageAllowed || GetVBAOptimization()) return 0;
    QvoUtils::JournalStep("SendMessageToDocker " + std::to_string(message) + " " + dockerGuid.ToUtf8());
    HWND window = Framework::GetDockerWindow(dockerGuid);
    return window ? long(::SendMessageW(window, message, WPARAM(wParam), LPARAM(lParam))) : 0;
}

long WQZApp::PostMessageToDocker(unsigned message, std::uint64_t wParam, std::int64_t lParam, const QvoString& dockerGuid) {
    if (!m_messageAllowed || GetVBAOptimization()) return 0;
    QvoUtils::JournalStep("PostMessageToDocker " + std::to_string(message) + " " + dockerGuid.ToUtf8());
    HWND window = Framework::GetDockerWindow(dockerGuid);
    return window ? long(::PostMessageW(window, message, WPARAM(wParam), LPARAM(lParam))) : 0;
}

void WQZApp::SetMessageAllowed(bool allowed, bool refresh) {
    m_messageAllowed = allowed;
    if (refresh && m_messageAllowed && !GetVBAOptimization()) RefreshLensDocker();
}

void WQZApp::GetFixedCommandList(std::vector<int>& identifiers) const {
    identifiers = {39208, 39209, 39213, 39214, 39212, 33351};
}

void WQZApp::RefreshCommands(bool release, const int* identifiers, int count) {
    // A release without a lock must not push the counter below zero: the
    // interface would then never count as unlocked again.
    if (release && m_uiLockCount > 0) --m_uiLockCount;
    if (m_uiLockCount != 0) return;
    std::vector<int> list;
    if (!identifiers || count < 1) GetFixedCommandList(list);
    else list.assign(identifiers, identifiers + count);
    // TODO: the framework manager's refresh of these command identifiers.
    QvoUtils::JournalStep("RefreshCommands " + std::to_string(list.size()));
}

unsigned WQZApp::ResolveRepeatInterval(unsigned interval, unsigned preferenceInterval) {
    if (interval >= 0xFFFFFFFEu) interval = preferenceInterval;
    if (interval == 0) interval = kDefaultRepeatInterval;
    return interval;
}

void WQZApp::SetNumericBoxRepeatInterval(void* dialog, int item, unsigned interval) {
    // TODO: the application preference's repeat interval and the
    // dialog item's numeric box (set its interval and restart its repeat).
    unsigned resolved = ResolveRepeatInterval(interval, kDefaultRepeatInterval);
    (void)dialog;
    QvoUtils::JournalStep("NumericBoxRepeatInterval " + std::to_string(item) + " " + std::to_string(resolved));
}

bool WQZApp::CheckLowMemory() {
    struct sysinfo info{};
    if (::sysinfo(&info) != 0) return true;
    std::uint64_t available = (std::uint64_t(info.freeram) + info.freeswap) * info.mem_unit;
    return CheckLowMemory(available);
}

bool WQZApp::CheckLowMemory(std::uint64_t availableBytes) {
    if (availableBytes >= kLowMemoryBytes) {
        g_lowMemoryWarned = false;
        return true;
    }
    if (!g_lowMemoryWarned.exchange(true))
        ShowUserWarning(DocumentMessages::Get(DocumentMessages::kLowMemory) + L"\n" +
                        DocumentMessages::Get(DocumentMessages::kLowMemoryAdvice));
    return false;
}

bool WQZApp::GetFactoryFlag() const { return IsFactorySettingsStart(); }

HMODULE WQZApp::GetResourceLibrary() const { return GetResourceLibraryHandle(); }

bool WQZApp::GetWorkspacePreferencesFile(QvoString& path) {
    // The file the preferences are read from and written to, never another.
    path = WPreferences::GetIniPathName();
    if (path.IsEmpty()) return false;
    SystemIO::Folder::Create(SystemIO::Path::GetFolderName(path));
    if (!SystemIO::File::Exists(path)) {
        // An empty Unicode INI file: the UTF-16 byte-order mark only.
        SystemIO::File::WriteAtomic(path, std::string("\xFF\xFE", 2));
    }
    return true;
}

WQZDoc* WQZApp::GetEditableActiveDocument() {
    // TODO: refuse a document in one of its two blocking states.
    return ::GetActiveDocument();
}

void WQZApp::BeforeSavingWorkspace(bool a, bool saving) {
    if (saving) {
        m_workspaceBusy = true;
        WritePreferences(1);
        m_workspaceBusy = false;
    }
    // TODO: pass (a, saving) to the application interface's workspace service.
    (void)a;
}

void WQZApp::WorkspaceChanged(bool a, bool b) {
    if (!a) {
        if (b) {
            m_workspaceBusy = true;
            ReadPreferences(this);
            m_workspaceBusy = false;
            WritePreferences(1);
        } else {
            ReadPreferences(this);
        }
    }
    // TODO: the workspace service, the frame-window hook and
    // MenuBarDS::UpdateMenuBarMode.
    Hub().NotifyListeners<bool, bool>(L"WorkspaceChanged", a, b);
}

bool WQZApp::MayChangeWorkspace() {
    // TODO: ask the active document's interface whether it is busy.
    return true;
}

void WQZApp::InteractionModeChanged() { Hub().NotifyListeners(L"OnInteractionModeChanged"); }

bool WQZApp::SaveWorkspace() {
    BeforeSavingWorkspace(false, true);
    return GetWorkspaceManager().SaveWorkspace(this);
}
