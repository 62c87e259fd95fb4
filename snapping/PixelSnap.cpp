#include "snapping/PixelSnap.h"

#include "Utilities/CallJournal.h"

void PixelSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("PixelSnap::NotifyShutdown::OnAppShuttingDown");
}
