// Colours handed to the text edited on screen, as the colour docker sends
// them to the active state instead of changing the whole object.
#pragma once

#include <cstdint>

struct Fill;
class TextEditSession;

namespace TextColourMessages {
// lParam points at the Fill (kFill) or the Outline (the others) carried.
inline constexpr std::uint32_t kFill = 16395, kOutlineColor = 16394, kOutline = 16401;
}  // namespace TextColourMessages

// A uniform fill colours the selected characters, as one step; false when
// nothing is selected, the fill is not uniform or nothing changed.
bool ApplyFillToSelectedCharacters(TextEditSession& session, const Fill& fill);
