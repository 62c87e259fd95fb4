// Writes native drawings for the launcher's tests, apart from the drawing
// layer's headers (they clash with the document engine's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A new drawing with one filled rectangle (its top-left corner and size in
// screen pixels at 100 %, y growing upwards) saved by the engine as a native
// file; false when the file cannot be written.
bool WriteNativeDrawingWithBox(const std::string& path, double left, double top, double width, double height,
                               std::uint32_t rgb);

// A drawing of as many pages as colours, each page with one filled box in its
// colour; false when the file cannot be written.
bool WriteNativeDrawingWithPages(const std::string& path, const std::vector<std::uint32_t>& colours);
