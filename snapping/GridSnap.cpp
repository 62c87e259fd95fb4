#include "snapping/GridSnap.h"

#include "Utilities/CallJournal.h"

using GridShutdown = CGridSnap::CGridSnapFeedBack::NotifyShutdown;

GridShutdown& GridShutdown::Instance() {
    static GridShutdown instance;  // thread-safe creation, destroyed at exit
    return instance;
}

void GridShutdown::InitEventMap() {
    EventRegister0<GridShutdown>::Create(*this, L"AppShuttingDown", this, &GridShutdown::OnAppShuttingDown);
}

void GridShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CGridSnap::CGridSnapFeedBack::NotifyShutdown::OnAppShuttingDown");
}
