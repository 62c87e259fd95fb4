// GUID value type with the registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include <cstdint>
#include <compare>
#include <cstring>
#include <optional>
#include <string_view>

#include "Strings/QvoString.h"

struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    friend bool operator==(const GUID& a, const GUID& b) noexcept { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
    // Ordered by the 16 bytes as laid out in memory.
    friend bool operator<(const GUID& a, const GUID& b) noexcept { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
    bool IsNull() const noexcept { return *this == GUID{}; }
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
inline constexpr GUID GUID_NULL{};

// Parses with or without braces; case-insensitive hex digits.
std::optional<GUID> GuidFromString(std::wstring_view text);
// Upper-case, with braces.
QvoString GuidToString(const GUID& guid, bool braces = true);
// Lower-case without braces, the form resource identifiers use.
QvoString GuidToResourceText(const GUID& guid);
// A new random GUID (version 4).
GUID NewGuid();
