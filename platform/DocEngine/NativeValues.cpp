/*
 * Converts single attribute values to text and back in pairs of functions that must agree on form
 * and order. Lists and matrices are built on the single-number functions, and EachWord splits the
 * space-separated texts for the parsers. Doubles go through to_chars and from_chars, which ignore
 * the locale, so the decimal separator is a point everywhere. Several parsers fill their output as
 * they go, so a caller may use it only when they return true.
 */
#include "DocEngine/NativeValues.h"

#include <charconv>
#include <cmath>

#include "DocEngine/NativeWords.h"

namespace NativeValues {

namespace {

// Calls `take` with each space-separated word; false as soon as it does.
template <class Take>
bool EachWord(std::string_view text, Take take) {
    // Only the space separates: runs of spaces are skipped, while a tab stays inside its word. An
    // empty text has no words and succeeds.
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        if (!take(text.substr(at, end - at))) return false;
        at = end;
    }
    return true;
}

}  // namespace

void AppendNumber(std::string& text, double value) {
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
    // adds no terminating zero, hence the append up to result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

std::string Number(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

bool ParseNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still succeeds, as with "12px", so
    // the end is compared too. It also accepts "inf" and "nan", which isfinite refuses.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ParseInteger(std::string_view text, long long low, long long high, long long& value) {
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both bounds are inclusive. A number too large for long long fails through `ec`; one merely
    // out of range fails here with `value` already set.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= low && value <= high;
}

std::string Numbers(const double* values, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i) text += ' ';
        AppendNumber(text, values[i]);
    }
    return text;
}

bool ParseNumbers(std::string_view text, std::vector<double>& values) {
    values.clear();
    return EachWord(text, [&values](std::string_view word) {
        double value = 0;
        if (!ParseNumber(word, value)) return false;
        values.push_back(value);
        return true;
    });
}

std::string Integers(const std::vector<std::uint32_t>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ' ';
        text += std::to_string(values[i]);
    }
    return text;
}

// The bounds must lie within 0 to 4294967295, or the cast below would change the number: -1 would
// become 4294967295.
bool ParseIntegers(std::string_view text, long long low, long long high, std::vector<std::uint32_t>& values) {
    values.clear();
    return EachWord(text, [&](std::string_view word) {
        long long value = 0;
        if (!ParseInteger(word, low, high, value)) return false;
        values.push_back(static_cast<std::uint32_t>(value));
        return true;
    });
}

std::string Matrix(const MATRIX& m) {
    // Row by row, so tx comes third: the identity is "1 0 0 0 1 0". ParseMatrix passes the numbers
    // on in this same order.
    const double values[6] = {m.d11, m.d12, m.tx, m.d21, m.d22, m.ty};
    return Numbers(values, 6);
}

bool ParseMatrix(std::string_view text, MATRIX& m) {
    std::vector<double> v;
    if (!ParseNumbers(text, v) || v.size() != 6) return false;
    m = MATRIX::FromRecord(v[0], v[1], v[2], v[3], v[4], v[5]);
    return true;
}

std::string Flags(unsigned flags) {
    std::string text;
    for (const auto& word : NativeWords::kFlags) {
        // Words follow the table's order, so equal flags give equal text; a bit without a word is
        // dropped.
        if (!(flags & word.value)) continue;
        if (!text.empty()) text += ' ';
        text += word.text;
    }
    return text;
}

bool ParseFlags(std::string_view text, unsigned& flags) {
    flags = 0;
    return EachWord(text, [&flags](std::string_view word) {
        NodeFlags flag{};
        if (!NativeWords::ValueOf(NativeWords::kFlags, word, flag)) return false;
        flags |= flag;
        return true;
    });
}

std::string Rgb(std::uint32_t rgb) {
    static const char kHex[] = "0123456789abcdef";
    std::string text = "#";
    // Starting at bit 20 takes the low 24 bits, six digits; the top byte is ignored.
    for (int shift = 20; shift >= 0; shift -= 4) text += kHex[(rgb >> shift) & 0xf];
    return text;
}

bool ParseRgb(std::string_view text, std::uint32_t& rgb) {
    if (text.size() != 7 || text[0] != '#') return false;
    auto result = std::from_chars(text.data() + 1, text.data() + 7, rgb, 16);
    return result.ec == std::errc() && result.ptr == text.data() + 7;
}

bool ParseVersion(std::string_view text, int& major, int& minor) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return false;
    auto whole = [](std::string_view digits, int& value) {
        // Six digits at most, so the value fits an int and from_chars cannot overflow. A second
        // dot, as in "1.2.3", leaves "2.3" for the minor part and fails the digit test.
        if (digits.empty() || digits.size() > 6) return false;
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return true;
    };
    return whole(text.substr(0, dot), major) && whole(text.substr(dot + 1), minor);
}

std::string Pixels(const std::vector<std::uint32_t>& pixels) {
    static const char kHex[] = "0123456789abcdef";
    std::string text(pixels.size() * 8, '0');
    char* out = text.data();
    for (std::uint32_t pixel : pixels)
        for (int shift = 28; shift >= 0; shift -= 4) *out++ = kHex[(pixel >> shift) & 0xf];
    return text;
}

bool ParsePixels(std::string_view text, size_t count, std::vector<std::uint32_t>& pixels) {
    // Dividing the length avoids count * 8, which could overflow, and checking before the resize
    // keeps the allocation in proportion to the text.
    if (text.size() / 8 != count || text.size() % 8 != 0) return false;
    pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        std::uint32_t pixel = 0;
        for (size_t k = 0; k < 8; ++k) {
            const char c = text[8 * i + k];
            // Only lowercase digits count here, whereas ParseRgb also takes uppercase ones.
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return false;
            pixel = (pixel << 4) | static_cast<std::uint32_t>(digit);
        }
        pixels[i] = pixel;
    }
    return true;
}

}  // namespace NativeValues
