// The folder that holds automatic-backup files, and the names in it.
#pragma once

#include "Strings/QvoString.h"
#include "Preferences/PrefObject.h"

namespace QZPrefs {
// The backup folder chosen in the options (empty: the per-user default).
extern CAppPrefObject<QvoString> AutoBackupFolder;
// Cleared when the backup falls back to the per-user folder.
extern CAppPrefObject<int> AutoBackupFolderSwitch;
}  // namespace QZPrefs

namespace Backup {

// The per-user folder (mode 0700) used when the chosen one is missing;
// empty when it cannot be made.
QvoString PrivateBackupFolder();
// The folder backups go to now: the chosen folder when it exists, else the
// private folder (the preference then switches to it). Empty when neither.
QvoString ResolveBackupFolder();
// True for a backup file that may be deleted: a regular file directly in
// the chosen backup folder or in the private one.
bool IsDeletableBackupFile(const QvoString& path);
// The backup file name for a title and a number: the prefix, the title
// without its extension (with "_n" from 2 on) and the native extension, in
// upper case.
QvoString BackupFileName(const QvoString& title, int number);
// A free path in the folder for the title, probed by creating it
// exclusively; empty when none can be created.
QvoString FindFreeBackupPath(const QvoString& folder, const QvoString& title);

}  // namespace Backup
