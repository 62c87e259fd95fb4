// The application state manager: tells the user-interface utilities which
// module state to run their work in. The application installs one of its own.
#pragma once

#include "MFC/ModuleState.h"

namespace QvoUtlUI {

class CAppStateManager {
public:
    virtual ~CAppStateManager() = default;
    // The module state the utilities enter; the process's by default.
    virtual AFX_MODULE_STATE* GetModuleState();
};

// Installs the manager (null allowed) and takes ownership of it; a manager
// installed before is deleted.
void SetAppStateManager(CAppStateManager* manager);
CAppStateManager* GetAppStateManager();
// Deletes the installed manager and leaves none installed.
void DeleteAppStateManager();

}  // namespace QvoUtlUI
