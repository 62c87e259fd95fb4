#include "Settings/SettingsTextPolicies.h"

#include <limits>

namespace Settings {

using QvoPref::Detail::BadConversion;

QvoString FormatUnsignedText(uint32_t value) {
    return QvoPref::Detail::ConversionPolicy<int32_t>::ToText(static_cast<int32_t>(value));
}

uint32_t ParseUnsignedText(const QvoString& text) {
    // Bounded by hand: the value must fit 32 bits whatever the width of long.
    const long long value = QvoPref::Detail::ParseInteger(text, -1, std::numeric_limits<uint32_t>::max());
    return value == -1 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(value);
}

namespace {
// The index in `text` (from `start`) after `units` UTF-16 units, or the end.
size_t AdvanceUtf16(const QvoString& text, size_t start, uint32_t units) {
    size_t at = start;
    for (uint32_t used = 0; at < text.length() && used < units; ++at)
        used += static_cast<uint32_t>(text[at]) > 0xFFFF ? 2 : 1;
    return at;
}
}  // namespace

QvoString FormatStringListText(const std::vector<QvoString>& strings) {
    QvoString text;
    for (const QvoString& s : strings) {
        text += L"<";
        text += FormatUnsignedText(static_cast<uint32_t>(s.Utf16Length()));
        text += L">";
        text += s;
    }
    return text;
}

std::vector<QvoString> ParseStringListText(const QvoString& text) {
    std::vector<QvoString> strings;
    size_t at = 0;
    while (at < text.length()) {
        if (text[at] != L'<') throw BadConversion("a string of the list lacks its length");
        const size_t close = text.Find(L'>', at);
        if (close == QvoString::npos) throw BadConversion("a length of the list is not closed");
        const uint32_t units = ParseUnsignedText(text.Mid(at + 1, close - at - 1));
        const size_t end = AdvanceUtf16(text, close + 1, units);
        strings.push_back(text.Mid(close + 1, end - close - 1));
        at = end;
    }
    return strings;
}

QvoString UnsignedTextPolicy::ToText(const QvoUtils::Any& value) const {
    const uint32_t* typed = QvoUtils::any_cast<uint32_t>(&value);
    if (!typed) throw BadConversion("value of another type");
    return FormatUnsignedText(*typed);
}

QvoUtils::Any UnsignedTextPolicy::FromText(const QvoString& text) const { return QvoUtils::Any(ParseUnsignedText(text)); }

bool UnsignedTextPolicy::Equals(const QvoUtils::Any& a, const QvoUtils::Any& b) const {
    return QvoPref::Detail::TypedConversionPolicy<uint32_t>().Equals(a, b);
}

QvoString StringListTextPolicy::ToText(const QvoUtils::Any& value) const {
    const auto* typed = QvoUtils::any_cast<std::vector<QvoString>>(&value);
    if (!typed) throw BadConversion("value of another type");
    return FormatStringListText(*typed);
}

QvoUtils::Any StringListTextPolicy::FromText(const QvoString& text) const {
    return QvoUtils::Any(ParseStringListText(text));
}

bool StringListTextPolicy::Equals(const QvoUtils::Any& a, const QvoUtils::Any& b) const {
    return QvoPref::Detail::TypedConversionPolicy<std::vector<QvoString>>().Equals(a, b);
}

}  // namespace Settings
