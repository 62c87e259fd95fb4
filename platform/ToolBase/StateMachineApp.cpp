/*
 * Holds the installed application object; while it is null, callers get a default
 * IStateMachineApp.
 */
#include "ToolBase/IStateMachineApp.h"

namespace {
IStateMachineApp g_silentApp;
IStateMachineApp* g_app = nullptr;
}  // namespace

void SetStateMachineApp(IStateMachineApp* app) noexcept { g_app = app; }
IStateMachineApp& GetStateMachineApp() noexcept { return g_app ? *g_app : g_silentApp; }
