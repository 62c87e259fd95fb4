/*
 * Stores preference texts in an INI file by way of IniProfile. A key is split at its last "/" into
 * a section and a key name, with the optional prefix put in front of the section. Write escapes a
 * text before storing it and Read unescapes it, while Enumerate undoes the split and strips the
 * prefix to give back full keys. The file cache and its locking belong to IniProfile; the state
 * kept here is the path, the prefix and the last write error.
 */
#include "Preferences/IniIoPolicy.h"

#include <vector>

#include "Preferences/IniProfile.h"

namespace QvoPref {

namespace {
constexpr std::wstring_view kPlainCharacters =
    L"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_ .:<>\\/()[]!$";

bool IsPlain(const QvoString& text) {
    if (text.empty()) return true;
    // IniProfile trims blanks around values, so a text with an outer blank has to be escaped to
    // keep it.
    if (text[0] == L' ' || text[text.length() - 1] == L' ') return false;
    // A plain ">" at the start would read back as escaped text.
    if (text[0] == L'>') return false;
    for (size_t i = 0; i < text.length(); ++i)
        if (kPlainCharacters.find(text[i]) == std::wstring_view::npos) return false;
    return true;
}

int HexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    return -1;
}
}  // namespace

// For example "a=b" becomes ">0061003d0062", because "=" is not a plain character. A line break
// turns into digits too, which is how a multi-line text gets past IniProfile's refusal of line
// breaks.
QvoString EscapeIniValue(const QvoString& text) {
    if (IsPlain(text)) return text;
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    QvoString escaped(L">");
    for (char16_t unit : text.ToUtf16()) {
        for (int shift = 12; shift >= 0; shift -= 4) escaped += kDigits[(unit >> shift) & 0xF];
    }
    return escaped;
}

QvoString UnescapeIniValue(const QvoString& text) {
    if (text.empty() || text[0] != L'>') return text;
    const size_t digits = text.length() - 1;
    if (digits % 4 != 0) return text;  // not our escaping: keep the text as it stands
    std::u16string units;
    for (size_t i = 1; i < text.length(); i += 4) {
        unsigned unit = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int d = HexDigit(text[i + k]);
            // One bad digit returns the whole text unchanged, never a partly decoded one.
            if (d < 0) return text;
            unit = unit * 16 + static_cast<unsigned>(d);
        }
        units.push_back(static_cast<char16_t>(unit));
    }
    return QvoString::FromUtf16(units);
}

IniIoPolicy::IniIoPolicy(const QvoString& filePath, const QvoString& sectionPrefix)
    : m_filePath(filePath), m_sectionPrefix(sectionPrefix) {}

// With the prefix "App", "ui/grid/size" gives "App/ui/grid" and "size" gives "App"; without a
// prefix, "size" gives the empty section.
QvoString IniIoPolicy::MakeSection(const QvoString& key) const {
    const size_t slash = key.ReverseFind(L'/');
    const QvoString part = slash == QvoString::npos ? QvoString() : key.Left(slash);
    if (m_sectionPrefix.empty()) return part;
    if (part.empty()) return m_sectionPrefix;
    return m_sectionPrefix + L"/" + part;
}

QvoString IniIoPolicy::MakeKeyName(const QvoString& key) {
    const size_t slash = key.ReverseFind(L'/');
    return slash == QvoString::npos ? key : key.Mid(slash + 1);
}

bool IniIoPolicy::Read(const QvoString& key, QvoString& text) const {
    const QvoString section = MakeSection(key), name = MakeKeyName(key);
    // Short values, the common case, cost one call; long ones double the buffer.
    std::vector<wchar_t> buffer(256);
    size_t length = 0;
    for (;;) {
        // GetString cuts at size - 1 characters, so a length of 255 in the first buffer may be a
        // cut value and is read again with 512. A damaged file yields the sentinel as well, so it
        // reads as if the key were absent.
        length = IniProfile::GetString(section, name, kIniAbsentSentinel, buffer.data(), buffer.size(), m_filePath);
        if (length + 1 < buffer.size()) break;
        buffer.resize(buffer.size() * 2);
    }
    const QvoString value(buffer.data(), length);
    if (value == kIniAbsentSentinel) return false;
    text = UnescapeIniValue(value);
    return true;
}

bool IniIoPolicy::Write(const QvoString& key, const QvoString& text) {
    m_lastError.clear();
    return IniProfile::WriteString(MakeSection(key), MakeKeyName(key), EscapeIniValue(text), m_filePath, &m_lastError);
}

bool IniIoPolicy::Enumerate(std::vector<std::pair<QvoString, QvoString>>& items) const {
    std::vector<IniProfile::Item> found;
    if (!IniProfile::Enumerate(m_filePath, found)) return false;
    for (const IniProfile::Item& item : found) {
        QvoString section = item.section;
        if (!m_sectionPrefix.empty()) {
            if (section.EqualsNoCase(m_sectionPrefix.view())) section = QvoString();
            else if (section.length() > m_sectionPrefix.length() && section.StartsWith(m_sectionPrefix + L"/"))
                section = section.Mid(m_sectionPrefix.length() + 1);
            else continue;
        }
        if (item.value == kIniAbsentSentinel) continue;
        items.emplace_back(section.empty() ? item.key : section + L"/" + item.key, UnescapeIniValue(item.value));
    }
    return true;
}

std::unique_ptr<IoPolicy> IniIoPolicy::Clone() const { return std::make_unique<IniIoPolicy>(m_filePath, m_sectionPrefix); }

}  // namespace QvoPref
