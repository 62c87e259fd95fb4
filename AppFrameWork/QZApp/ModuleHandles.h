// Module-wide handles of this core: its own module instance (saved when the
// library is loaded) and the resource library loaded by StartApp.
#pragma once

#include "Win32/Types.h"

HINSTANCE GetCoreModuleInstance();
// Null until StartApp has loaded "QZCoreIntl.dll" (or when it is missing).
HMODULE GetResourceLibraryHandle();
void SetResourceLibraryHandle(HMODULE library);
