#include "StateMachine/Preferences/TextOptionsPreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> LinkFrameShowCorners(L"Text Options", L"LinkFrameShowCorners", false);
CAppPrefObject<bool> LinkFrameShowExtendedFrame(L"Text Options", L"LinkFrameShowExtendedFrame", true);
}  // namespace QZPrefs
