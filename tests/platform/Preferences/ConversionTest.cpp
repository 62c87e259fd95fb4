/*
 * Checks how preference values turn into text and back. Reading is strict: text that does not
 * match the type as a whole, or lies outside its range, throws BadConversion instead of giving a
 * partial value. Lists and JSON objects must also come back unchanged, and their nesting is
 * limited.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>

#include "Preferences/Conversion.h"
#include "Utilities/Json.h"

using QvoPref::Detail::BadConversion;
using QvoPref::Detail::ConversionPolicy;

struct IntCase {
    const wchar_t* text;
    // Without a value the text has to be refused.
    std::optional<int> value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of IntCase.
// Without it a failing case would be shown as raw bytes.
inline void PrintTo(const IntCase& c, std::ostream* os) { *os << "\"" << QvoString(c.text).ToUtf8() << "\""; }

class IntConversionTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntConversionTest, AcceptsOnlySignedDecimalDigitsIn32Bits) {
    const IntCase& c = GetParam();
    if (c.value) EXPECT_EQ(ConversionPolicy<int>::FromText(c.text), *c.value);
    else EXPECT_THROW(ConversionPolicy<int>::FromText(c.text), BadConversion);
}

// The lowest int is written as a subtraction because 2147483648 alone does not fit an int. The
// refused texts include a sign without digits, a leading space and U+0664, a digit outside ASCII.
INSTANTIATE_TEST_SUITE_P(Cases, IntConversionTest,
                         ::testing::Values(IntCase{L"42", 42}, IntCase{L"+42", 42}, IntCase{L"-7", -7},
                                           IntCase{L"2147483647", 2147483647}, IntCase{L"-2147483648", -2147483647 - 1},
                                           IntCase{L"2147483648", std::nullopt}, IntCase{L"42x", std::nullopt},
                                           IntCase{L"", std::nullopt}, IntCase{L"+", std::nullopt},
                                           IntCase{L" 4", std::nullopt}, IntCase{L"99999999999999999999999", std::nullopt},
                                           IntCase{L"\u0664", std::nullopt}));

TEST(ConversionTest, BoolIsExactlyOneOrZero) {
    EXPECT_EQ(ConversionPolicy<bool>::ToText(true), QvoString(L"1"));
    EXPECT_EQ(ConversionPolicy<bool>::ToText(false), QvoString(L"0"));
    EXPECT_TRUE(ConversionPolicy<bool>::FromText(L"1"));
    EXPECT_FALSE(ConversionPolicy<bool>::FromText(L"0"));
    EXPECT_THROW(ConversionPolicy<bool>::FromText(L"true"), BadConversion);
    EXPECT_THROW(ConversionPolicy<bool>::FromText(L""), BadConversion);
}

TEST(ConversionTest, LongKeepsTo32BitsAndUnsignedRefusesSigns) {
    EXPECT_EQ(ConversionPolicy<long>::FromText(L"2147483647"), 2147483647L);
    // 4294967296 is 2 to the power of 32. It must fail even where long has 64 bits and could hold
    // it.
    EXPECT_THROW(ConversionPolicy<long>::FromText(L"4294967296"), BadConversion);
    EXPECT_EQ(ConversionPolicy<unsigned long>::FromText(L"4294967295"), 4294967295UL);
    // The C library's unsigned parsing accepts a minus sign and wraps the value, so the sign has
    // to be refused explicitly.
    EXPECT_THROW(ConversionPolicy<unsigned long>::FromText(L"-1"), BadConversion);
}

TEST(ConversionTest, DoubleListAndJsonRoundTrip) {
    // The comparison is exact, so the text must carry enough digits to restore the very same
    // double.
    EXPECT_EQ(ConversionPolicy<double>::FromText(ConversionPolicy<double>::ToText(0.1)), 0.1);
    EXPECT_THROW(ConversionPolicy<double>::FromText(L"1.5kg"), BadConversion);
    // The entries hold a comma, a non-ASCII letter and no text at all; joining them with plain
    // commas would lose the first and could lose the last.
    const std::vector<QvoString> list{L"a,b", L"\u00e9", L""};
    EXPECT_EQ(ConversionPolicy<std::vector<QvoString>>::FromText(ConversionPolicy<std::vector<QvoString>>::ToText(list)), list);
    Json::Object object;
    object["files"] = nlohmann::json::array({"a.cdr"});
    EXPECT_EQ(ConversionPolicy<Json::Object>::FromText(ConversionPolicy<Json::Object>::ToText(object)), object);
    // This is valid JSON, but the top level must be an object.
    EXPECT_THROW(ConversionPolicy<Json::Object>::FromText(L"[1,2]"), BadConversion);
    EXPECT_THROW(ConversionPolicy<Json::Object>::FromText(L"{broken"), BadConversion);
}

// Writing and comparing JSON recurse per level, so deeper text is refused
// on reading (brackets inside strings do not count).
TEST(ConversionTest, JsonNestedBeyondTheLimitIsRefused) {
    // The outer object is one level and the arrays supply the rest: a depth of 3 gives
    // {"a":[[inner]]}.
    auto nested = [](int depth, const std::string& inner) {
        return std::string("{\"a\":") + std::string(size_t(depth - 1), '[') + inner + std::string(size_t(depth - 1), ']') + "}";
    };
    // The limit itself is still accepted. The four brackets in the inner string would push the
    // count past it if they were counted.
    const std::string deepest = nested(Json::kMaxNesting, "\"[[[[\"");
    EXPECT_EQ(Json::NestingDepth(deepest), Json::kMaxNesting);
    EXPECT_NO_THROW(ConversionPolicy<Json::Object>::FromText(QvoString::FromUtf8(deepest)));
    EXPECT_THROW(ConversionPolicy<Json::Object>::FromText(QvoString::FromUtf8(nested(100000, "1"))), BadConversion);
    // The list conversion must hold out against deep text too, here with brackets that are not
    // even closed.
    EXPECT_THROW(ConversionPolicy<std::vector<QvoString>>::FromText(QvoString::FromUtf8(std::string(100000, '['))),
                 BadConversion);
}
