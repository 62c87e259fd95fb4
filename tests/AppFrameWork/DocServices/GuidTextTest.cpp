/*
 * Pins down how GUID text is parsed and which of two messages a bad text raises, along with the
 * folding of hex digits and the typed access to a held bool. One table drives the parameterised
 * test: accepted rows are printed back in registry form, rejected rows must throw a
 * std::runtime_error with the exact message.
 */
#include "AppFrameWork/DocServices/GuidText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Utilities/AnyCast.h"

namespace {

struct GuidCase {
    const char* text;
    const char* expected;  // registry form, or the error message
    bool ok;
};

class GuidTextCases : public ::testing::TestWithParam<GuidCase> {};

TEST_P(GuidTextCases, ParsesOrNamesTheFault) {
    const GuidCase& c = GetParam();
    if (c.ok) {
        EXPECT_EQ(GuidToString(ParseGuidText(c.text), true).ToUtf8(), c.expected);
        return;
    }
    try {
        ParseGuidText(c.text);
        // Reached when nothing was thrown, so a bad text that is accepted fails the test instead
        // of passing unnoticed.
        FAIL() << "accepted " << c.text;
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), c.expected);
    }
}

// Braces, a wrong length or a wrong separator are format faults; a text of the right shape with a
// character that is no hex digit, even a blank, gets the digit message. Input may be in either
// case, output is upper case.
INSTANTIATE_TEST_SUITE_P(
    GuidText, GuidTextCases,
    ::testing::Values(
        GuidCase{"00000000-0000-0000-0000-000000000000", "{00000000-0000-0000-0000-000000000000}", true},
        GuidCase{"e2107ebc-f588-46a2-4c90-68db9cbcc70b", "{E2107EBC-F588-46A2-4C90-68DB9CBCC70B}", true},
        GuidCase{"E2107EBC-F588-46A2-4C90-68DB9CBCC70B", "{E2107EBC-F588-46A2-4C90-68DB9CBCC70B}", true},
        GuidCase{"{e2107ebc-f588-46a2-4c90-68db9cbcc70b}", "Wrong GUID string format", false},
        GuidCase{"e2107ebc-f588-46a2-4c90-68db9cbcc70", "Wrong GUID string format", false},
        GuidCase{"e2107ebc-f588-46a2-4c90", "Wrong GUID string format", false},
        GuidCase{"", "Wrong GUID string format", false},
        GuidCase{"e2107ebc-f588-46a2-4c90-68db9cbcc70b0", "Wrong GUID string format", false},
        GuidCase{"e2107ebc:f588-46a2-4c90-68db9cbcc70b", "Wrong GUID string format", false},
        GuidCase{"g2107ebc-f588-46a2-4c90-68db9cbcc70b", "Invalid hexadecimal digit used", false},
        GuidCase{"e2107ebc-f588-46a2-4c90-68db9cbcc7g0", "Invalid hexadecimal digit used", false},
        GuidCase{"e2107ebc-f588-46a2-4c9 -68db9cbcc70b", "Invalid hexadecimal digit used", false}));

TEST(GuidText, HexDigitsFoldIntoTheValue) {
    EXPECT_EQ(ParseHexDigits("ff", 0, 0x12u), 0x12u);
    // A digit shifts the value by four bits: 0x1 becomes 0x1A, then 0x1AB. A count of 0 returns
    // the start value, and a text shorter than the count throws.
    EXPECT_EQ(ParseHexDigits("Ab", 2, 0x1u), 0x1ABu);
    EXPECT_THROW(ParseHexDigits("a", 2, 0), std::runtime_error);
}

TEST(AnyCastBool, GivesTheHeldBoolOrBadCast) {
    QvoUtils::Any flag(true);
    ASSERT_NE(QvoUtils::AnyCast<bool>(flag), nullptr);
    EXPECT_TRUE(*QvoUtils::AnyCast<bool>(flag));
    // Nothing is converted: a held int is refused just like an empty Any.
    EXPECT_THROW(QvoUtils::AnyCast<bool>(QvoUtils::Any(1)), std::bad_cast);
    EXPECT_THROW(QvoUtils::AnyCast<bool>(QvoUtils::Any()), std::bad_cast);
}

}  // namespace
