// The installation's configuration: product texts, version, registry key.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

namespace ApplicationInfo {

class Settings {
public:
    static Settings& GetInstance();

    // The product's name as shown to the user ("QZCore").
    QvoString GetProductName() const { return m_productName; }
    // The product text of titles (the same text here).
    QvoString GetProductText() const { return m_productName; }
    // The version subkey below the product registry key ("22.0").
    QvoString GetVersionSubkey() const { return m_versionSubkey; }
    int GetHostBits() const noexcept { return 64; }
    // An optional interface of the installation by identifier; null when the
    // installation offers none (the callers then use their defaults).
    void* FindInterface(const GUID& id) const;

    // Tests change the texts and restore them.
    void SetProductName(const QvoString& name) { m_productName = name; }
    void SetVersionSubkey(const QvoString& subkey) { m_versionSubkey = subkey; }
    void Reset();

private:
    Settings() { Reset(); }
    QvoString m_productName;
    QvoString m_versionSubkey;
};

// Numbered texts of the installation's configuration.
class Resources {
public:
    // 1: the product's name; unknown numbers give an empty text.
    static QvoString GetString(int number);
};

}  // namespace ApplicationInfo

// The product's identity in the registry.
class WBoxID {
public:
    // "Software\Mavik\QZCore" (below the registry root); may be empty.
    static QvoString GetProductRegistryKey();
    static void SetProductRegistryKeyForTesting(const QvoString& key);
    static void ResetForTesting();
};

// Fills the buffer (capacity in characters, at least 1) with the product's
// registry key below HKEY_LOCAL_MACHINE; 0 when there is none.
int BOXIDGetRegistryInfo(wchar_t* buffer, size_t capacity);

class QvoBoxInfo {
public:
    // The full version, "22.0.0.1".
    static QvoString GetFullVersionString();
    static QvoString GetMajorVersionString() { return L"22"; }
};
