// The style-pool property of stacked bitmap effects.
#pragma once

#include "Platform/QvoString.h"

namespace BitmapEffectNames {
inline const QvoString StackedBitmapEffects(L"StackedBitmapEffects");
}
