// Attribute values of the native file as text and back: numbers, lists,
// matrices, flags, colours and curve paths (docs/NativeFileFormat.md).
// Parsers are strict: the whole text must be one value of the form, else
// they fail and say why.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DocEngine/DrawTypes.h"

namespace NativeValues {

// Numbers in their shortest round-trip form.
void AppendNumber(std::string& text, double value);
std::string Number(double value);
bool ParseNumber(std::string_view text, double& value);  // finite only
bool ParseInteger(std::string_view text, long long low, long long high, long long& value);

// Space-separated numbers.
std::string Numbers(const double* values, size_t count);
bool ParseNumbers(std::string_view text, std::vector<double>& values);
std::string Integers(const std::vector<std::uint32_t>& values);
bool ParseIntegers(std::string_view text, long long low, long long high, std::vector<std::uint32_t>& values);

// "d11 d12 tx d21 d22 ty": exactly six numbers.
std::string Matrix(const MATRIX& m);
bool ParseMatrix(std::string_view text, MATRIX& m);

// Known node flags as words; false for an unknown word.
std::string Flags(unsigned flags);
bool ParseFlags(std::string_view text, unsigned& flags);

// "#rrggbb".
std::string Rgb(std::uint32_t rgb);
bool ParseRgb(std::string_view text, std::uint32_t& rgb);

// "<model> <component>... [<name>]": the model's word, its components and,
// after one more space, the colour's name. Null, or why the text is refused.
std::string Color(const CLR_COLORSPEC& color);
const char* ParseColor(std::string_view text, CLR_COLORSPEC& color);

// "M x y L x y K x y K x y C x y Z ...": a letter per node kind with an
// optional continuity mark, its point, and Z after the last node of a
// closed subpath. Null, or why the text is refused (the node order checked).
std::string Path(const CurvePath& path);
const char* ParsePath(std::string_view text, CurvePath& path);
// Why a node sequence breaks the curve rules; null when it keeps them.
const char* CheckPath(const std::vector<CurveNode>& nodes);

// "<major>.<minor>", both whole numbers.
bool ParseVersion(std::string_view text, int& major, int& minor);

// Pixels 0xRRGGBBAA as eight lowercase hex digits each.
std::string Pixels(const std::vector<std::uint32_t>& pixels);
bool ParsePixels(std::string_view text, size_t count, std::vector<std::uint32_t>& pixels);

}  // namespace NativeValues
