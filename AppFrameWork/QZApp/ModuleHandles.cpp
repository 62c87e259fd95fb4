/*
 * Looks up the module holding this code by the address of a function inside it, without needing a
 * file name.
 */
#include "AppFrameWork/QZApp/ModuleHandles.h"

#include "Win32/Modules.h"

namespace {

void AnchorInModule() {}

HINSTANCE FindOwnModule() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AnchorInModule), &self);
    return self;
}

// Saved when the library is loaded.
const HINSTANCE g_moduleInstance = FindOwnModule();
HMODULE g_resourceLibrary = nullptr;

}  // namespace

// A call made before this file's statics are initialized still finds null here and does the lookup
// itself.
HINSTANCE GetCoreModuleInstance() { return g_moduleInstance ? g_moduleInstance : FindOwnModule(); }
HMODULE GetResourceLibraryHandle() { return g_resourceLibrary; }
void SetResourceLibraryHandle(HMODULE library) { g_resourceLibrary = library; }
