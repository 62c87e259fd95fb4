#include "WindowSkin/WindowSchemes.h"

namespace WindowPainter {

namespace {
constexpr uint32_t kDefaultGrey = 0xFFE8E8E8;

// The entries the skin's users name; the rest are the default grey.
struct Entry {
    int entry;
    uint32_t argb;
};
constexpr Entry kSystemColours[] = {
    {11, 0xFF808080},  // edge lines
    {15, 0xFFFFFFFF},  // light lines
    {25, 0xFF202020},  // names on tiles
    {26, 0xFFF4F4F4},  // name strips of tiles
    {27, 0xFFFFFFFF},  // bands and fields
    {28, 0xFF000000},  // ink
    {29, 0xFFE8E8E8},  // panel backgrounds
};
}  // namespace

ColourScheme::ColourScheme() {
    for (uint32_t& c : m_colours) c = kDefaultGrey;
    for (const Entry& e : kSystemColours) m_colours[e.entry] = e.argb;
}

uint32_t ColourScheme::GetColour(int entry) const {
    return entry >= 0 && entry < kEntries ? m_colours[entry] : kDefaultGrey;
}

void ColourScheme::SetColour(int entry, uint32_t argb) {
    if (entry >= 0 && entry < kEntries) m_colours[entry] = argb;
}

void ColourScheme::Reload() {
    const int generation = m_generation;
    *this = ColourScheme();
    m_generation = generation + 1;
}

ColourScheme& Schemes() {
    static ColourScheme scheme;
    return scheme;
}

}  // namespace WindowPainter
