#include "Config/Settings.h"

#include <algorithm>
#include <cwchar>

namespace {

const wchar_t* const kProductName = L"QZCore";
const wchar_t* const kVersionSubkey = L"22.0";
const wchar_t* const kRegistryKey = L"Software\\Mavik\\QZCore";

QvoString& RegistryKey() {
    static QvoString key = kRegistryKey;
    return key;
}

}  // namespace

namespace ApplicationInfo {

Settings& Settings::GetInstance() {
    static Settings settings;
    return settings;
}

void* Settings::FindInterface(const GUID&) const { return nullptr; }

void Settings::Reset() {
    m_productName = kProductName;
    m_versionSubkey = kVersionSubkey;
}

QvoString Resources::GetString(int number) { return number == 1 ? Settings::GetInstance().GetProductName() : QvoString(); }

}  // namespace ApplicationInfo

QvoString WBoxID::GetProductRegistryKey() { return RegistryKey(); }
void WBoxID::SetProductRegistryKeyForTesting(const QvoString& key) { RegistryKey() = key; }
void WBoxID::ResetForTesting() { RegistryKey() = kRegistryKey; }

int BOXIDGetRegistryInfo(wchar_t* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    QvoString key = WBoxID::GetProductRegistryKey();
    size_t n = std::min(key.length(), capacity - 1);
    std::wmemcpy(buffer, key.c_str(), n);
    buffer[n] = L'\0';
    return key.empty() ? 0 : 1;
}

QvoString QvoBoxInfo::GetFullVersionString() { return L"22.0.0.1"; }
