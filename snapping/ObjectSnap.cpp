#include "snapping/ObjectSnap.h"

#include "Utilities/CallJournal.h"

CObjectSnap::NotifyShutdown& CObjectSnap::NotifyShutdown::Instance() {
    static NotifyShutdown instance;  // thread-safe creation, destroyed at exit
    return instance;
}

void CObjectSnap::NotifyShutdown::InitEventMap() {
    EventRegister0<NotifyShutdown>::Create(*this, L"AppShuttingDown", this, &NotifyShutdown::OnAppShuttingDown);
}

void CObjectSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CObjectSnap::NotifyShutdown::OnAppShuttingDown");
}
