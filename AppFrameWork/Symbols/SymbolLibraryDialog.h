// The file request of symbol libraries ("*.hvq"): asks the user for the
// library file to import or export and hands back the chosen path; it reads
// and writes no library itself.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

// `path` gives the starting path and receives the chosen one. An export
// target is checked as a save target of the active document (when there is
// one), and the dialog comes back while the check refuses it. True when the
// user accepted a file; a cancel leaves `path` as it was.
bool ImportExportSymbolLibrary(HWND owner, bool import, QvoString& path);
