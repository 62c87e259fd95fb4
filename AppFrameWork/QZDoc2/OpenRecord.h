// What an open of a native file carries from its start to the end of the load.
#pragma once

#include <optional>

#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "Strings/QvoString.h"

struct OpenRecord {
    QvoString path;
    int userControl = 0;      // 0 when the caller asked for no user control
    int registerWithOle = 0;
    int lockFile = 0;
    int readFlags = 0;        // passed to the native reader
    std::optional<ColorConversionOptions> colorOptions;
};
