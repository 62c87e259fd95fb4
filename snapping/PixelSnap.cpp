#include "snapping/PixelSnap.h"

#include "Utilities/CallJournal.h"

PixelSnap::NotifyShutdown& PixelSnap::NotifyShutdown::Instance() {
    static NotifyShutdown instance;  // thread-safe creation, destroyed at exit
    return instance;
}

void PixelSnap::NotifyShutdown::InitEventMap() {
    EventRegister0<NotifyShutdown>::Create(*this, L"AppShuttingDown", this, &NotifyShutdown::OnAppShuttingDown);
}

void PixelSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("PixelSnap::NotifyShutdown::OnAppShuttingDown");
}
