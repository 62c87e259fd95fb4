// Click marks that a preview control shows where the user clicked it.
#pragma once

#include <cstdint>
#include <random>
#include <set>

#include "Win32/Guid.h"

namespace Framework {

// The modifier a preview control reports with a click.
enum class Modifier : uint32_t { None = 0, Click = 256, ShiftClick = 16384 };

struct Marker {
    double x = 0, y = 0;  // fractions of the control's width and height, from the top left
    bool shown = false;
    bool placed = false;
    GUID id{};
    int kind = 0;
    int state = 0;
};

using MarkerIdSet = std::set<GUID>;

// A fresh random identifier (version 4).
inline GUID NewMarkerId() {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    GUID id;
    const uint64_t high = engine(), low = engine();
    id.Data1 = uint32_t(high >> 32);
    id.Data2 = uint16_t(high >> 16);
    id.Data3 = uint16_t((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i) id.Data4[i] = uint8_t(low >> (8 * i));
    id.Data4[0] = uint8_t((id.Data4[0] & 0x3F) | 0x80);
    return id;
}

}  // namespace Framework
