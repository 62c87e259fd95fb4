/*
 * Checks the text helpers: a fallback replaces an empty value or a number, and a "%s" inside the
 * inserted text is copied through rather than formatted again.
 */
#include "cloud/CloudValueRoutines.h"

#include <gtest/gtest.h>

TEST(CloudValueRoutines, TextsFromValuesAndFormats) {
    EXPECT_EQ(AnyToStringOr(QvoUtils::Any(), L"fallback"), QvoString(L"fallback"));
    EXPECT_EQ(AnyToStringOr(QvoUtils::Any(42), L"fallback"), QvoString(L"fallback"));
    EXPECT_EQ(AnyToStringOr(QvoUtils::Any(QvoString(L"held")), L"fallback"), QvoString(L"held"));
    EXPECT_EQ(FormatWithString(L"A file named \"%s\"?", L"a%sb"), QvoString(L"A file named \"a%sb\"?"));
    EXPECT_EQ(FormatVersionString(22, 0, 1, 7), QvoString(L"22.0.1.7"));
}
