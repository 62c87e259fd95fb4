/*
 * Keeps the recovery records as values of one registry key. Every operation works out the key path
 * afresh, and no handle or other state outlives a call. Writing a record creates the key when
 * needed; listing and removing only open an existing one, so a missing key simply means no
 * records.
 */
#include "AppFrameWork/Backup/FileRecoveryRecords.h"

#include <iterator>

#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "Win32/Registry.h"

namespace FileRecovery {

namespace {

// Opens the key: created when `create`, else only when it exists.
HKEY OpenKey(bool create, REGSAM access) {
    HKEY root = nullptr;
    QvoString subKey;
    if (!QvoWin32::SplitRegistryPath(KeyPath(), root, subKey)) return nullptr;
    HKEY key = nullptr;
    LSTATUS status = create ? RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr)
                            : RegOpenKeyExW(root, subKey.c_str(), 0, access, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

}  // namespace

QvoString KeyPath() {
    QvoString product;
    if (!GetProductRegistryPath(product, true)) return QvoString();
    return product + L"\\FileRecovery";
}

bool WriteRecord(const QvoString& backupPath, const QvoString& title) {
    if (backupPath.IsEmpty()) return false;
    HKEY key = OpenKey(true, KEY_READ | KEY_WRITE);
    if (!key) return false;
    // REG_SZ data is sized in bytes and includes the terminating null: "Plan" takes (4 + 1) *
    // sizeof(wchar_t).
    const DWORD size = static_cast<DWORD>((title.GetLength() + 1) * sizeof(wchar_t));
    LSTATUS status =
        RegSetValueExW(key, backupPath.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(title.c_str()), size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// All names are copied out before the return, so a caller may remove records while walking the
// list without shifting the enumeration.
std::vector<QvoString> ListRecords() {
    std::vector<QvoString> paths;
    HKEY key = OpenKey(false, KEY_READ);
    if (!key) return paths;
    for (DWORD index = 0;; ++index) {
        wchar_t name[4096];
        // The call reads this as the buffer size and overwrites it with the name's length, so it
        // is set anew for each value.
        DWORD length = static_cast<DWORD>(std::size(name));
        LSTATUS status = RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;  // a value that cannot be read is skipped
        paths.emplace_back(name, length);
    }
    RegCloseKey(key);
    return paths;
}

QvoString RecordedTitle(const QvoString& backupPath) {
    HKEY root = nullptr;
    QvoString subKey, title;
    if (!QvoWin32::SplitRegistryPath(KeyPath(), root, subKey)) return QvoString();
    // An empty result does not tell a missing record from one with an empty title.
    return QvoWin32::RegReadString(root, subKey, backupPath, title) ? title : QvoString();
}

bool RemoveRecord(const QvoString& backupPath) {
    HKEY key = OpenKey(false, KEY_READ | KEY_WRITE);
    if (!key) return false;
    bool removed = RegDeleteValueW(key, backupPath.c_str()) == ERROR_SUCCESS;
    RegCloseKey(key);
    return removed;
}

bool DeleteKey() {
    HKEY root = nullptr;
    QvoString subKey;
    if (!QvoWin32::SplitRegistryPath(KeyPath(), root, subKey)) return false;
    // Takes the key with its values and subkeys; a key that does not exist gives false.
    return RegDeleteTreeW(root, subKey.c_str()) == ERROR_SUCCESS;
}

}  // namespace FileRecovery
