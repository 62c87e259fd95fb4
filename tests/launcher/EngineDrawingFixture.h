// The engine's showcase drawing for the launcher's tests: one object of every
// kind on two pages of different sizes, with a probe cluster whose colours
// and blanks tell whether the drawing came out as drawn. Places are screen
// pixels at 100 % from page 1's top-left corner (x right, y down).
#pragma once

#include <cstdint>
#include <string>

namespace EngineDrawing {

// Markers: squares of colours used nowhere else, so an image's mapping can
// be read off their centres.
struct Marker {
    double x, y;  // centre
    std::uint32_t rgb;
};
inline constexpr double kMarkerSize = 12;
inline constexpr Marker kMarkerA{386, 276, 0x00FFFF};
inline constexpr Marker kMarkerB{576, 416, 0xFFFF00};

// The rotated group's centre, where a click picks it.
inline constexpr double kGroupX = 150, kGroupY = 520;

// Writes the drawing; false when it cannot be written.
bool Write(const std::string& path);

}  // namespace EngineDrawing
