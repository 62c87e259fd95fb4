// The application state manager of this core: the user-interface utilities
// run their work in this library's module state.
#pragma once

#include "UtilUi/AppStateManager.h"

class WDrawStateManager final : public QvoUtlUI::CAppStateManager {
public:
    AFX_MODULE_STATE* GetModuleState() override;
};
