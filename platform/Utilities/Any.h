// A value of any copyable type, as carried by event hooks and property tables.
#pragma once

#include <any>

namespace QvoUtils {
using Any = std::any;
using std::any_cast;
}  // namespace QvoUtils
