// Identifiers of the application's interactive states. Most share one
// family of GUIDs that differ only in their first field.
#pragma once

#include <cstdint>

#include "Win32/Guid.h"

constexpr GUID CoreStateId(uint32_t data1) {
    return GUID{data1, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};
}
