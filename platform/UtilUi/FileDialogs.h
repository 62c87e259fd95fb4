// The common file dialogs of the utilities' user-interface library: an
// options record filled by the caller, and the open and save dialogs that
// answer whether the user accepted a file.
#pragma once

#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

struct QvoFileDlgParams {
    unsigned options = 0;  // the library's option bits, passed unchanged
    QvoString title;
    QvoString initialFolder;
    QvoString fileName;    // proposed name
    QvoString customFilter;
    QvoString filter;      // "Description|*.ext||"
    QvoString defaultExtension;
    unsigned filterIndex = 0;
    std::vector<QvoString> chosenPaths;  // filled by the dialog
    HWND owner = nullptr;
};

// True when the user accepted; the chosen path is then chosenPaths[0]. The
// headless framework answers from the console's queue ("answer file <path>").
bool QvoGetOpenFileName(QvoFileDlgParams& params);
bool QvoGetSaveFileName(QvoFileDlgParams& params);
