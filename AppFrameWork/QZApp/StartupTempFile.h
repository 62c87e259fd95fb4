// The temporary copy of a zipped drawing that a new document is opened from:
// "StartupDlgTempfile" + a number + ".tmp" in the user's private temporary
// folder. The file is created exclusively (a name already taken, or planted
// by someone else, is never opened) and only this user can reach it.
#pragma once

#include "Strings/QvoString.h"

// Creates the empty file and sets `path`; false when no folder or name could
// be had (after 100 tries).
bool CreateStartupTempFile(QvoString& path);
