/*
 * Works out where the workspace in use keeps its files, makes its folder at start-up and on
 * saving, and provides the mutex that guards preferences files. Paths are built on request from
 * the user's configuration folder. When that folder is unknown, an empty path passes through the
 * helpers, and Startup and SaveWorkspace return false.
 */
#include "CommonUtil/WorkspaceManager.h"

#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace {

QvoString WorkspacesRoot() {
    QvoString config = SystemIO::UserFolders::Config();
    return config.empty() ? QvoString() : SystemIO::Path::Combine(config, L"Workspaces");
}

QvoString IconIdOf(const QvoString& workspace) { return L"wksp_" + workspace; }

}  // namespace

UserInteractionMode_t CurrentUserInteractionMode(HWND) { return UserInteractionMouse; }

WorkspaceManager::WorkspaceManager(int flags) : m_flags(flags) {}

bool WorkspaceManager::Startup(const WorkspaceStartupInfo& info) {
    QvoUtils::JournalStep("WorkspaceManager.Startup");
    if (QvoUtils::FailurePoint("WorkspaceManager.Startup")) return false;
    // The information is stored before the folder is made, so GetStartupInfo returns it even when
    // the start then fails.
    m_info = info;
    QvoString folder = GetWorkspaceFolder();
    if (folder.empty() || !SystemIO::Folder::Create(folder)) return false;
    m_started = true;
    // The callback is optional and runs last, so it already finds the folder in place and
    // IsStarted true.
    if (m_info.registerIcons) m_info.registerIcons();
    return true;
}

std::vector<std::pair<QvoString, QvoString>> WorkspaceManager::GetWorkspaces() const {
    std::vector<std::pair<QvoString, QvoString>> result;
    bool currentListed = false;
    QvoString root = WorkspacesRoot();
    if (!root.empty())
        for (const QvoString& folder : SystemIO::Folder::GetSubFolders(root)) {
            QvoString name = SystemIO::Path::GetFileName(folder);
            currentListed = currentListed || name == m_current;
            result.emplace_back(name, IconIdOf(name));
        }
    // The workspace in use may have no folder yet, or the root may be unknown. It is then put
    // first, so the result is never empty.
    if (!currentListed) result.insert(result.begin(), {m_current, IconIdOf(m_current)});
    return result;
}

QvoString WorkspaceManager::GetWorkspaceFolder() const {
    QvoString root = WorkspacesRoot();
    return root.empty() ? QvoString() : SystemIO::Path::Combine(root, m_current);
}

QvoString WorkspaceManager::GetPreferencesFilePath() const {
    QvoString folder = GetWorkspaceFolder();
    return folder.empty() ? QvoString() : SystemIO::Path::Combine(folder, L"Preferences.ini");
}

bool WorkspaceManager::SaveWorkspace(IWorkspaceManagedApp* app) {
    QvoUtils::JournalStep("WorkspaceManager.SaveWorkspace");
    QvoString folder = GetWorkspaceFolder();
    (void)app;  // the application has written its preferences before calling
    // Only the folder's existence is ensured here; no preferences are written.
    return !folder.empty() && SystemIO::Folder::Create(folder);
}

QvoUtils::InterProcessMutex& WorkspaceManager::GetMutex() {
    const QvoString expected = SystemIO::Path::Combine(SystemIO::UserFolders::Runtime(), L"WSManagerMutex.lock");
    // A held mutex is kept even if the lock file's path has changed, since replacing it would
    // destroy the object its holder still uses. Once it is free, a changed path makes a new
    // object, which ends the life of references from earlier calls; ask for the mutex at each use.
    if (!m_mutex || (!m_mutex->IsHeld() && !(m_mutex->GetLockFilePath() == expected)))
        m_mutex = std::make_unique<QvoUtils::InterProcessMutex>(L"WSManagerMutex");
    return *m_mutex;
}

WorkspaceManager& GetWorkspaceManager() {
    static WorkspaceManager manager(1);
    return manager;
}
