// Private clipboard formats: a name registered once per process gets a
// number from 0xC000 up; the same name (in any letter case) gets the same one.
#pragma once

#include "Win32/Types.h"

// 0 for a null or empty name, or when the format numbers are used up.
UINT RegisterClipboardFormatW(const wchar_t* formatName);
// The name of a registered format; false for an unknown number.
bool GetClipboardFormatNameW(UINT format, wchar_t* buffer, int bufferLength);
