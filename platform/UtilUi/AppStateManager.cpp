/*
 * Holds one manager pointer for the whole process; the slot owns its object, so replacing or
 * deleting it leaves pointers fetched earlier dangling.
 */
#include "UtilUi/AppStateManager.h"

#include "Utilities/CallJournal.h"

namespace QvoUtlUI {

namespace {
CAppStateManager*& Installed() {
    static CAppStateManager* manager = nullptr;
    return manager;
}
}  // namespace

AFX_MODULE_STATE* CAppStateManager::GetModuleState() { return AfxGetModuleState(); }

void SetAppStateManager(CAppStateManager* manager) {
    QvoUtils::JournalStep(manager ? "SetAppStateManager" : "SetAppStateManager(null)");
    CAppStateManager*& installed = Installed();
    // Installing the current manager again must not delete it, or the slot would keep a dead
    // pointer.
    if (installed != manager) delete installed;
    installed = manager;
}

CAppStateManager* GetAppStateManager() { return Installed(); }

void DeleteAppStateManager() {
    QvoUtils::JournalStep("DeleteAppStateManager");
    delete Installed();
    Installed() = nullptr;
}

}  // namespace QvoUtlUI
