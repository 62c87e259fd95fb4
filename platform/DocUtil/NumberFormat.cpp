#include "DocUtil/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>

#include "DocUtil/FormatTable.h"

namespace {

struct NumberPattern {
    int decimals = 0;
    bool grouped = false;
};

NumberPattern PatternOf(const std::wstring& format) {
    NumberPattern pattern;
    const size_t point = format.find(L'.');
    const std::wstring whole = format.substr(0, point);
    pattern.grouped = whole.find(L',') != std::wstring::npos;
    if (point != std::wstring::npos)
        for (size_t i = point + 1; i < format.size() && (format[i] == L'0' || format[i] == L'#'); ++i) ++pattern.decimals;
    return pattern;
}

// Commas between each three digits of the whole part: "-1234567.5" gives "-1,234,567.5".
std::wstring Grouped(const std::wstring& number) {
    const size_t start = number.find_first_of(L"0123456789");
    const size_t end = std::min(number.find(L'.'), number.size());
    if (start == std::wstring::npos) return number;
    std::wstring whole = number.substr(start, end - start);
    for (size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, L",");
    return number.substr(0, start) + whole + number.substr(end);
}

}  // namespace

QvoString FMTFormatDouble(int formatId, double value) {
    if (!std::isfinite(value)) return {};
    wchar_t buffer[512];
    if (FMTGetFormatType(formatId) == kFormatNumber) {
        const NumberPattern pattern = PatternOf(std::wstring(FMTGetFormatString(formatId).GetString()));
        // Halves round away from zero, as people count; printf would round them to even.
        const double scale = std::pow(10.0, pattern.decimals);
        const double rounded = std::abs(value) < 1e15 ? std::round(value * scale) / scale : value;
        std::swprintf(buffer, std::size(buffer), L"%.*f", pattern.decimals, rounded);
        return QvoString(pattern.grouped ? Grouped(buffer).c_str() : buffer);
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::swprintf(buffer, std::size(buffer), L"%.*g", digits, value);
        if (std::wcstod(buffer, nullptr) == value) break;
    }
    return QvoString(buffer);
}

bool FMTStringToDouble(const QvoString& text, double& value) {
    const std::wstring s(text.GetString());
    const wchar_t* begin = s.c_str();
    wchar_t* end = nullptr;
    const double parsed = std::wcstod(begin, &end);
    if (end == begin) return false;
    while (*end && std::iswspace(*end)) ++end;
    if (*end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
