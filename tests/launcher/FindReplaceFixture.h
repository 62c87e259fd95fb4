// The drawing the find-and-replace example runs on, written and read apart
// from the drawing layer's headers (they clash with the document engine's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Page 1: three rectangles filled RGB 255, 0, 0 (one in a group), a blue
// one, an unfilled ellipse outlined red, two texts with "fox"; page 2: a red
// rectangle. False when the file cannot be written.
bool WriteFindReplaceDrawing(const std::string& path);

// The uniform fill colour of each rectangle of a native drawing, page by
// page in tree order, as 0xRRGGBB (CMYK through the plain formulas); the
// ellipse outline's colour last. Empty when the file cannot be read.
std::vector<std::uint32_t> FindReplaceDrawingColours(const std::string& path);
