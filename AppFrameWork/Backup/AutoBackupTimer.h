// Drives the application's one-minute timer (which runs the automatic
// backup) from the framework clock, so that time passing in the main loop,
// or the console's "tick", runs it.
#pragma once

namespace Backup {

// Starts the framework timer once; later calls do nothing while it runs.
void StartAutoBackupTimer();
void StopAutoBackupTimer();
bool IsAutoBackupTimerRunning();

}  // namespace Backup
