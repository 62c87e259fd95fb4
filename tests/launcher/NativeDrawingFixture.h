// Writes native drawings for the launcher's tests, apart from the drawing
// layer's headers (they clash with the document engine's).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A new drawing with one filled rectangle saved by the engine as a native
// file; false when the file cannot be written. The box's top-left corner lies
// `right` and `down` from the page's top-left corner, its size follows, all
// in screen pixels at 100 %.
bool WriteNativeDrawingWithBox(const std::string& path, double right, double down, double width, double height,
                               std::uint32_t rgb);

// A drawing of as many pages as colours, each page with one filled box in its
// colour (from 84 to 384 pixels right of the page's top-left corner and 84 to
// 284 down); false when the file cannot be written.
bool WriteNativeDrawingWithPages(const std::string& path, const std::vector<std::uint32_t>& colours);

// Two pages: page 1 with "Layer 1" holding "Box" (a rectangle) and an
// ellipse, and "Notes" holding a text; page 2 with a star.
bool WriteObjectManagerDrawing(const std::string& path);

// The objects of a native drawing, and how many of them are locked; false
// when the file cannot be read.
bool CountNativeDrawingObjects(const std::string& path, int& objects, int& locked);

// The characters of each text object of a native drawing, in tree order
// (UTF-8); empty when the file cannot be read.
std::vector<std::string> NativeDrawingTexts(const std::string& path);

// The corners of each rectangle of a native drawing, in tree order, as
// (left, bottom, right, top) in internal units after its matrix; empty when
// the file cannot be read.
std::vector<std::array<double, 4>> NativeDrawingRectangles(const std::string& path);
