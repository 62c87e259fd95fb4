// The lens kinds the lens docker lists (0 to 12; 13 marks the view-point
// box and is never a lens): each kind's caption key, the box that shows
// its settings, where its rate lives and the rate's range.
#pragma once

#include <cstdint>

namespace LensKinds {

inline constexpr std::uint32_t kCount = 13;      // kinds 0 to 12
inline constexpr std::uint32_t kViewpoint = 13;  // the view-point box

// The rate slots of the docker's rate table, in percent as shown.
enum RateSlot : int { kNoRate = -1, kRate1, kRate6, kRate2, kRate3, kRate10, kRate5, kMagnify, kFixedMagnify };

struct KindInfo {
    const wchar_t* captionKey;
    const wchar_t* box;  // the "Show...Box" property true while the kind is shown
    RateSlot slot;
    double rateMin, rateMax;
};

// Kinds 0 to 13; null for any other.
const KindInfo* Find(std::uint32_t kind);
// The rate prefix and suffix caption keys of a kind (empty when it shows none;
// the magnify suffix is the text "x" itself).
const wchar_t* PrefixKey(std::uint32_t kind);
const wchar_t* SuffixKey(std::uint32_t kind);
// The tint mode of the kind's lens (the palette type choosing among the colour
// maps: 1 forward, 2 reverse, anything else direct); 255 for kinds that are no
// tint. The docker's preview reads an unknown palette type as reverse.
int TintMode(std::uint32_t kind, int paletteType, bool forPreview = false);

}  // namespace LensKinds
