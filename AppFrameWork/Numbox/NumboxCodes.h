// Numbers of the numeric box: notification codes, timers, commands, flags.
#pragma once

#include "Win32/Types.h"

inline constexpr const wchar_t* kNumboxClassName = L"PXA60_Numbox";
inline constexpr int kNumboxEditId = 1;
// GetIncrement's "in base units".
inline constexpr unsigned kNumboxBaseUnit = 0xFFFFFFFF;

// WM_COMMAND codes (high word) sent to the parent.
inline constexpr WORD NBXN_COMMITTED = 15;   // Enter, focus lost after a change, end of a spin
inline constexpr WORD NBXN_STEPPED = 16;     // one spin step (not while dragging the grip)
inline constexpr WORD NBXN_SPINENDED = 17;   // after NBXN_COMMITTED
inline constexpr WORD NBXN_UNITCHANGED = 18; // through the unit menu
inline constexpr WORD NBXN_TYPED = 19;       // a character, Insert or Delete
inline constexpr WORD NBXN_LOSTFOCUS = 20;   // the edit lost the focus to another window

inline constexpr UINT_PTR kNumboxDelayTimer = 1013;   // 500 ms before repeating
inline constexpr UINT_PTR kNumboxRepeatTimer = 1014;  // 100 ms between repeats
inline constexpr UINT kNumboxDelayMs = 500;
inline constexpr UINT kNumboxRepeatMs = 100;
// Repeating this long makes each step ten increments.
inline constexpr unsigned kNumboxFastAfterMs = 3000;

// Menu commands.
inline constexpr unsigned kNumboxDefaultUnitCommand = 50;
inline constexpr unsigned kNumboxHelpCommand = 43082;
inline constexpr unsigned kNumboxPropertiesCommand = 43083;

// Flags.
inline constexpr unsigned NBX_LONGUNITNAME = 0x2;      // the unit label shows the long name
inline constexpr unsigned NBX_NOARROWKEYS = 0x4;
inline constexpr unsigned NBX_NOAUTOHSCROLL = 0x8;
inline constexpr unsigned NBX_NOUNITMENU = 0x10;
inline constexpr unsigned NBX_CONVERSIONPARAMETER = 0x20;  // the validator's parameter
inline constexpr unsigned NBX_SCALED = 0x40;
inline constexpr unsigned NBX_AUTOINCREMENT1 = 0x100;
inline constexpr unsigned NBX_AUTOINCREMENT2 = 0x200;
inline constexpr unsigned NBX_RANGEWARNING = 0x800;
inline constexpr unsigned NBX_NOVALIDATE = 0x1000;
inline constexpr unsigned NBX_DEFAULTUNITITEM = 0x2000;
inline constexpr unsigned NBX_NOCONTEXTMENU = 0x4000;
inline constexpr unsigned NBX_KEEPZEROS = 0x8000;
inline constexpr unsigned NBX_PIXELSONEDECIMAL = 0x10000;  // in the properties dialog

// The window skin's message that the pointer left the control.
inline constexpr UINT kNumboxHoverLeave = 0xB404;

// Edit messages and notifications the numeric box's edit understands.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
// Dialog messages.
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;
inline constexpr UINT DM_GETDEFID = 0x0400;
inline constexpr WORD DC_HASDEFID = 0x534B;
