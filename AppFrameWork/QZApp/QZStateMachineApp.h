// The application's services to the drawing state machines: for now the
// status manager, which the tools describe their operations to.
#pragma once

#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"

class QZStateMachineApp : public IStateMachineApp {
public:
    explicit QZStateMachineApp(IQZStatusManager& status) : m_status(status) {}
    IQZStatusManager* GetStatusManager() override { return &m_status; }

private:
    IQZStatusManager& m_status;
};
