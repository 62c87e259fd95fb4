// The bitmap colour mask's slots and their files: an INI file whose section
// "BITMAPCOLORMASK" holds "Mode", and for each slot i "Color<i>" (five
// numbers: 1 and C, M, Y, K for a CMYK colour, 0 and R, G, B and 0 otherwise,
// all 0-255) and "Params<i>" (checked, tolerance on the 0-256 scale).
// Files come from anywhere: the reader is bounded and takes a file whole or
// not at all.
#pragma once

#include <array>
#include <cstddef>

#include "Colour/ColorContext.h"
#include "Colour/ColorSpec.h"

inline constexpr int kMaskSlotCount = 10;
// Larger files are no mask files.
inline constexpr size_t kMaxMaskFileBytes = 64 * 1024;

struct MaskSlot {
    CLR_COLORSPEC colour = MakeRgbColorSpec(0u);
    bool hasColour = true;  // a slot without a swatch writes no colour
    bool checked = false;
    int tolerance = 0;  // percent, 0 to 100
    friend bool operator==(const MaskSlot&, const MaskSlot&) = default;
};

struct MaskSlots {
    bool showColors = true;
    std::array<MaskSlot, kMaskSlotCount> slots{};
    friend bool operator==(const MaskSlots&, const MaskSlots&) = default;
};

// Percent to the mask's 0-256 scale and back, rounding half away from zero.
int MaskToleranceFromPercent(double percent);
int MaskTolerancePercent(int value);

// Colours other than CMYK are written as RGB converted in the context (the
// plain formulas without one). False with the reason when the file cannot
// be written (a damaged INI file is left alone).
bool SaveMaskFile(const MaskSlots& slots, const ColorContext* context, const QvoString& path, QvoString* error);
// Fills `slots` from the file; false with the reason, `slots` untouched,
// when the file is too large, damaged, or holds a colour out of range. A
// slot whose keys are missing or unreadable reads as unchecked black at
// tolerance 4 %.
bool LoadMaskFile(const QvoString& path, MaskSlots& slots, QvoString* error);
