// The styles a typeface has, as the low 18 style bits of the criteria
// records: the engine's characters are regular (bit 0), italic (bit 1),
// bold (bit 2) or bold italic (bit 3), so a typeface has some of those four.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

inline constexpr std::uint32_t kTypefaceStyleMask = 0x3FFFFu;

// The typeface's style bits; none for a negative number or a typeface
// fontconfig does not know.
std::optional<std::uint32_t> HXTGetTypefaceStyles(int typeface);
// The style of the typeface nearest the given bits: one of them it has,
// else the one with the same slant, else its first; 0 without styles.
std::uint32_t HXTGetClosestAvailableStyle(int typeface, std::uint32_t style);

// A font: a typeface number and one style bit.
class IHXTFONT {
public:
    static std::shared_ptr<IHXTFONT> Create(int typeface, std::uint32_t style);
    // The typeface the font stands for (the given one is the caller's
    // current typeface, which a font of its own typeface does not need).
    int GetTypeface(int current = -1) const { return m_typeface >= 0 ? m_typeface : current; }
    std::uint32_t GetStyle() const { return m_style; }

private:
    IHXTFONT(int typeface, std::uint32_t style) : m_typeface(typeface), m_style(style) {}
    int m_typeface;
    std::uint32_t m_style;
};
