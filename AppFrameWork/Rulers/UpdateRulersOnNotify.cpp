#include "AppFrameWork/Rulers/UpdateRulersOnNotify.h"

#include "Utilities/CallJournal.h"

UpdateRulersOnNotify& UpdateRulersOnNotify::Create() {
    static UpdateRulersOnNotify instance;  // thread-safe creation, destroyed at exit
    return instance;
}

// The ruler events come with the views; until then it only sees the shutdown.
void UpdateRulersOnNotify::InitEventMap() {
    EventRegister0<UpdateRulersOnNotify>::Create(*this, L"AppShuttingDown", this,
                                                 &UpdateRulersOnNotify::OnAppShuttingDown);
}

void UpdateRulersOnNotify::OnAppShuttingDown() { QvoUtils::JournalStep("UpdateRulersOnNotify::OnAppShuttingDown"); }
