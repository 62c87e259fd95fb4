// GUID texts as the utilities library writes them.
#pragma once

#include "Win32/Guid.h"

namespace QvoUtils {
struct Guid {
    // Upper-case hexadecimal with braces: "{C9E536AD-B832-16A4-4604-DBD948A977F3}".
    static QvoString ToString(const GUID& guid) { return GuidToString(guid, true); }
};
}  // namespace QvoUtils
