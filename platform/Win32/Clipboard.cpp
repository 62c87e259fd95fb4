/*
 * Numbers clipboard format names by their place in one process-wide list, starting at 0xC000.
 * Names are never removed, so a number stays valid and GetClipboardFormatNameW() can turn it back
 * into its name.
 */
#include "Win32/Clipboard.h"

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <vector>

#include "Strings/QvoString.h"

namespace {

constexpr UINT kFirstFormat = 0xC000;
constexpr UINT kLastFormat = 0xFFFF;

struct Formats {
    std::mutex lock;
    std::vector<QvoString> names;  // index + kFirstFormat is the number
};

Formats& Shared() {
    static Formats* formats = new Formats();  // outlives every static user
    return *formats;
}

}  // namespace

UINT RegisterClipboardFormatW(const wchar_t* formatName) {
    if (!formatName || !*formatName) return 0;
    Formats& f = Shared();
    std::lock_guard guard(f.lock);
    // A name that differs only in case gets the number already given.
    for (size_t i = 0; i < f.names.size(); ++i)
        if (f.names[i].EqualsNoCase(formatName)) return kFirstFormat + static_cast<UINT>(i);
    // The range holds 16384 names; with that many stored, the next number would be 0x10000, so a
    // new name gets 0.
    if (kFirstFormat + f.names.size() > kLastFormat) return 0;
    f.names.emplace_back(formatName);
    return kFirstFormat + static_cast<UINT>(f.names.size() - 1);
}

bool GetClipboardFormatNameW(UINT format, wchar_t* buffer, int bufferLength) {
    if (!buffer || bufferLength <= 0 || format < kFirstFormat) return false;
    Formats& f = Shared();
    std::lock_guard guard(f.lock);
    size_t index = format - kFirstFormat;
    if (index >= f.names.size()) return false;
    const QvoString& name = f.names[index];
    // Cuts a long name to fit: a bufferLength of 5 leaves four characters and the terminator.
    size_t count = std::min(name.length(), static_cast<size_t>(bufferLength - 1));
    std::wmemcpy(buffer, name.c_str(), count);
    buffer[count] = L'\0';
    return true;
}
