// Whether the sibling bitmap editor is installed as a local server, read
// from the registry's class entries of its file extension.
#pragma once

#include "Strings/QvoString.h"

// Computed at the first call and kept for the process.
bool IsPaintImageServerAvailable();
// "BRM" when the editor is available, else empty; set by the first call of
// IsPaintImageServerAvailable.
const QvoString& GetPaintImageFormatName();

// The registry check itself, uncached: .BRM → ProgID → CLSID →
// LocalServer32; a quoted path is read without its quotes, a relative path
// counts as installed, an absolute one when the file exists.
bool ProbePaintImageServer();
