// Persistent registrations: one registry key per registration, one subkey per
// entry with its "type" and value.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Win32/Registry.h"
#include "services/PluginHost/DescriptorStore.h"

namespace {

enum RegistryType : DWORD {
    kInteger = 1,
    kFloat = 2,
    kText = 3,
    kBoolean = 4,
    kUnitFloat = 5,
    kEnumerated = 6,
    kLargeInteger = 7,
    kData = 8,
};

constexpr DWORD kMaxStringBytes = 32766;
constexpr DWORD kMaxKeyNameLength = 255;

// Closes the key when it goes out of scope.
class Key {
public:
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (m_key) RegCloseKey(m_key);
    }
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

bool SetDword(HKEY key, const wchar_t* name, DWORD value) {
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}

bool SetText(HKEY key, const wchar_t* name, const QvoString& text) {
    const auto bytes = static_cast<DWORD>((text.length() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

QvoString FloatText(double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return QvoString::FromUtf8(buffer);
}

bool WriteEntry(HKEY key, const DescriptorEntry& entry) {
    Key entryKey;
    const QvoString name = DescriptorStore::RegistryKeyName(entry.key);
    if (RegCreateKeyExW(key, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, entryKey.Out(), nullptr) !=
        ERROR_SUCCESS)
        return false;
    HKEY target = entryKey.Get();
    const DescriptorValue& value = entry.value;
    switch (TypeOf(value)) {
        case DescriptorValueType::Integer:
            return SetDword(target, L"type", kInteger) &&
                   SetDword(target, L"val", static_cast<DWORD>(std::get<int32_t>(value)));
        case DescriptorValueType::Float:
            return SetDword(target, L"type", kFloat) && SetText(target, L"val", FloatText(std::get<double>(value)));
        case DescriptorValueType::Text:
            return SetDword(target, L"type", kText) && SetText(target, L"val", std::get<QvoString>(value));
        case DescriptorValueType::Boolean:
            return SetDword(target, L"type", kBoolean) && SetDword(target, L"val", std::get<bool>(value) ? 1 : 0);
        case DescriptorValueType::UnitFloat: {
            const auto& unitFloat = std::get<DescriptorUnitFloat>(value);
            return SetDword(target, L"type", kUnitFloat) && SetDword(target, L"unitID", unitFloat.unit) &&
                   SetText(target, L"val", FloatText(unitFloat.value));
        }
        case DescriptorValueType::Enumerated: {
            const auto& enumerated = std::get<DescriptorEnumerated>(value);
            return SetDword(target, L"type", kEnumerated) && SetDword(target, L"enumID", enumerated.type) &&
                   SetDword(target, L"val", enumerated.value);
        }
        case DescriptorValueType::LargeInteger: {
            const int64_t number = std::get<int64_t>(value);
            return SetDword(target, L"type", kLargeInteger) &&
                   RegSetValueExW(target, L"val", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&number), sizeof number) ==
                       ERROR_SUCCESS;
        }
        case DescriptorValueType::Data: {
            const auto& bytes = std::get<std::vector<uint8_t>>(value);
            return SetDword(target, L"type", kData) &&
                   RegSetValueExW(target, L"val", 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size())) ==
                       ERROR_SUCCESS;
        }
    }
    return true;
}

bool ReadDword(HKEY key, const wchar_t* name, DWORD& value) {
    DWORD type = 0;
    DWORD size = sizeof value;
    return RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof value;
}

bool ReadText(HKEY key, const wchar_t* name, QvoString& text) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    if ((type != REG_SZ && type != REG_EXPAND_SZ) || size > kMaxStringBytes) return false;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return false;
    text = QvoString(buffer.data());
    return true;
}

bool ReadFloat(HKEY key, double& value) {
    QvoString text;
    if (!ReadText(key, L"val", text)) return false;
    const std::string narrow = text.ToUtf8();
    char* end = nullptr;
    value = std::strtod(narrow.c_str(), &end);
    return end != narrow.c_str();
}

bool ReadEntry(HKEY parent, const QvoString& name, DescriptorValue& value) {
    Key key;
    if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, key.Out()) != ERROR_SUCCESS) return false;
    HKEY entry = key.Get();
    DWORD type = 0;
    if (!ReadDword(entry, L"type", type)) return false;
    switch (type) {
        case kInteger: {
            DWORD number = 0;
            if (!ReadDword(entry, L"val", number)) return false;
            value = static_cast<int32_t>(number);
            return true;
        }
        case kFloat: {
            double number = 0;
            if (!ReadFloat(entry, number)) return false;
            value = number;
            return true;
        }
        case kText: {
            QvoString text;
            if (!ReadText(entry, L"val", text)) return false;
            value = text;
            return true;
        }
        case kBoolean: {
            DWORD number = 0;
            if (!ReadDword(entry, L"val", number)) return false;
            value = number != 0;
            return true;
        }
        case kUnitFloat: {
            DescriptorUnitFloat unitFloat;
            if (!ReadDword(entry, L"unitID", unitFloat.unit) || !ReadFloat(entry, unitFloat.value)) return false;
            value = unitFloat;
            return true;
        }
        case kEnumerated: {
            DescriptorEnumerated enumerated;
            if (!ReadDword(entry, L"enumID", enumerated.type) || !ReadDword(entry, L"val", enumerated.value)) return false;
            value = enumerated;
            return true;
        }
        case kLargeInteger: {
            int64_t number = 0;
            DWORD kind = 0;
            DWORD size = sizeof number;
            if (RegQueryValueExW(entry, L"val", nullptr, &kind, reinterpret_cast<BYTE*>(&number), &size) !=
                    ERROR_SUCCESS ||
                kind != REG_QWORD || size != sizeof number)
                return false;
            value = number;
            return true;
        }
        case kData: {
            DWORD kind = 0;
            DWORD size = 0;
            if (RegQueryValueExW(entry, L"val", nullptr, &kind, nullptr, &size) != ERROR_SUCCESS || kind != REG_BINARY)
                return false;
            std::vector<uint8_t> bytes(size);
            if (size && RegQueryValueExW(entry, L"val", nullptr, &kind, bytes.data(), &size) != ERROR_SUCCESS)
                return false;
            bytes.resize(size);
            value = std::move(bytes);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

bool DescriptorStore::WriteRegistration(const QvoString& name, const PluginDescriptor& descriptor) {
    const QvoString dataKey = PluginDataKey();
    if (dataKey.empty()) return false;
    Key pluginData;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, dataKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, pluginData.Out(),
                        nullptr) != ERROR_SUCCESS)
        return false;
    Key registration;
    if (RegCreateKeyExW(pluginData.Get(), RegistryKeyName(name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        registration.Out(), nullptr) != ERROR_SUCCESS)
        return false;
    bool written = true;
    for (const DescriptorEntry& entry : descriptor.entries) written = WriteEntry(registration.Get(), entry) && written;
    return written;
}

bool DescriptorStore::ReadRegistration(const QvoString& name, PluginDescriptor& descriptor) {
    const QvoString dataKey = PluginDataKey();
    if (dataKey.empty()) return false;
    Key registration;
    const QvoString path = dataKey + L"\\" + RegistryKeyName(name);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, registration.Out()) != ERROR_SUCCESS) return false;
    for (DWORD index = 0;; ++index) {
        wchar_t keyName[kMaxKeyNameLength + 1] = {};
        DWORD length = kMaxKeyNameLength + 1;
        const LSTATUS status =
            RegEnumKeyExW(registration.Get(), index, keyName, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        DescriptorValue value;
        // An entry that cannot be read completely is left out; the others still come.
        if (ReadEntry(registration.Get(), QvoString(keyName, length), value)) {
            descriptor.entries.push_back({QvoString(keyName, length), std::move(value)});
        }
    }
    return true;
}

int32_t DescriptorStore::Erase(const QvoString& name) {
    const QvoString dataKey = PluginDataKey();
    if (dataKey.empty()) return -1;
    const QvoString path = dataKey + L"\\" + RegistryKeyName(name);
    Key existing;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, existing.Out()) != ERROR_SUCCESS) return -1;
    return RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS ? 0 : -1;
}
