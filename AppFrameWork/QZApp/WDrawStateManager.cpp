/*
 * Answers with the state of the module this code is linked into.
 */
#include "AppFrameWork/QZApp/WDrawStateManager.h"

AFX_MODULE_STATE* WDrawStateManager::GetModuleState() { return AfxGetStaticModuleState(); }
