/*
 * Checks how settings values turn into text and back, for unsigned numbers and for lists of
 * strings. The free Parse and Format functions are tested first with tables of cases, then the
 * policy classes that carry the same conversions through the type-erased Any. Text that cannot be
 * read and an Any of the wrong type are both expected to throw BadConversion.
 */
#include <gtest/gtest.h>

#include "Settings/SettingsTextPolicies.h"

namespace {

using QvoPref::Detail::BadConversion;
using Strings = std::vector<QvoString>;

TEST(SettingsTextPolicies, UnsignedTextsReadWithinThirtyTwoBitsOnly) {
    struct Case {
        const wchar_t* text;
        bool ok;
        uint32_t value;
    };
    // Both edges are covered: 4294967295 is the largest value taken and 4294967296 is one too
    // many. Of the two negative texts, -1 wraps to the largest value while -2 is refused.
    const Case cases[] = {
        {L"12", true, 12},          {L"0", true, 0},           {L"+7", true, 7},
        {L"-1", true, 4294967295u}, {L"4294967295", true, 4294967295u},
        {L"4294967296", false, 0},  {L"-2", false, 0},         {L"1x", false, 0},
        {L"", false, 0},            {L" 1", false, 0},         {L"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.text).ToUtf8());
        if (c.ok)
            EXPECT_EQ(Settings::ParseUnsignedText(c.text), c.value);
        else
            EXPECT_THROW(Settings::ParseUnsignedText(c.text), BadConversion);
    }
    // Written as a signed number, so the largest value comes back through "-1".
    EXPECT_EQ(Settings::FormatUnsignedText(4294967295u), L"-1");
    EXPECT_EQ(Settings::FormatUnsignedText(12), L"12");
}

TEST(SettingsTextPolicies, StringListsRoundTripWithLengthsInUtf16Units) {
    // Each string is written as its length in angle brackets followed by its characters. The
    // length decides where a string ends, so <3>x can be stored unescaped as <4><3>x. An empty
    // string still leaves a <0>, while an empty list gives empty text.
    const std::pair<Strings, const wchar_t*> cases[] = {
        {{}, L""},
        {{L"ab", L"c"}, L"<2>ab<1>c"},
        {{L"ab", L"", L"c"}, L"<2>ab<0><1>c"},
        {{L"<3>x", L">"}, L"<4><3>x<1>>"},
        // One character beyond the basic plane counts two units.
        {{QvoString::FromUtf8("\xF0\x9F\x98\x80" "a"), L"b"}, L"<3>\U0001F600a<1>b"},
    };
    for (const auto& [strings, text] : cases) {
        SCOPED_TRACE(QvoString(text).ToUtf8());
        EXPECT_EQ(Settings::FormatStringListText(strings), text);
        EXPECT_EQ(Settings::ParseStringListText(text), strings);
    }
}

TEST(SettingsTextPolicies, BrokenListTextsAreRefusedAndAShortLastStringIsTaken) {
    // In order: no length at all, an unclosed bracket, a length that is no number, stray text
    // where the next length should start, an empty length and a negative one.
    for (const wchar_t* text : {L"ab", L"<2ab", L"<x>ab", L"<2>ab c", L"<>a", L"<-2>ab"}) {
        SCOPED_TRACE(QvoString(text).ToUtf8());
        EXPECT_THROW(Settings::ParseStringListText(text), BadConversion);
    }
    // The length promises five characters but two remain, and those two are taken.
    EXPECT_EQ(Settings::ParseStringListText(L"<5>ab"), Strings{L"ab"});
}

TEST(SettingsTextPolicies, PoliciesConvertThroughAnyAndRefuseOtherTypes) {
    const Settings::StringListTextPolicy list;
    EXPECT_EQ(list.ToText(QvoUtils::Any(Strings{L"ab", L"c"})), L"<2>ab<1>c");
    EXPECT_EQ(QvoUtils::any_cast<Strings>(list.FromText(L"<1>x")), Strings{L"x"});
    EXPECT_THROW(list.ToText(QvoUtils::Any(5)), BadConversion);
    const Settings::UnsignedTextPolicy number;
    EXPECT_EQ(QvoUtils::any_cast<uint32_t>(number.FromText(L"-1")), 4294967295u);
    // The literal 5 is an int, and the policy wants exactly uint32_t, so even a value that would
    // fit is refused.
    EXPECT_THROW(number.ToText(QvoUtils::Any(5)), BadConversion);
    EXPECT_TRUE(number.Equals(QvoUtils::Any(uint32_t{3}), QvoUtils::Any(uint32_t{3})));
}

}  // namespace
