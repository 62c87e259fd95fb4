// The application services that the drawing state machine calls. The
// application installs its implementation; until then a silent one stands in
// (no hints, no status bar, no bars), so a machine works on its own.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

class IDrawStateMachine;
class IDrawViewComponent;
class IQZStatusManager;

class IStateMachineApp {
public:
    virtual ~IStateMachineApp() = default;

    // False before start-up and after shutdown: EnterState then enters nothing.
    virtual bool HasApplication() const { return true; }
    // The macro-optimisation flag: while on, no hints are shown.
    virtual bool IsMacroOptimization() const { return false; }
    // The document engine's question whether the message starts a quick pan.
    virtual bool CheckForBeginQuickPan(uint32_t message, uint64_t wParam, int64_t lParam) {
        (void)message, (void)wParam, (void)lParam;
        return false;
    }
    virtual void ShowHint(const QvoString& hint, IDrawViewComponent* view) { (void)hint, (void)view; }

    // --- status bar ---
    virtual QvoString GetPickHintString(IDrawViewComponent* view) {
        (void)view;
        return QvoString();
    }
    // The status manager the tools describe their operations to; none
    // without an application.
    virtual IQZStatusManager* GetStatusManager() { return nullptr; }

    // --- tools and bars ---
    // The view's application data source learns the active tool.
    virtual void SetActiveTool(IDrawViewComponent* view, const QvoString& toolId, bool notify) {
        (void)view, (void)toolId, (void)notify;
    }
    // Asks the toolbar-items manager for its item information, marking it for refresh.
    virtual void RefreshToolbarItems() {}
    virtual void ApplyBarModes(IDrawViewComponent* view, const QvoString& propertyBar, const QvoString& touchBar) {
        (void)view, (void)propertyBar, (void)touchBar;
    }

    // The framework manager's query whose answer 0 sets bit 0 of a new machine's flags.
    virtual int FrameworkManagerQuery() const { return 0; }
    // The machine of the application's active view, null when there is none.
    virtual IDrawStateMachine* GetActiveViewMachine() { return nullptr; }
};

// The installed services; null restores the silent ones.
void SetStateMachineApp(IStateMachineApp* app) noexcept;
IStateMachineApp& GetStateMachineApp() noexcept;
