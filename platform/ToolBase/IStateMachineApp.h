// The application services that the drawing state machine calls. The
// application installs its implementation; until then a silent one stands in
// (no hints, no status bar, no bars), so a machine works on its own.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

class IDrawStateMachine;
class IDrawViewComponent;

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
    virtual void SetStatusBarCategoryText(const QvoString& text, int category) { (void)text, (void)category; }
    virtual void SetCustomCategoryText(const QvoString& text, int category) { (void)text, (void)category; }
    // The selection text of the view, through the status manager when there is one.
    virtual void SetSelectionStatusText(IDrawViewComponent* view) { (void)view; }
    // The pointer's place over a view, in document coordinates.
    virtual void ShowCursorPosition(IDrawViewComponent* view, double x, double y) { (void)view, (void)x, (void)y; }
    // A move in progress by this offset, and a box being drawn of this size (document units).
    virtual void ShowMoveStatus(IDrawViewComponent* view, double dx, double dy) { (void)view, (void)dx, (void)dy; }
    virtual void ShowBoxStatus(IDrawViewComponent* view, double width, double height) {
        (void)view, (void)width, (void)height;
    }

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
