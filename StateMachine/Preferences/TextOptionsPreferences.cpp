/*
 * Defines the text preferences as namespace-scope objects, each built with its section, its name
 * and the default value it starts from.
 */
#include "StateMachine/Preferences/TextOptionsPreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> LinkFrameShowCorners(L"Text Options", L"LinkFrameShowCorners", false);
CAppPrefObject<bool> LinkFrameShowExtendedFrame(L"Text Options", L"LinkFrameShowExtendedFrame", true);
CAppPrefObject<int> LiveMoveCharacterLimit(L"Text", L"LiveMoveCharacterLimit", 100);
CAppPrefObject<int> MoveTimerDelay(L"Text", L"MoveTimerDelay", 250);
}  // namespace QZPrefs
