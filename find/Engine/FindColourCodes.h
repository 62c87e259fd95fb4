// Colour codes: the colour model and the palette a colour criterion of the
// colour-model and palette checks stands for. 0 in either half means any.
// Colours carry no palette of their own here: a process colour counts as
// the uniform palette's, a named (spot or palette) colour as any named
// palette's.
#pragma once

#include <compare>
#include <vector>

#include "Colour/ColorSpec.h"

class CFindInfo;

struct ColourCode {
    int model = 0;
    int palette = 0;
    friend auto operator<=>(const ColourCode&, const ColourCode&) = default;
};

namespace FindMatcher {

inline constexpr int kProcessPalette = 5;  // a colour from no named palette
inline constexpr int kNamedPalette = 8;    // a spot or palette colour

int ColourPaletteType(const CLR_COLORSPEC& colour);
bool ColourMatchesCode(int model, int palette, const CLR_COLORSPEC& colour);
// The codes of one model check (0 "CMY" to 8 "RegColor") and of one palette
// check (entries of the fill or the outline palette flags).
std::vector<ColourCode> ModelCheckCodes(int entry);
std::vector<ColourCode> PaletteCheckCodes(int entry, bool outline);
// The codes the fill criteria seek, sorted and without repeats.
std::vector<ColourCode> BuildFillColourCodes(const CFindInfo& record, bool replaceMode);
// Whether the outline colour meets the outline's model or palette criteria.
bool MatchOutlineColourCodes(const CFindInfo& record, const CLR_COLORSPEC& colour);

}  // namespace FindMatcher
