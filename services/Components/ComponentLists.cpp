// Where component libraries are listed: the add-ons folder and the
// registry's component lists.
#include "services/Components/ComponentManager.h"

#include <algorithm>
#include <cwctype>

#include "CommonUtil/AddOns.h"
#include "Config/Folders.h"
#include "Config/Settings.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Win32/Registry.h"

namespace {

constexpr DWORD kValueBufferBytes = 1024;
constexpr DWORD kSubkeyNameChars = 260;

// A string value as the component lists count it: read without error, of
// string type, a whole number of characters ending in a zero character, and
// no longer than the value buffer. A value without data is the empty text.
bool ReadListValue(HKEY key, const wchar_t* name, QvoString& value) {
    DWORD type = 0, size = 0;
    // Without a buffer this call reads only the type and size, so unsuitable values are turned
    // down before anything is allocated.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    if (size == 0) {
        value = QvoString();
        return true;
    }
    if (size > kValueBufferBytes || size % sizeof(wchar_t) != 0) return false;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t));
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return false;
    // The closing zero is required because the text is built from a bare pointer and would
    // otherwise be read past the buffer.
    if (buffer.empty() || buffer.back() != L'\0') return false;
    value = QvoString(buffer.data());
    return true;
}

// Finds a class's library through the default value of its InprocServer32 key. An empty value
// counts as not found.
bool ResolveClassLibrary(const QvoString& classId, QvoString& path) {
    HKEY key = nullptr;
    const QvoString subKey = L"CLSID\\" + classId + L"\\InprocServer32";
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    const bool found = ReadListValue(key, L"", path) && !path.IsEmpty();
    RegCloseKey(key);
    return found;
}

// Collects the library paths listed under the product's machine-wide key, one subkey for each
// library, in enumeration order. A missing product key or list gives an empty result, not an
// error.
std::vector<QvoString> ReadRegistryList(const wchar_t* listName) {
    std::vector<QvoString> paths;
    wchar_t product[260] = {};
    if (!BOXIDGetRegistryInfo(product, 260)) return paths;
    HKEY list = nullptr;
    const QvoString listKey = QvoString(product) + L"\\" + listName;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, listKey.c_str(), 0, KEY_READ, &list) != ERROR_SUCCESS) return paths;
    const long hostBits = ApplicationInfo::Settings::GetInstance().GetHostBits();
    for (DWORD index = 0;; ++index) {
        wchar_t name[kSubkeyNameChars] = {};
        // The call overwrites the length with that of the name found, so it is set back to the
        // full buffer size in each round.
        DWORD length = kSubkeyNameChars;
        if (RegEnumKeyExW(list, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY entry = nullptr;
        if (RegOpenKeyExW(list, name, 0, KEY_READ, &entry) != ERROR_SUCCESS) continue;
        QvoString host, path, classId;
        // The text is read as a decimal bit mask. A missing or non-numeric HostID gives 0, which
        // matches no host, so the entry is skipped.
        const long hostId = ReadListValue(entry, L"HostID", host) ? std::wcstol(host.c_str(), nullptr, 10) : 0;
        // One shared bit is enough: HostID "6" is taken by a host with bits 2 (6 & 2 = 2) and
        // passed over by one with bits 1.
        if (hostId & hostBits) {
            // A path in the entry itself wins; the class id is looked up only when that path is
            // missing or empty.
            if (ReadListValue(entry, L"InprocServer32", path) && !path.IsEmpty()) paths.push_back(path);
            else if (ReadListValue(entry, L"CLSID", classId) && ResolveClassLibrary(classId, path))
                paths.push_back(path);
        }
        RegCloseKey(entry);
    }
    RegCloseKey(list);
    return paths;
}

// The core libraries' file names end in this ("Widgetcore.so").
QvoString CoreSuffix() { return L"core" + QvoUtils::QvoLibrary::GetStandardLibFileExtension(); }

// The length test comes first because the subtraction is unsigned and would wrap for a shorter
// text. "Widgetcore.so" against "core.so" compares from position 13 - 7 = 6.
bool EndsWithNoCase(const QvoString& text, const QvoString& suffix) {
    return text.length() >= suffix.length() &&
           QvoString(text.view().substr(text.length() - suffix.length())).EqualsNoCase(suffix.view());
}

bool FolderApproved(const QvoString& file) {
    return AddOns::ShouldLoadAddOn(SystemIO::Path::GetFolderName(file));
}

}  // namespace

// Libraries from the add-ons folder come before those from the registry. LoadComponents works in
// this order and drops a component whose id is already registered, so the folder's one wins.
std::vector<QvoString> CCoreComponentManager::BuildCoreComponentList() {
    std::vector<QvoString> found, paths;
    SystemIO::File::Find(INIGetAddonsDir(), L"*" + CoreSuffix(), found, true);
    for (const QvoString& file : found)
        if (FolderApproved(file)) paths.push_back(file);
    for (const QvoString& path : ReadRegistryList(L"CoreComponentList")) paths.push_back(path);
    return paths;
}

std::vector<QvoString> CComponentManager::BuildMasterComponentList() { return ReadRegistryList(L"MasterComponentList"); }

// Core libraries are left out here, since BuildCoreComponentList gathers them for the other
// manager.
std::vector<QvoString> CComponentManager::FindAddonLibraries(const QvoString& folder) {
    std::vector<QvoString> found, paths;
    SystemIO::File::Find(folder, L"*" + QvoUtils::QvoLibrary::GetStandardLibFileExtension(), found, true);
    const QvoString coreSuffix = CoreSuffix();
    for (const QvoString& file : found)
        if (!EndsWithNoCase(file, coreSuffix) && FolderApproved(file)) paths.push_back(file);
    return paths;
}
