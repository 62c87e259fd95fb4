// The record of one save: where to, from where, the dialog's option values
// and how the save was asked for.
#pragma once

#include <cstdint>
#include <map>

#include "Strings/QvoString.h"

struct StringPairWithList {
    QvoString targetPath;    // empty: the user must choose one
    QvoString previousPath;  // the document's path when the save began
    std::map<int, std::int32_t> options;
    bool saveAsCompleted = false;  // the user chose a path, format or version in the dialog
    bool saveAsRequested = false;  // the caller asked for the dialog
    bool saveCopy = false;         // the document keeps its own path and lock
    bool notClosing = true;        // false when the save was asked for while closing
};
