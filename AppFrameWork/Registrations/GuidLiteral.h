// GUID constants written as text in the source and parsed at load time.
#pragma once

#include "Win32/Guid.h"

// Parses "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (braces optional). Only
// literals of the program reach it, so a character that is not a hex digit
// is a programming error and ends the process.
GUID ParseGuidLiteral(const char* text);

namespace SharedGuids {
// Read by the options dialog.
static const GUID OptionsDialogPage = ParseGuidLiteral("{ff59044e-dfc5-411f-b4d1-758c4000457a}");
static const GUID SecondSharedId = ParseGuidLiteral("{0b3d145a-e1cc-493b-9011-d772bb008a9c}");
}  // namespace SharedGuids
