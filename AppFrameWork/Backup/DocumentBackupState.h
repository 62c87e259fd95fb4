// What the automatic backup keeps per document.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

struct DocumentBackupState {
    bool excluded = false;             // never backed up
    bool changedSinceBackup = false;   // due for the next backup
    bool keepBackup = false;           // the file outlives a normal close
    std::int64_t lastBackupTime = 0;   // local time, 100-nanosecond units
    QvoString backupPath;              // empty until the first backup

    // Due for backup: when already due nothing changes, else the clock of
    // the interval starts now.
    void MarkChangedSinceBackup(std::int64_t now) {
        if (changedSinceBackup) return;
        lastBackupTime = now;
        changedSinceBackup = true;
    }
    void StampBackup(std::int64_t now) {
        lastBackupTime = now;
        changedSinceBackup = false;
    }
};

// Local time now as a file-time count (100-nanosecond units).
std::int64_t LocalFileTimeNow100ns();
