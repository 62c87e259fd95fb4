// The preference file (INI) as the store reads it: checked, listed, and
// each key read back through the profile functions. A damaged file must be
// refused for writing and stay as it was on disk.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Preferences/IniIoPolicy.h"
#include "Preferences/IniProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using QvoPref::IniProfile;
    const QvoString path = FuzzSupport::WriteFile("Preferences.ini", data, size);
    IniProfile::Forget(path);
    std::string error;
    const bool sound = IniProfile::Check(path, &error);
    std::vector<IniProfile::Item> items;
    FuzzSupport::Require(IniProfile::Enumerate(path, items, &error) == sound, "listing agrees with the check");
    wchar_t buffer[256];
    for (const IniProfile::Item& item : items) {
        IniProfile::GetString(item.section, item.key, L"", buffer, std::size(buffer), path);
        QvoPref::UnescapeIniValue(item.value);
    }
    QvoPref::IniIoPolicy policy(path, L"Fuzz");
    std::vector<std::pair<QvoString, QvoString>> texts;
    policy.Enumerate(texts);
    if (!sound) {
        const std::string before(reinterpret_cast<const char*>(data), size);
        FuzzSupport::Require(!IniProfile::WriteString(L"Fuzz", L"Key", L"value", path, &error), "a damaged file is not written");
        FuzzSupport::Require(FuzzSupport::Contents(path) == before, "a damaged file stays as it was");
    }
    return 0;
}
