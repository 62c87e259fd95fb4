// The active tool as the toolbox and the tools' property bars see it, one
// per view context: "ActiveTool", a tool's GUID as text. A tool the user
// chooses is also announced as the application event of its GUID and
// reported as a tool use.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

class AppOrViewDataSource : public DataSource<AppOrViewDataSource>, public AppEventListener {
public:
    AppOrViewDataSource();
    void InitEventMap() override {}

    QvoString GetActiveTool() { return m_activeTool; }
    // broadcast: the user (or the application) chose it, so the event of the
    // tool's name fires and its use is reported; the state machine and the
    // view, which follow a tool entered otherwise, pass false.
    void SetActiveTool(const QvoString& tool, bool broadcast);

private:
    void PutActiveTool(const QvoString& tool) { SetActiveTool(tool, true); }

    QvoString m_activeTool;
};

// Reports the use of a tool (its GUID, any letter case): "Toolbox[<name>]",
// after "Toolbox[MessageTriggerTarget]" for the tools that trigger messages;
// nothing for the default tool or an unknown one.
void ReportToolUse(const QvoString& tool);
