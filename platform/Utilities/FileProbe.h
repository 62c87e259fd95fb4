// Probing whether a file can be created at a path.
#pragma once

#include "Strings/QvoString.h"

namespace SystemIO {

// Creates the file exclusively (it must not exist; a symbolic link is never
// followed) with mode 0600, then removes it; true when it could be created.
bool ProbeCreateFile(const QvoString& path);
// True for a regular file (not a link) whose folder, resolved, is `folder`
// resolved.
bool IsRegularFileDirectlyIn(const QvoString& path, const QvoString& folder);

}  // namespace SystemIO
