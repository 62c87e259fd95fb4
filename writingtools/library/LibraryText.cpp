/*
 * Converts between the UTF-16 of the tools, the UTF-8 of the data folder and checkers, and the
 * wide text of the tool window. The two UTF conversions put U+FFFD in place of input they cannot
 * decode instead of failing, so callers get no error to check. Language names are turned into code
 * pairs here as well.
 */
#include "LibraryObjects.h"

namespace WtLib {

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a pair and steps over its second half: D83D DE00 becomes U+1F600, written below as
        // F0 9F 98 80. A half without its partner falls to the next branch.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string FromUtf8(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 gives 2, 0xE2 gives 3, and a stray
        // continuation byte such as 0x80 gives 0 and is passed over alone.
        const size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        char32_t c = 0xFFFD;
        if (length && i + length <= text.size()) {
            // The mask keeps the lead's payload, 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
            c = length == 1 ? byte : byte & (0x7F >> length);
            for (size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    c = 0xFFFD;
                    break;
                }
                c = (c << 6) | (next & 0x3F);
            }
            i += length;
        } else {
            ++i;
        }
        // Four bytes can hold values up to 0x1FFFFF, beyond what a surrogate pair can express.
        if (c > 0x10FFFF) c = 0xFFFD;
        if (c >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// Units are copied one for one, so a pair stays two wide characters and copying back gives the
// same units.
std::wstring ToWide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

WtLanguagePair PairOfLanguageName(const std::string& name) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (name.size() == 2) return {WtCode(upper(name[0]), upper(name[1])), 0};  // a language without dialects
    // Names of 3 or 4 characters, and shorter than 2, give the empty pair, as positions 3 and 4
    // are read below.
    if (name.size() < 5) return {0, 0};
    return {WtCode(upper(name[0]), upper(name[1])), WtCode(name[3], name[4])};
}

}  // namespace WtLib
