#include "snapping/ObjectSnap.h"

#include "Utilities/CallJournal.h"

void CObjectSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CObjectSnap::NotifyShutdown::OnAppShuttingDown");
}
