// A text with one number filled in, for format texts that come from
// resources. The format is checked before use: it may hold one integer
// conversion (flags, width and the "l", "ll" or "I64" size allowed) and any
// number of "%%"; any other format is returned as it stands, unfilled.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

QvoString FormatWithValue(const QvoString& format, std::int64_t value);
