// The registry, kept per user in one JSON file of our own
// ("registry.json" in the user's configuration folder, so QZCORE_HOME moves it).
//
// Keys and value names compare without letter case and keep the case they
// were created with; "\" (or "/") separates the parts of a key path. Every
// call reads the file under a shared lock and every change rewrites it
// atomically under an exclusive lock, so several processes may use it.
// A file that is not valid JSON, or not a registry (keys that are not objects
// with a text name, subkeys and values not in arrays, keys nested more than
// 64 deep), is read as empty and never overwritten: the first change moves
// it aside (".broken" added to its name), says so and starts a fresh one.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

using REGSAM = DWORD;
using LSTATUS = LONG;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(uintptr_t{0x80000000});
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t{0x80000002});

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_CANTWRITE = 1013;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// ERROR_FILE_NOT_FOUND when the key does not exist.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Opens the key, creating it and its missing parents.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                        void* security, HKEY* result, DWORD* disposition);
LSTATUS RegCloseKey(HKEY key);
// Strings come back as wchar_t units with their terminator; sizes are in
// bytes. With data null only the type and size are returned; a buffer too
// small gives ERROR_MORE_DATA and the size needed.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// Subkeys in the order they were created; nameLength in characters, in and out.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, LPWSTR keyClass,
                      DWORD* classLength, void* lastWriteTime);
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, DWORD* type,
                      BYTE* data, DWORD* size);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Refuses (ERROR_ACCESS_DENIED) a key that still has subkeys.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);

namespace QvoWin32 {

// The registry file of this user.
QvoString RegistryFilePath();

// Text forms for callers that think in paths: "HKEY_CURRENT_USER\Software\..."
// split into its root and the rest; false for an unknown root.
bool SplitRegistryPath(const QvoString& path, HKEY& root, QvoString& subKey);
// String values as texts; false when the key or value is missing or not a string.
bool RegReadString(HKEY root, const QvoString& subKey, const QvoString& valueName, QvoString& value);
bool RegWriteString(HKEY root, const QvoString& subKey, const QvoString& valueName, const QvoString& value);

}  // namespace QvoWin32
