/*
 * Defines the step-and-repeat preferences in one shared section: a copy count, then a mode, a
 * distance and a direction for each axis.
 */
#include "datasources/Preferences/StepRepeatPreferences.h"

namespace QZPrefs::StepRepeat {
namespace {
constexpr const wchar_t* kSection = L"StepRepeat";
// Code that reads a distance must test for this value before calculating with it, since adding
// even 1 overflows a 32-bit long.
constexpr long kNoDistance = 2147483647;
}  // namespace

CAppPrefObject<int> NumCopies(kSection, L"NumCopies", 2);
CAppPrefObject<TransactionStepRepeat::EMode> ModeX(kSection, L"ModeX", static_cast<TransactionStepRepeat::EMode>(1));
CAppPrefObject<long> DistanceX(kSection, L"DistanceX", kNoDistance);
CAppPrefObject<TransactionStepRepeat::EDirectionX> DirectionX(kSection, L"DirectionX",
                                                              static_cast<TransactionStepRepeat::EDirectionX>(1));
CAppPrefObject<TransactionStepRepeat::EMode> ModeY(kSection, L"ModeY", static_cast<TransactionStepRepeat::EMode>(1));
CAppPrefObject<long> DistanceY(kSection, L"DistanceY", kNoDistance);
// The vertical direction starts from 0, the horizontal one from 1.
CAppPrefObject<TransactionStepRepeat::EDirectionY> DirectionY(kSection, L"DirectionY",
                                                              static_cast<TransactionStepRepeat::EDirectionY>(0));
}  // namespace QZPrefs::StepRepeat
