// The desktop as the headless windows layer has it: the screen (the main
// frame's size), its work area (without the task bar), window properties and
// the message beep.
#pragma once

#include "Win32/Types.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXSIZEFRAME = 32;
inline constexpr int SM_CYSIZEFRAME = 33;
inline constexpr UINT SPI_GETWORKAREA = 48;
using HANDLE = void*;

inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(intptr_t{-1});

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
// The task bar along the bottom of the screen.
inline constexpr int kTaskBarHeight = 40;

int GetSystemMetrics(int index);
// SPI_GETWORKAREA fills the RECT the parameter points at.
BOOL SystemParametersInfoW(UINT action, UINT uiParam, void* parameter, UINT winIni);

// Named values attached to a window.
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE value);
HANDLE GetPropW(HWND hwnd, LPCWSTR name);
HANDLE RemovePropW(HWND hwnd, LPCWSTR name);

// Journals "MessageBeep" (there is no speaker to sound).
BOOL MessageBeep(UINT type);
