// A font of the font list: a typeface number and one style bit (the styles
// themselves come from TextEngine/FontStyles.h).
#pragma once

#include <cstdint>
#include <memory>

#include "TextEngine/FontStyles.h"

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
