// Settings of the clipboard at exit.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Warnings/ShowLeaveDataOnClipboardDialog" and "Warnings/LeaveDataOnClipboardByDefault".
extern CAppPrefObject<bool> ShowLeaveDataOnClipboardDialog;
extern CAppPrefObject<bool> LeaveDataOnClipboardByDefault;
}  // namespace QZPrefs
