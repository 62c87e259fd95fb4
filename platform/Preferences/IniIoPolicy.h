// A store's texts in an INI file: the key's text before its last "/" is the
// section (after an optional prefix), the rest the key; values that are not
// plain are written escaped.
#pragma once

#include <string>

#include "Preferences/IoPolicy.h"

namespace QvoPref {

// The text that tells a missing key apart from an empty value.
inline constexpr const wchar_t* kIniAbsentSentinel = L"{D2D90953-6E3B-4a5c-818C-1A0DA77231B8}";

// A value is written as it is when it holds only letters, digits and
// "-_ .:<>\/()[]!$" and neither begins nor ends with a blank, and does not
// begin with ">" (which marks escaped text). Any other value is written as
// ">" and four lowercase hexadecimal digits per UTF-16 unit. The empty value
// stays empty.
QvoString EscapeIniValue(const QvoString& text);
// The inverse; text that does not begin with ">" is returned as it is.
QvoString UnescapeIniValue(const QvoString& text);

class IniIoPolicy final : public IoPolicy {
public:
    IniIoPolicy(const QvoString& filePath, const QvoString& sectionPrefix);

    bool Read(const QvoString& key, QvoString& text) const override;
    bool Write(const QvoString& key, const QvoString& text) override;
    bool Enumerate(std::vector<std::pair<QvoString, QvoString>>& items) const override;
    std::unique_ptr<IoPolicy> Clone() const override;

    QvoString MakeSection(const QvoString& key) const;
    static QvoString MakeKeyName(const QvoString& key);

    const QvoString& GetFilePath() const noexcept { return m_filePath; }
    // The reason of the last failed write, or empty.
    const std::string& GetLastError() const noexcept { return m_lastError; }

private:
    QvoString m_filePath;
    QvoString m_sectionPrefix;
    std::string m_lastError;
};

}  // namespace QvoPref
