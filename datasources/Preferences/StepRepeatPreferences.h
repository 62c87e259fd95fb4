// The step-and-repeat settings, read and written by its data source.
#pragma once

#include "Preferences/PrefObject.h"
#include "datasources/Preferences/StepRepeatModes.h"

namespace QZPrefs::StepRepeat {
extern CAppPrefObject<int> NumCopies;
extern CAppPrefObject<TransactionStepRepeat::EMode> ModeX;
// The largest 32-bit value, not a distance: no distance chosen yet.
extern CAppPrefObject<long> DistanceX;
extern CAppPrefObject<TransactionStepRepeat::EDirectionX> DirectionX;
extern CAppPrefObject<TransactionStepRepeat::EMode> ModeY;
extern CAppPrefObject<long> DistanceY;
extern CAppPrefObject<TransactionStepRepeat::EDirectionY> DirectionY;
}  // namespace QZPrefs::StepRepeat
