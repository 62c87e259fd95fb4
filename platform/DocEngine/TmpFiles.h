// The engine's temporary files: made with a unique name in the user's
// private temporary folder, readable and writable by this user only.
#pragma once

#include "Strings/QvoString.h"

// Creates an empty temporary file (name "qz" + unique part + extension)
// and returns its path; empty on failure.
QvoString TMPCreateTmpFile(const QvoString& extension = QvoString());
// A new unique temporary file name; the file is created (empty) so the name
// stays reserved. Empty on failure.
QvoString TMPGetTmpFileName(const QvoString& extension = QvoString());
bool TMPDeleteTmpFile(const QvoString& path);
// The text shown when no temporary file can be made.
QvoString TMPGetErrorText();
