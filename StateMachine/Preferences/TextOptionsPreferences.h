// Settings of the linked text frames' on-canvas display.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Text Options/LinkFrameShowCorners" and "Text Options/LinkFrameShowExtendedFrame".
extern CAppPrefObject<bool> LinkFrameShowCorners;
extern CAppPrefObject<bool> LinkFrameShowExtendedFrame;
}  // namespace QZPrefs
