/*
 * Converts GUID text to values and makes random GUID texts. Parsing checks the length and the
 * dashes once, then cuts fixed pieces that ParseHexDigits folds into the fields; making spreads
 * two 64-bit random numbers over the fields and then stamps the version and variant bits.
 */
#include "AppFrameWork/DocServices/GuidText.h"

#include <random>
#include <stdexcept>

namespace {

constexpr std::size_t kGuidTextLength = 36;

std::uint32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    throw std::runtime_error("Invalid hexadecimal digit used");
}

}  // namespace

std::uint32_t ParseHexDigits(std::string_view text, std::size_t count, std::uint32_t value) {
    if (count > text.size()) throw std::runtime_error("Wrong GUID string format");
    // With "1F", count 2 and value 0 this goes 0, 1, 31. Beyond eight digits the earliest ones are
    // shifted out of the 32 bits.
    for (std::size_t i = 0; i < count; ++i) value = (value << 4) + HexDigit(text[i]);
    return value;
}

GUID ParseGuidText(std::string_view text) {
    // A shorter text would be read past its end.
    if (text.size() != kGuidTextLength || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        throw std::runtime_error("Wrong GUID string format");
    GUID guid{};
    guid.Data1 = ParseHexDigits(text.substr(0, 8), 8, 0);
    guid.Data2 = static_cast<std::uint16_t>(ParseHexDigits(text.substr(9), 4, 0));
    guid.Data3 = static_cast<std::uint16_t>(ParseHexDigits(text.substr(14), 4, 0));
    // The step from 21 to 24 skips the dash at 23; the other pairs follow each other directly.
    static constexpr std::size_t kBytePositions[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = static_cast<std::uint8_t>(ParseHexDigits(text.substr(kBytePositions[i]), 2, 0));
    return guid;
}

QvoString MakeGuidText() {
    // One generator per thread, seeded on first use, so callers need no lock.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    GUID guid{};
    const std::uint64_t high = generator(), low = generator();
    guid.Data1 = static_cast<std::uint32_t>(high >> 32);
    guid.Data2 = static_cast<std::uint16_t>(high >> 16);
    guid.Data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x4000);  // version 4
    for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<std::uint8_t>(low >> (8 * (7 - i)));
    // Keeps the low six bits and forces the top two to binary 10, so 0xFF becomes 0xBF.
    guid.Data4[0] = static_cast<std::uint8_t>((guid.Data4[0] & 0x3F) | 0x80);  // variant
    return GuidToResourceText(guid);
}
