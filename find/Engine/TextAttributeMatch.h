// The text attributes a text group of the criteria seeks, in the terms of
// the engine's character attributes, and whether a character has them.
#pragma once

#include <cstdint>
#include <optional>

#include "DocEngine/DrawText.h"
#include "find/Criteria/FindInfoGroups.h"

struct TXT_Attributes {
    std::optional<QvoString> typeface;
    std::optional<std::uint32_t> styleBits;  // the styles a character may have
    std::optional<double> size;              // document units
};

// The style bits, one per weight and style of a typeface (the low 18 bits):
// the engine's characters are regular, italic, bold or bold italic.
enum TextStyleBit : std::uint32_t { StyleRegular = 1u << 0, StyleItalic = 1u << 1, StyleBold = 1u << 2, StyleBoldItalic = 1u << 3 };
std::uint32_t StyleBitOf(const CharAttributes& attributes);

TXT_Attributes FRWCToTXT_Attributes(const FindCriteria::TextCriteria& criteria);
// `sizeDelta` (document units) is added to the sought size.
bool HasAttributes(const CharAttributes& attributes, const TXT_Attributes& sought, double sizeDelta = 0);
// Some character of the text has them; failing that, with the size one unit
// less or more (sizes that came through a rounding).
bool TextHasAttributes(const TextContent& text, const TXT_Attributes& sought);
