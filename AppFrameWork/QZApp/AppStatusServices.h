// The application's status services: the status manager the tools describe
// their operations to, the state machines' view of it, and the status bar at
// the foot of the main frame. While it lives its state-machine services are
// the ones the tool base hands out.
#pragma once

#include <memory>

class CDrawStatusManager;
class IQZStatusManager;
class QZStateMachineApp;
class WDrawStatBar;

class AppStatusServices {
public:
    AppStatusServices();
    ~AppStatusServices();
    AppStatusServices(const AppStatusServices&) = delete;
    AppStatusServices& operator=(const AppStatusServices&) = delete;

    IQZStatusManager* GetStatusManager() noexcept;
    // Gives the tool base its services back unless another object installed its own.
    void Uninstall() noexcept;
    // The status bar, made on first use; null without a main frame.
    WDrawStatBar* GetStatusBar();
    void ReleaseStatusBar() noexcept;

private:
    std::unique_ptr<WDrawStatBar> m_statusBar;
    std::unique_ptr<CDrawStatusManager> m_statusManager;
    std::unique_ptr<QZStateMachineApp> m_stateMachineApp;
};
