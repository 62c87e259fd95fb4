// The window skin's colour scheme: a table of colours by entry number, each
// 0xAARRGGBB (alpha byte first). A change of the system's colours reloads it.
#pragma once

#include <cstdint>

#include "Win32/GdiTypes.h"

namespace WindowPainter {

class ColourScheme {
public:
    static constexpr int kEntries = 64;
    ColourScheme();
    // Opaque grey for an entry outside the table.
    uint32_t GetColour(int entry) const;
    void SetColour(int entry, uint32_t argb);
    // Back to the system's colours; counts the reloads.
    void Reload();
    int Generation() const { return m_generation; }

private:
    uint32_t m_colours[kEntries];
    int m_generation = 0;
};

// The scheme in use.
ColourScheme& Schemes();

// The device colour of a scheme colour (its red, green and blue bytes).
constexpr COLORREF ToColorRef(uint32_t argb) {
    return RGB(BYTE((argb >> 16) & 0xFF), BYTE((argb >> 8) & 0xFF), BYTE(argb & 0xFF));
}

}  // namespace WindowPainter
