// The workspace manager: the user's workspaces (named sets of preferences and
// layout) and where their files live. One per process (GetWorkspaceManager).
//
// Workspaces live in "Workspaces/<name>" below the user's configuration
// folder; the one in use is "Default" until another is chosen.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CommonUtil/WorkspaceManagedApp.h"
#include "Strings/QvoString.h"
#include "Utilities/InterProcessMutex.h"
#include "Win32/Types.h"

// How the user works with the application.
enum UserInteractionMode_t { UserInteractionMouse = 0, UserInteractionTouch = 1, UserInteractionPen = 2 };
// The mode for a window (null: the desktop's); always the mouse here.
UserInteractionMode_t CurrentUserInteractionMode(HWND window);

// What the application tells the manager before the framework starts.
struct WorkspaceStartupInfo {
    QvoString applicationName;
    QvoString version;
    QvoString preferencesKey;
    QvoString furtherText;
    QvoString registryPath;
    bool factorySettings = false;
    std::function<void()> registerIcons;
    // (colour table file, style sheet name) pairs.
    std::vector<std::pair<QvoString, QvoString>> colourTables;
    UserInteractionMode_t interactionMode = UserInteractionMouse;
};

// The virtual base part through which the start-up record holds the manager.
class IWorkspaceManagerBase {
public:
    virtual ~IWorkspaceManagerBase() = default;
    // Takes the start-up information, prepares the workspace folder and lets
    // the application register the workspace icons; false when the folder
    // cannot be made.
    virtual bool Startup(const WorkspaceStartupInfo& info) = 0;
};

class WorkspaceManager : public virtual IWorkspaceManagerBase {
public:
    explicit WorkspaceManager(int flags = 1);

    bool Startup(const WorkspaceStartupInfo& info) override;
    bool IsStarted() const noexcept { return m_started; }
    const WorkspaceStartupInfo& GetStartupInfo() const noexcept { return m_info; }

    // (name, icon id) of every workspace, the one in use among them.
    std::vector<std::pair<QvoString, QvoString>> GetWorkspaces() const;
    QvoString GetCurrentWorkspace() const { return m_current; }
    // The preferences file of the workspace in use (it may not exist yet).
    QvoString GetPreferencesFilePath() const;
    QvoString GetWorkspaceFolder() const;

    void RegisterApp(IWorkspaceManagedApp* app) { m_app = app; }
    void UnregisterApp(IWorkspaceManagedApp* app) {
        if (m_app == app) m_app = nullptr;
    }
    IWorkspaceManagedApp* GetApp() const noexcept { return m_app; }
    // The workspace mutex ("WSManagerMutex"): held while a preferences file
    // of a workspace is read or written. Made again when the user's folders
    // moved (QZCORE_HOME changed) and it is not held.
    QvoUtils::InterProcessMutex& GetMutex();

    // Saves the workspace in use, after the application has written its
    // preferences (its before-saving operation).
    bool SaveWorkspace(IWorkspaceManagedApp* app);

private:
    [[maybe_unused]] int m_flags;
    bool m_started = false;
    WorkspaceStartupInfo m_info;
    QvoString m_current = L"Default";
    IWorkspaceManagedApp* m_app = nullptr;
    std::unique_ptr<QvoUtils::InterProcessMutex> m_mutex;
};

// The process-wide manager, made on first use.
WorkspaceManager& GetWorkspaceManager();
