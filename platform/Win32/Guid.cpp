/*
 * Parses, prints and generates GUIDs. Text is handled as hex digits with the most significant
 * first, and the fields are assembled by shifts, so the text form does not depend on the machine's
 * byte order.
 */
#include "Win32/Guid.h"

#include <cwchar>
#include <random>

namespace {
int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}
}  // namespace

std::optional<GUID> GuidFromString(std::wstring_view text) {
    // Braces are removed only as a pair; text with just one fails the length test below.
    if (text.size() == 38 && text.front() == L'{' && text.back() == L'}') text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    for (size_t dash : {8u, 13u, 18u, 23u})
        if (text[dash] != L'-') return std::nullopt;
    uint8_t bytes[16];
    size_t b = 0;
    for (size_t i = 0; i < 36;) {
        if (text[i] == L'-') { ++i; continue; }
        int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[b++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    GUID g;
    // Digits 01020304 give Data1 = 0x01020304.
    g.Data1 = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
    g.Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    g.Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
    return g;
}

QvoString GuidToString(const GUID& g, bool braces) {
    // The longest form is 38 characters plus the terminator.
    wchar_t buf[48];
    std::swprintf(buf, 48, braces ? L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}" : L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5],
                  g.Data4[6], g.Data4[7]);
    return QvoString(buf);
}

QvoString GuidToResourceText(const GUID& g) { return GuidToString(g, false).ToLower(); }

GUID NewGuid() {
    // Each thread seeds its own engine once, so no lock is needed.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    const std::uint64_t high = engine(), low = engine();
    GUID g;
    g.Data1 = static_cast<uint32_t>(high >> 32);
    g.Data2 = static_cast<uint16_t>(high >> 16);
    // The top four bits carry version 4: 0xABCD becomes 0x4BCD.
    g.Data3 = static_cast<uint16_t>((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i) g.Data4[i] = static_cast<uint8_t>(low >> (56 - 8 * i));
    // The top two bits become binary 10, the standard variant: 0xFF becomes 0xBF.
    g.Data4[0] = static_cast<uint8_t>((g.Data4[0] & 0x3F) | 0x80);
    return g;
}
