// The registry layer's file (registry.json): every key and value below the
// roots listed and read as the program reads them, then one value written.
// A file that is not a registry is set aside, never half used.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Win32/Registry.h"

namespace {

// The roots are depth 0. A key at depth 16 still has its values read, but its subkeys are not
// opened.
constexpr int kMaxDepth = 16;
// Bounds the values and, separately, the subkeys visited in one key, counting indexes that fail to
// read.
constexpr DWORD kMaxEntries = 64;

// Reads a key's values first, then opens each subkey and recurses. Both loops end at
// ERROR_NO_MORE_ITEMS; another failure skips just that index, so one unreadable entry does not
// hide those after it.
void Walk(HKEY key, int depth) {
    for (DWORD index = 0; index < kMaxEntries; ++index) {
        wchar_t name[512];
        // Enumeration overwrites both lengths with what it returned, so they are set afresh for
        // each index. The name length counts characters, the data size bytes.
        DWORD nameLength = std::size(name);
        DWORD type = 0;
        BYTE data[1024];
        DWORD size = sizeof data;
        const LSTATUS status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &size);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        // Asks twice, as callers of this API do: without a buffer to learn the size, then with one
        // of that size. If the first call sets no size, the buffer stays empty.
        DWORD queried = 0;
        RegQueryValueExW(key, name, nullptr, &type, nullptr, &queried);
        std::vector<BYTE> value(queried);
        RegQueryValueExW(key, name, nullptr, &type, value.data(), &queried);
    }
    if (depth >= kMaxDepth) return;
    for (DWORD index = 0; index < kMaxEntries; ++index) {
        wchar_t name[512];
        DWORD nameLength = std::size(name);
        const LSTATUS status = RegEnumKeyExW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            // The child stays open while its own subkeys are walked and is closed on return, so
            // the handles open at once are bounded by the depth limit.
            Walk(child, depth + 1);
            RegCloseKey(child);
        }
    }
}

}  // namespace

// libFuzzer calls this once at startup, so Home() has run before the first input asks for the
// registry path.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Home();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = QvoWin32::RegistryFilePath().ToUtf8();
    const std::string aside = path + ".broken";
    // Removes the copy an earlier input may have left; otherwise the last check could compare this
    // input with another one's bytes.
    std::remove(aside.c_str());
    {
        // The inner scope closes the stream, which flushes the bytes to disk before the registry
        // functions read the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT}) Walk(root, 0);
    QvoString text;
    QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software\\Fuzz", L"Name", text);

    // One change: the file afterwards is a registry that holds it.
    const std::string before(reinterpret_cast<const char*>(data), size);
    // The checks below apply only if the write succeeded; a refused write ends the run without
    // complaint.
    if (QvoWin32::RegWriteString(HKEY_CURRENT_USER, L"Software\\Fuzz", L"Name", L"value")) {
        QvoString back;
        FuzzSupport::Require(QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software\\Fuzz", L"Name", back) &&
                                 back == L"value",
                             "a written value reads back");
        // The set-aside copy is compared only when the file no longer holds the input's bytes and
        // the copy has content.
        if (FuzzSupport::Contents(QvoString::FromUtf8(path)) != before && !FuzzSupport::Contents(QvoString::FromUtf8(aside)).empty())
            FuzzSupport::Require(FuzzSupport::Contents(QvoString::FromUtf8(aside)) == before, "a set-aside file keeps its bytes");
    }
    return 0;
}
