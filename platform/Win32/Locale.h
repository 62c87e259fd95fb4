// The user's locale settings. Linux gives the program no Windows locale, so
// the answers are fixed (those of an English locale): texts the program
// composes from them read the same on every machine.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

using LCID = DWORD;
using LCTYPE = DWORD;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;
inline constexpr LCTYPE LOCALE_SLIST = 12;
inline constexpr LCTYPE LOCALE_SDECIMAL = 14;
inline constexpr LCTYPE LOCALE_STHOUSAND = 15;

// Copies the setting with its terminating null into `buffer` and returns the
// characters written (null included). With size 0 it returns the size needed
// and writes nothing; 0 when the buffer is too small or the setting unknown.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR buffer, int size);

namespace QvoWin32 {

// Replaces one setting's answer for the rest of the process (tests); an empty
// text restores the fixed one.
void SetLocaleInfoOverride(LCTYPE type, const QvoString& value);

}  // namespace QvoWin32
