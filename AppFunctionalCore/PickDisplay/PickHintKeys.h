// The resource keys of the status hints over the selection's handles.
#pragma once

#include <array>

namespace PickDisplay {

using KeySet = std::array<const wchar_t*, 12>;

// e0..e11: for selections of other kinds, and for selections of tree node type 4 only.
const KeySet& EdgeKeys(bool allOfTreeType4);
// f0..f2: the guideline and symmetry-line keys.
const std::array<const wchar_t*, 3>& FixedKeys();
// t0..t11 of text frames; the right-to-left copy differs in t11.
const KeySet& TextFrameKeys(bool rightToLeft);
// The third mode's list, left to right or right to left (three places).
const std::array<const wchar_t*, 3>& ThirdModeKeys(bool rightToLeft);

// Status texts of the pick tool.
inline constexpr const wchar_t* kRotateStatusKey = L"45851f42-7239-4750-809b-09efb470ab8a";
inline constexpr const wchar_t* kNothingSelectedStatusKey = L"0264b0ec-7387-4458-85d7-c1ebc43faa1c";

}  // namespace PickDisplay
