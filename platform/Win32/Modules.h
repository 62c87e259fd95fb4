// Modules: loaded shared objects, their exports and file names.
//
// A module handle is the dynamic loader's handle. Names ending in ".dll"
// are also tried as "lib<name>.so" beside the caller's search path.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

using FARPROC = void (*)();

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// Null name: the process's main program. Otherwise a module already loaded.
HMODULE GetModuleHandleW(LPCWSTR name);
// With GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, name is an address inside
// the module wanted.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module);
HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, const char* name);
// The module's full file name (the main program's for null).
QvoString GetModuleFileName(HMODULE module);
// The copy into a caller's buffer: the number of characters written
// (without the terminator), the text cut to fit.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
