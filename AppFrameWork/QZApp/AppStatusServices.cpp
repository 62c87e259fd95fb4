/*
 * Owns the status objects and publishes the state-machine services to the tool base for as long as
 * it lives. The status bar is made apart from them, on request, because it needs the main frame's
 * window.
 */
#include "AppFrameWork/QZApp/AppStatusServices.h"

#include "AppFrameWork/QZApp/QZStateMachineApp.h"
#include "AppFunctionalCore/StatusBar/DrawStatusManager.h"
#include "Framework/IAppFramework.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/WDrawStatBar.h"

// The status manager must be declared before the state-machine object, whose constructor takes a
// reference to it.
AppStatusServices::AppStatusServices()
    : m_statusManager(std::make_unique<CDrawStatusManager>()),
      m_stateMachineApp(std::make_unique<QZStateMachineApp>(*m_statusManager)) {
    SetStateMachineApp(m_stateMachineApp.get());
}

AppStatusServices::~AppStatusServices() { Uninstall(); }

IQZStatusManager* AppStatusServices::GetStatusManager() noexcept { return m_statusManager.get(); }

void AppStatusServices::Uninstall() noexcept {
    if (&GetStateMachineApp() == m_stateMachineApp.get()) SetStateMachineApp(nullptr);
}

WDrawStatBar* AppStatusServices::GetStatusBar() {
    // A bar whose window is gone counts as missing and is replaced below.
    if (m_statusBar && m_statusBar->GetSafeHwnd()) return m_statusBar.get();
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND main = framework ? framework->GetMainFrameWindow() : nullptr;
    if (!main) return nullptr;
    auto bar = std::make_unique<WDrawStatBar>();
    // The new bar stays local until its window exists, so a failed attempt is not kept and the
    // next call tries again.
    if (!bar->CreateIn(main)) return nullptr;
    m_statusBar = std::move(bar);
    return m_statusBar.get();
}

void AppStatusServices::ReleaseStatusBar() noexcept { m_statusBar.reset(); }
