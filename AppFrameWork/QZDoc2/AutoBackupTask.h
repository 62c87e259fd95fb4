// Automatic backup of open documents: the application timer's tick, the
// forced run and the clean-up of recovery files at exit. The backup step
// itself (writing the native file) comes with the engine's writer.
#pragma once

class AutoBackupTask {
public:
    // The 60-second tick: checks the preference and the active document;
    // runs one backup step when both allow it.
    static void Tick();
    // Runs a backup step now; false when there was nothing to back up.
    static bool Run();
    // True when automatic backup is on and a document is active.
    static bool CanRunAutoBackup();
    // Deletes the automatic-backup files at exit.
    static void CleanUpRecoveryFiles();

    // The application preference "automatic backup on" (false without an application).
    static bool IsAutoBackupEnabled();
    // Number of backup steps run so far (for the status of the task).
    static int StepsRun() noexcept;
};
