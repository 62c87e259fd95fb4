/*
 * Checks a format text piece by piece and rebuilds it so that it matches the single 64-bit
 * argument passed to it. ScanConversion measures one conversion at a time; FormatWithValue copies
 * plain text, rewrites the integer conversion and gives up on anything else.
 */
#include "AppFrameWork/QZApp/FormatWithValue.h"

#include <cwctype>

namespace {

// The position after the conversion starting at `at` (the "%"), and whether
// it is an integer conversion; npos when the conversion is not understood.
size_t ScanConversion(std::wstring_view text, size_t at, bool& isInteger, bool& isPercent) {
    size_t i = at + 1;
    isInteger = isPercent = false;
    if (i < text.size() && text[i] == L'%') {
        isPercent = true;
        return i + 1;
    }
    while (i < text.size() && std::wcschr(L"-+ #0", text[i])) ++i;
    while (i < text.size() && std::iswdigit(text[i])) ++i;
    // The longer sizes are tried first; after a single "l", the second one of "lld" would be taken
    // for the type and refused.
    if (text.substr(i, 3) == L"I64") i += 3;
    else if (text.substr(i, 2) == L"ll") i += 2;
    else if (i < text.size() && text[i] == L'l') i += 1;
    // wcschr also finds the terminating null, so that character is excluded separately.
    if (i < text.size() && std::wcschr(L"diuxXo", text[i]) && text[i] != L'\0') {
        isInteger = true;
        return i + 1;
    }
    return std::wstring_view::npos;
}

}  // namespace

QvoString FormatWithValue(const QvoString& format, std::int64_t value) {
    std::wstring_view text = format.view();
    std::wstring checked;
    int conversions = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != L'%') {
            checked += text[i++];
            continue;
        }
        bool isInteger, isPercent;
        size_t end = ScanConversion(text, i, isInteger, isPercent);
        // "%d of %d" comes back unchanged, because its second conversion would read an argument
        // that is not passed.
        if (end == std::wstring_view::npos || (isInteger && ++conversions > 1)) return format;
        std::wstring conversion(text.substr(i, end - i));
        if (isInteger) {
            // Normalise the size to "ll" so the one argument is read as 64 bits.
            size_t type = conversion.size() - 1;
            // "%05ld" has its size at 3 and its type at 4, so the head "%05" gives "%05lld"; "%d"
            // has no size and becomes "%lld".
            size_t sizeStart = conversion.find_first_of(L"lI");
            std::wstring head = conversion.substr(0, sizeStart == std::wstring::npos ? type : sizeStart);
            conversion = head + L"ll" + conversion[type];
        }
        checked += conversion;
        i = end;
    }
    // Formatting still runs without a number, to turn "%%" into "%".
    if (conversions == 0) return QvoString::Format(checked.c_str());
    return QvoString::Format(checked.c_str(), static_cast<long long>(value));
}
