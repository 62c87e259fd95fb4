// The private clipboard format of on-canvas text editing, registered when
// the library is loaded.
#pragma once

#include "Win32/Types.h"

inline constexpr const wchar_t* kInternalTextFormatName = L"Tessaline Internal Text";

// The format number (0 if the registration failed).
UINT InternalTextClipboardFormat();
