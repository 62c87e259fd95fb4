// GUID texts of the program's own tables ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
// no braces) turned into GUID values.
#pragma once

#include <cstdint>
#include <string_view>

#include "Win32/Guid.h"

// Throws std::runtime_error "Wrong GUID string format" when the text is not
// 36 characters with "-" at 8, 13, 18 and 23, and "Invalid hexadecimal digit
// used" for any other character that is not a hexadecimal digit.
GUID ParseGuidText(std::string_view text);

// Folds `count` hexadecimal digits into `value` (each shifts it left by four
// bits); throws std::runtime_error for a character that is not a digit or a
// text shorter than `count`.
std::uint32_t ParseHexDigits(std::string_view text, std::size_t count, std::uint32_t value);

// A new random GUID in the resource text form (lower case, no braces).
QvoString MakeGuidText();
