/*
 * Turns preference values into text and back for the conversion policies. Integers are read
 * strictly and checked against a range, while doubles have a strict pair of functions and a more
 * lenient pair for stored preferences. Text that cannot be converted raises BadConversion, except
 * that a Json::Array reads text that is not JSON as empty. Stored doubles are read and written in
 * the C locale, so a file means the same whatever locale the process uses.
 */
#include "Preferences/Conversion.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <locale.h>

#include "Utilities/Json.h"

namespace QvoPref::Detail {

namespace {
// Only plain ASCII digits are accepted; anything else is not a number.
std::string AsciiOrThrow(const QvoString& text) {
    std::string ascii;
    for (size_t i = 0; i < text.length(); ++i) {
        const wchar_t ch = text[i];
        // Lets all printable ASCII through, letters and blanks included; the callers judge the
        // number itself. After this test the narrowing below loses nothing.
        if (ch < 0x20 || ch > 0x7e) throw BadConversion("not a number");
        ascii += static_cast<char>(ch);
    }
    return ascii;
}
}  // namespace

bool IsDecimalNumberString(const QvoString& text) {
    size_t pos = 0;
    if (pos < text.length() && (text[pos] == L'+' || text[pos] == L'-')) ++pos;
    // A sign alone is not a number. "-5" passes, while "+-5" fails in the loop at its second sign.
    if (pos == text.length()) return false;
    for (; pos < text.length(); ++pos)
        if (text[pos] < L'0' || text[pos] > L'9') return false;
    return true;
}

long long ParseInteger(const QvoString& text, long long lo, long long hi) {
    if (!IsDecimalNumberString(text)) throw BadConversion("not a number");
    std::string ascii = AsciiOrThrow(text);
    bool negative = false;
    size_t pos = 0;
    if (pos < ascii.size() && (ascii[pos] == '+' || ascii[pos] == '-')) negative = ascii[pos++] == '-';
    if (pos == ascii.size()) throw BadConversion("not a number");
    unsigned long long magnitude = 0;
    for (; pos < ascii.size(); ++pos) {
        const char ch = ascii[pos];
        if (ch < '0' || ch > '9') throw BadConversion("not a number");
        magnitude = magnitude * 10 + static_cast<unsigned>(ch - '0');
        if (magnitude > (1ull << 62)) throw BadConversion("out of range");
    }
    const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    // Both bounds are inclusive: with the 32-bit limits -2147483648 is accepted and 2147483648
    // throws.
    if (value < lo || value > hi) throw BadConversion("out of range");
    return value;
}

unsigned long long ParseUnsigned(const QvoString& text, unsigned long long hi) {
    QvoString digits = text;
    if (!digits.empty() && digits[0] == L'+') digits = digits.Mid(1);
    // Tested on the text rather than the value, so "-0" throws as well.
    if (!digits.empty() && digits[0] == L'-') throw BadConversion("negative");
    // hi has to fit a signed 64-bit integer, since ParseInteger compares signed values.
    return static_cast<unsigned long long>(ParseInteger(digits, 0, static_cast<long long>(hi)));
}

double ParseDouble(const QvoString& text) {
    const std::string ascii = AsciiOrThrow(text);
    if (ascii.empty()) throw BadConversion("not a number");
    const char* begin = ascii.data();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over.
    if (*begin == '+') ++begin;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    // The number must use up the whole text, so "1.5x" fails. from_chars also reads "inf" and
    // "nan", which the finite test turns away.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) throw BadConversion("not a number");
    return value;
}

QvoString FormatDouble(double value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double:
    // 0.1 becomes "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return L"0";
    return QvoString::FromUtf8(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

namespace {

locale_t CLocale() {
    // Created once and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

bool IsValidNumberText(const QvoString& text) {
    if (text.empty()) return false;
    // Checks the characters, not their order. wcschr also finds the terminating zero, so a zero
    // character inside the text needs its own test.
    for (size_t i = 0; i < text.length(); ++i)
        if (!std::wcschr(L"0123456789+-dDeE.", text[i]) || text[i] == 0) return false;
    return true;
}

}  // namespace

double ParseStoredDouble(const QvoString& text) {
    QvoString candidate = text;
    // The first round takes the text as it is, the second with commas as points: "1,5" fails,
    // becomes "1.5" and reads 1.5. A text with a blank fails both rounds.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (IsValidNumberText(candidate)) {
            const double value = wcstod_l(candidate.c_str(), nullptr, CLocale());
            // A value beyond the doubles could not be written back.
            if (!std::isfinite(value)) throw BadConversion("out of range");
            return value;
        }
        candidate.Replace(L",", L".");
    }
    throw BadConversion("not a number");
}

QvoString FormatStoredDouble(double value) {
    char buffer[128];
    // Switches the locale of this thread only, so that snprintf writes a point; it is put back at
    // once because other code on the thread depends on it.
    const locale_t previous = uselocale(CLocale());
    // 64 digits show the double's exact value: 0.5 stays "0.5", while 0.1 becomes
    // 0.1000000000000000055511151231257827021181583404541015625.
    const int length = std::snprintf(buffer, sizeof buffer, "%.64g", value);
    uselocale(previous);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return FormatDouble(value);
    return QvoString::FromUtf8(std::string_view(buffer, static_cast<size_t>(length)));
}

QvoString ConversionPolicy<std::vector<QvoString>>::ToText(const std::vector<QvoString>& value) {
    nlohmann::json array = nlohmann::json::array();
    for (const QvoString& item : value) array.push_back(item.ToUtf8());
    return QvoString::FromUtf8(array.dump());
}

std::vector<QvoString> ConversionPolicy<std::vector<QvoString>>::FromText(const QvoString& text) {
    const std::string utf8 = text.ToUtf8();
    const nlohmann::json array = Json::Parse(utf8);
    if (array.is_discarded() || !array.is_array()) throw BadConversion("not a list of texts");
    std::vector<QvoString> result;
    for (const auto& item : array) {
        // One item of another type refuses the whole list: ["a", 1] throws rather than giving "a".
        if (!item.is_string()) throw BadConversion("not a list of texts");
        result.push_back(QvoString::FromUtf8(item.get<std::string>()));
    }
    return result;
}

QvoString ConversionPolicy<Json::Object>::ToText(const Json::Object& value) { return QvoString::FromUtf8(value.Dump()); }

Json::Object ConversionPolicy<Json::Object>::FromText(const QvoString& text) {
    auto parsed = Json::Object::Parse(text.ToUtf8());
    if (!parsed) throw BadConversion("not a JSON object");
    return *parsed;
}

QvoString ConversionPolicy<Json::Array>::ToText(const Json::Array& value) { return QvoString::FromUtf8(value.Dump()); }

Json::Array ConversionPolicy<Json::Array>::FromText(const QvoString& text) {
    nlohmann::json parsed = Json::Parse(text.ToUtf8());
    // Must come before the array test, since a discarded value is not an array either and would
    // throw there.
    if (parsed.is_discarded()) return Json::Array();
    // Other JSON is refused, so that the preference keeps its default.
    if (!parsed.is_array()) throw BadConversion("not a JSON array");
    return Json::Array(std::move(parsed));
}

}  // namespace QvoPref::Detail
