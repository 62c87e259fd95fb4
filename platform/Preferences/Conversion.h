// Conversion between a preference value and the text stored in a file.
//
// Every stored type has a ConversionPolicy<T>; text that does not convert
// throws BadConversion, which the readers catch so that the entry keeps its
// stored value or default. Enumerations are stored as their numbers.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Strings/QvoString.h"
#include "Utilities/Any.h"

namespace Json {
class Object;
class Array;
}

namespace QvoPref::Detail {

struct BadConversion : std::runtime_error {
    explicit BadConversion(const std::string& what) : std::runtime_error(what) {}
};

// Not empty, an optional single leading sign, then one or more of the
// digits 0 to 9 and nothing else (no blanks).
bool IsDecimalNumberString(const QvoString& text);

// Parses an optional sign followed by at least one digit and nothing else;
// throws when the text has other characters or the value leaves [lo, hi].
long long ParseInteger(const QvoString& text, long long lo, long long hi);
unsigned long long ParseUnsigned(const QvoString& text, unsigned long long hi);
double ParseDouble(const QvoString& text);
QvoString FormatDouble(double value);
// The text of a stored double preference: accepted when it holds only
// "0123456789+-dDeE." and is not empty, and read from its start as the C
// library's wcstod reads it (in the C locale, so "1d2" reads 1 and "+-" 0);
// failing that, once more with each "," as ".". Throws BadConversion.
double ParseStoredDouble(const QvoString& text);
// Every significant digit of the value ("%.64g", C locale).
QvoString FormatStoredDouble(double value);

template <typename T, typename Enable = void>
struct ConversionPolicy;

template <>
struct ConversionPolicy<bool> {
    static QvoString ToText(bool value) { return value ? L"1" : L"0"; }
    static bool FromText(const QvoString& text) {
        if (text == L"1") return true;
        if (text == L"0") return false;
        throw BadConversion("not a boolean");
    }
};

template <typename T>
struct ConversionPolicy<T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>>> {
    // "long" is kept to 32 bits so the files match the original platform's.
    static QvoString ToText(T value) { return QvoString::FromUtf8(std::to_string(static_cast<long long>(value))); }
    static T FromText(const QvoString& text) {
        return static_cast<T>(ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
};

template <typename T>
struct ConversionPolicy<T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>>> {
    static QvoString ToText(T value) { return QvoString::FromUtf8(std::to_string(static_cast<unsigned long long>(value))); }
    static T FromText(const QvoString& text) { return static_cast<T>(ParseUnsigned(text, std::numeric_limits<uint32_t>::max())); }
};

template <typename T>
struct ConversionPolicy<T, std::enable_if_t<std::is_enum_v<T>>> {
    static QvoString ToText(T value) { return ConversionPolicy<int>::ToText(static_cast<int>(value)); }
    static T FromText(const QvoString& text) { return static_cast<T>(ConversionPolicy<int>::FromText(text)); }
};

template <>
struct ConversionPolicy<double> {
    static QvoString ToText(double value) { return FormatStoredDouble(value); }
    static double FromText(const QvoString& text) { return ParseStoredDouble(text); }
};

template <>
struct ConversionPolicy<QvoString> {
    static QvoString ToText(const QvoString& value) { return value; }
    static QvoString FromText(const QvoString& text) { return text; }
};

// A list of texts is stored as a JSON array of strings.
template <>
struct ConversionPolicy<std::vector<QvoString>> {
    static QvoString ToText(const std::vector<QvoString>& value);
    static std::vector<QvoString> FromText(const QvoString& text);
};

// A JSON object is stored as its text (the JSON library stays out of every
// preference declaration; a user of the value includes Utilities/Json.h).
template <>
struct ConversionPolicy<Json::Object> {
    static QvoString ToText(const Json::Object& value);
    static Json::Object FromText(const QvoString& text);
};

// A JSON array is stored as its text; a text that is not JSON reads as an
// empty array, and JSON that is not an array does not convert.
template <>
struct ConversionPolicy<Json::Array> {
    static QvoString ToText(const Json::Array& value);
    static Json::Array FromText(const QvoString& text);
};

// The type-erased form a store entry keeps.
class IConversionPolicy {
public:
    virtual ~IConversionPolicy() = default;
    // Throws BadConversion when the value holds another type.
    virtual QvoString ToText(const QvoUtils::Any& value) const = 0;
    virtual QvoUtils::Any FromText(const QvoString& text) const = 0;
    virtual std::unique_ptr<IConversionPolicy> Clone() const = 0;
    // True when both hold this policy's type and compare equal (or both empty).
    virtual bool Equals(const QvoUtils::Any& a, const QvoUtils::Any& b) const = 0;
};

template <typename T>
class TypedConversionPolicy final : public IConversionPolicy {
public:
    QvoString ToText(const QvoUtils::Any& value) const override {
        const T* typed = QvoUtils::any_cast<T>(&value);
        if (!typed) throw BadConversion("value of another type");
        return ConversionPolicy<T>::ToText(*typed);
    }
    QvoUtils::Any FromText(const QvoString& text) const override { return QvoUtils::Any(ConversionPolicy<T>::FromText(text)); }
    std::unique_ptr<IConversionPolicy> Clone() const override { return std::make_unique<TypedConversionPolicy>(); }
    // The held T copied out; false when the value holds another type.
    static bool ToTyped(const QvoUtils::Any& value, T& out) {
        const T* typed = QvoUtils::any_cast<T>(&value);
        if (!typed) return false;
        out = *typed;
        return true;
    }
    static bool FromTyped(const T& value, QvoUtils::Any& out) {
        out = value;
        return true;
    }
    bool Equals(const QvoUtils::Any& a, const QvoUtils::Any& b) const override {
        if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
        const T* x = QvoUtils::any_cast<T>(&a);
        const T* y = QvoUtils::any_cast<T>(&b);
        return x && y && *x == *y;
    }
};

}  // namespace QvoPref::Detail
