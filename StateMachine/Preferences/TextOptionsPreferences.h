// Settings of the linked text frames' on-canvas display and of moving characters.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Text Options/LinkFrameShowCorners" and "Text Options/LinkFrameShowExtendedFrame".
extern CAppPrefObject<bool> LinkFrameShowCorners;
extern CAppPrefObject<bool> LinkFrameShowExtendedFrame;
// The program's own "Text/LiveMoveCharacterLimit": up to this many selected
// characters a letter drag shows their outlines at once; beyond, only once
// the pointer has rested "Text/MoveTimerDelay" milliseconds.
extern CAppPrefObject<int> LiveMoveCharacterLimit;
extern CAppPrefObject<int> MoveTimerDelay;
}  // namespace QZPrefs
