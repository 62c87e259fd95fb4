// The styles a typeface offers, one bit per weight and slant (18 bits), as
// fontconfig reports the faces of its family. Bits 0 to 3 are the styles the
// engine's characters carry: regular, italic, bold, bold italic.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kFontStyleCount = 18;
inline constexpr std::uint32_t kAllFontStyles = (1u << kFontStyleCount) - 1;

// The style bits of the typeface (a number of DocEngine/Typefaces.h); none
// for a typeface the machine does not have.
std::optional<std::uint32_t> HXTGetTypefaceStyles(int typeface);
// The style bits in bit order, each alone: of the typeface's styles, or of
// every style.
std::vector<std::uint32_t> HXTGetCurrentFontStylesNameArray(std::uint32_t styles);
std::vector<std::uint32_t> HXTGetAllStylesNameArray();
// The typeface's style nearest to the one asked for: the lowest of the
// asked bits it has, else its lowest style of the same slant, else its
// lowest style; 0 when it has none.
std::uint32_t HXTGetClosestAvailableStyle(int typeface, std::uint32_t style);
