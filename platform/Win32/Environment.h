// The process's command line, the keyboard state and the temporary folder.
#pragma once

#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

// The program and its arguments, each quoted when it holds a blank or quote;
// the text stays valid until the next call.
LPCWSTR GetCommandLineW();
// The temporary folder with a trailing separator; its length, or 0 when the
// buffer is too small (the length needed is then returned plus one).
DWORD GetTempPathW(DWORD size, LPWSTR buffer);

// The system's ANSI code page. Linux has none; 1252 is the one this
// program's older files and imports were written in.
UINT GetACP();

inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_F2 = 0x71;
inline constexpr int VK_F8 = 0x77;

// High bit set (negative) while the key is down.
short GetKeyState(int virtualKey);
short GetAsyncKeyState(int virtualKey);

namespace QvoWin32 {

// The arguments as the program received them (argv), read from
// /proc/self/cmdline unless overridden.
std::vector<QvoString> GetCommandLineArguments();
// Replaces the command line for the rest of the process (tests, and hosts
// that start the core with arguments of their own); an empty list restores
// the real one.
void SetCommandLineArguments(const std::vector<QvoString>& arguments);

// Keys held down, as the keyboard context reports them (tests).
void SetKeyDown(int virtualKey, bool down);
void ReleaseAllKeys();

}  // namespace QvoWin32
