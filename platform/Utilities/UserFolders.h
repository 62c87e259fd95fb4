// The user's per-user folders (configuration, data, cache, runtime).
//
// The QZCORE_HOME environment variable, when set, moves all four below it
// (config/, data/, cache/, runtime/), so tests and side-by-side installations
// never touch the real home folder. Otherwise the XDG base folders are used,
// each with a "QZCore" subfolder.
#pragma once

#include "Strings/QvoString.h"

namespace SystemIO {

class UserFolders {
public:
    // Each call creates the folder when missing and returns its path (no
    // trailing separator); an empty text when it cannot be created.
    static QvoString Config();
    static QvoString Data();
    static QvoString Cache();
    // Mode 0700, owned by the user: lock files and sockets live here.
    // Below QZCORE_HOME, else in XDG_RUNTIME_DIR, else below the user's
    // cache folder; empty when the folder is a link or not the user's alone.
    static QvoString Runtime();
    // The QZCORE_HOME value, or empty when not set.
    static QvoString Home();
    // Creates the folder (and parents) when missing; true when it exists as
    // a folder owned by this user with mode 0700 afterwards.
    static bool EnsurePrivate(const QvoString& path);
};

}  // namespace SystemIO
