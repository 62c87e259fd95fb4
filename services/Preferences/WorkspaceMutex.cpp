/*
 * Forwards to the workspace manager, so callers need not include its header.
 */
#include "services/Preferences/WorkspaceMutex.h"

#include "CommonUtil/WorkspaceManager.h"

QvoUtils::InterProcessMutex& WSManagerMutex() { return GetWorkspaceManager().GetMutex(); }
