// The file-recovery records: one registry value per backup file (its full
// path as the value's name, the document's title as its data) under the
// product's per-user key "\FileRecovery".
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace FileRecovery {

// "HKEY_CURRENT_USER\<product key>\<version>\FileRecovery"; empty without a
// product registry key.
QvoString KeyPath();
// Writes (or replaces) the record; false when the key cannot be written.
bool WriteRecord(const QvoString& backupPath, const QvoString& title);
// The recorded paths in key order; none when the key is missing.
std::vector<QvoString> ListRecords();
// The document title recorded for the path; empty when none is.
QvoString RecordedTitle(const QvoString& backupPath);
// Deletes the record of that path; true when one was deleted.
bool RemoveRecord(const QvoString& backupPath);
// Deletes the whole key.
bool DeleteKey();

}  // namespace FileRecovery
