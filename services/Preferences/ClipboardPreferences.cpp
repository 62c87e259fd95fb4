/*
 * Defines the two clipboard settings under "Warnings", the first starting false, the second true.
 */
#include "services/Preferences/ClipboardPreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> ShowLeaveDataOnClipboardDialog(L"Warnings", L"ShowLeaveDataOnClipboardDialog", false);
CAppPrefObject<bool> LeaveDataOnClipboardByDefault(L"Warnings", L"LeaveDataOnClipboardByDefault", true);
}  // namespace QZPrefs
