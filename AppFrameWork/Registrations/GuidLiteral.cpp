/*
 * Reads a GUID in two passes: the first gathers 32 digit values, skipping braces and hyphens
 * wherever they stand, and the second folds runs of them into the fields. A wrong character or
 * digit count prints a message and ends the process, so a caller never receives a partial GUID.
 */
#include "AppFrameWork/Registrations/GuidLiteral.h"

#include <cstdio>
#include <exception>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    std::fprintf(stderr, "invalid GUID literal character '%c'\n", c);
    std::terminate();
}

}  // namespace

GUID ParseGuidLiteral(const char* text) {
    // Digits in text order: 8 for Data1, 4, 4, then 16 for the eight bytes.
    unsigned char digits[32];
    int count = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '{' || *p == '}' || *p == '-') continue;
        // Tested before the store, so a 33rd digit cannot run past the array.
        if (count == 32) {
            std::fprintf(stderr, "GUID literal \"%s\" is too long\n", text);
            std::terminate();
        }
        digits[count++] = static_cast<unsigned char>(HexValue(*p));
    }
    if (count != 32) {
        std::fprintf(stderr, "GUID literal \"%s\" is incomplete\n", text);
        std::terminate();
    }
    // Folds digits with the highest first: 1, 10, 15 become 0x1AF.
    auto field = [&](int start, int length) {
        uint32_t value = 0;
        for (int i = 0; i < length; ++i) value = (value << 4) | digits[start + i];
        return value;
    };
    GUID guid;
    guid.Data1 = field(0, 8);
    guid.Data2 = static_cast<uint16_t>(field(8, 4));
    guid.Data3 = static_cast<uint16_t>(field(12, 4));
    // Byte i takes digits 16 + 2i and the next, so the last byte takes 30 and 31.
    for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<uint8_t>(field(16 + 2 * i, 2));
    return guid;
}
