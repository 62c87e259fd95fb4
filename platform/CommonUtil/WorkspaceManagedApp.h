// The application's workspace-managed part: what the workspace manager tells
// the application about saving and switching workspaces.
#pragma once

class IWorkspaceManagedApp {
public:
    virtual ~IWorkspaceManagedApp() = default;
    // Before the workspace in use is saved (saving set) or left.
    virtual void BeforeSavingWorkspace(bool a, bool saving) = 0;
    // After another workspace was chosen or the one in use reloaded.
    virtual void WorkspaceChanged(bool a, bool b) = 0;
    // False while a busy document forbids switching.
    virtual bool MayChangeWorkspace() = 0;
    virtual void InteractionModeChanged() = 0;
};
