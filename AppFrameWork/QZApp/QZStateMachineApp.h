// The application's services to the drawing state machines: the status
// manager, which the tools describe their operations to, and the bar modes.
#pragma once

#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"

class QZStateMachineApp : public IStateMachineApp {
public:
    explicit QZStateMachineApp(IQZStatusManager& status) : m_status(status) {}
    IQZStatusManager* GetStatusManager() override { return &m_status; }
    // Into the property bar's and touch bar's data sources of the view's context.
    void ApplyBarModes(IDrawViewComponent* view, const QvoString& propertyBar, const QvoString& touchBar) override;

private:
    IQZStatusManager& m_status;
};
