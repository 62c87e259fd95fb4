// Names shared by the find wizard's criteria pages.
#pragma once

#include "Strings/QvoString.h"

namespace FindWizardConstants {
// The two choices of the corner-value criteria.
inline const QvoString AllCornersValuesAre(L"AllCornersValuesAre");
inline const QvoString OneCornerValueIs(L"OneCornerValueIs");
// The pitch criteria.
inline const QvoString PitchType(L"PitchType");
inline const QvoString PerInchType(L"PerInchType");
}  // namespace FindWizardConstants
