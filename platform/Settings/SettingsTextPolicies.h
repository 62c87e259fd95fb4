// The text forms the settings component keeps its values in: unsigned
// 32-bit numbers, and lists of strings as "<n>" length prefixes (n in UTF-16
// units) each followed by its string ("<2>ab<1>c").
#pragma once

#include <cstdint>
#include <vector>

#include "Preferences/Conversion.h"

namespace Settings {

// Written as a signed 32-bit number, so 4294967295 is "-1". Read: a decimal
// number from 0 to 4294967295, or -1 for 4294967295; anything else throws
// BadConversion.
QvoString FormatUnsignedText(uint32_t value);
uint32_t ParseUnsignedText(const QvoString& text);

// Throws BadConversion when a prefix is missing or broken; a last string
// shorter than its prefix says is taken as it is.
QvoString FormatStringListText(const std::vector<QvoString>& strings);
std::vector<QvoString> ParseStringListText(const QvoString& text);

class UnsignedTextPolicy final : public QvoPref::Detail::IConversionPolicy {
public:
    QvoString ToText(const QvoUtils::Any& value) const override;
    QvoUtils::Any FromText(const QvoString& text) const override;
    std::unique_ptr<IConversionPolicy> Clone() const override { return std::make_unique<UnsignedTextPolicy>(); }
    bool Equals(const QvoUtils::Any& a, const QvoUtils::Any& b) const override;
};

class StringListTextPolicy final : public QvoPref::Detail::IConversionPolicy {
public:
    QvoString ToText(const QvoUtils::Any& value) const override;
    QvoUtils::Any FromText(const QvoString& text) const override;
    std::unique_ptr<IConversionPolicy> Clone() const override { return std::make_unique<StringListTextPolicy>(); }
    bool Equals(const QvoUtils::Any& a, const QvoUtils::Any& b) const override;
};

}  // namespace Settings
