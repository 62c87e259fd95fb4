// The style-pool property of stacked bitmap effects.
#pragma once

#include "Strings/QvoString.h"

namespace BitmapEffectNames {
inline const QvoString StackedBitmapEffects(L"StackedBitmapEffects");
}
