#include "snapping/GridSnap.h"

#include "Utilities/CallJournal.h"

using GridShutdown = CGridSnap::CGridSnapFeedBack::NotifyShutdown;

void GridShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CGridSnap::CGridSnapFeedBack::NotifyShutdown::OnAppShuttingDown");
}
