#include "StateMachine/States/ShutdownListener.h"

#include "Utilities/CallJournal.h"

ShutdownListener& ShutdownListener::Instance() {
    static ShutdownListener instance;  // thread-safe creation, destroyed at exit
    return instance;
}

void ShutdownListener::InitEventMap() {
    EventRegister0<ShutdownListener>::Create(*this, L"AppShuttingDown", this, &ShutdownListener::OnAppShuttingDown);
}

void ShutdownListener::OnAppShuttingDown() { QvoUtils::JournalStep("ShutdownListener::OnAppShuttingDown"); }
