// The in-product messaging system.
#pragma once

namespace Messaging {
// The application runs (state 2, user-controlled 1, main frame window).
void NotifyApplicationState(int state, int userControlled, void* mainWindow);
void Shutdown();
// The last state told (0 before any, -1 after shutdown).
int LastApplicationState();
}  // namespace Messaging
