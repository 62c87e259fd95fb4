/*
 * Tests converting between bytes in a named encoding and text. Decoding, encoding and
 * reinterpreting each return a result with an ok flag, and a failed decode or encode carries a
 * reason and no partial output. Reinterpret chains the two directions, encoding text with one name
 * and decoding the bytes with another.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextEngine/TextEncoding.h"

using namespace TextEncoding;

TEST(TextEncodingTest, DecodesValidBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* encoding;
        const wchar_t* text;
    };
    // The UTF-16 bytes need an explicit length, because a plain literal would end at its first
    // zero byte.
    const Case cases[] = {
        {"utf-8 with a character beyond 16 bits", "a\xC3\xA9\xF0\x9F\x98\x80", "UTF-8", L"a\u00E9\U0001F600"},
        {"single-byte code page", "caf\xE9 \x80", "windows-1252", L"caf\u00E9 \u20AC"},
        {"alias of a code page", "\xE9", "latin1", L"\u00E9"},
        {"utf-16 little endian", std::string("h\0i\0", 4), "UTF-16LE", L"hi"},
        {"no bytes", "", "UTF-8", L""},
    };
    for (const Case& c : cases) {
        const Decoded result = DecodeBytes(c.bytes, c.encoding);
        EXPECT_TRUE(result.ok) << c.name;
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_TRUE(result.error.empty()) << c.name;
    }
}

TEST(TextEncodingTest, RefusesInvalidInputWithAReason) {
    struct Case {
        const char* name;
        std::string bytes;
        // A std::string rather than a char pointer, so that one case can hold a name with a zero
        // byte in the middle. Cut at that byte it would read as the valid name UTF-8.
        std::string encoding;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"stray continuation byte", "ok\x80", "UTF-8", L"not valid text"},
        {"cut-off sequence", "\xE2\x82", "UTF-8", L"not valid text"},
        {"overlong form", "\xC0\xAF", "UTF-8", L"not valid text"},
        {"odd utf-16 length", std::string("a\0b", 3), "UTF-16LE", L"not valid text"},
        {"unknown encoding", "abc", "no-such-encoding", L"Unknown text encoding"},
        {"empty encoding name", "abc", "", L"Unknown text encoding"},
        {"name with a zero byte", "abc", std::string("UTF-8\0x", 7), L"Unknown text encoding"},
    };
    for (const Case& c : cases) {
        const Decoded result = DecodeBytes(c.bytes, c.encoding);
        EXPECT_FALSE(result.ok) << c.name;
        // Even the readable start of a broken input, such as "ok" before the stray byte, must not
        // be returned.
        EXPECT_TRUE(result.text.empty()) << c.name;
        EXPECT_TRUE(result.error.Contains(c.reason)) << c.name << ": " << result.error.ToUtf8();
    }
    // One byte over the limit is refused although the content is valid UTF-8.
    EXPECT_FALSE(DecodeBytes(std::string(kMaxBytes + 1, 'a'), "UTF-8").ok);
    EXPECT_TRUE(IsKnownEncoding("windows-1251"));
    EXPECT_FALSE(IsKnownEncoding("no-such-encoding"));
}

TEST(TextEncodingTest, EncodesAndRefusesCharactersTheEncodingLacks) {
    const Encoded latin = EncodeText(L"caf\u00E9", "ISO-8859-1");
    ASSERT_TRUE(latin.ok);
    EXPECT_EQ(latin.bytes, "caf\xE9");
    // This Chinese character has no place in ISO-8859-1, and it is refused rather than replaced by
    // a substitute.
    const Encoded refused = EncodeText(L"\u4E2D", "ISO-8859-1");
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_TRUE(refused.error.Contains(L"cannot hold"));
}

// Text read as the wrong code page comes back whole.
TEST(TextEncodingTest, ReinterpretMendsTextReadThroughTheWrongEncoding) {
    // The two wrong characters encode to the bytes C3 A9 in windows-1252, and those bytes read as
    // UTF-8 are the single letter é.
    const Decoded mended = Reinterpret(L"caf\u00C3\u00A9", "windows-1252", "UTF-8");
    ASSERT_TRUE(mended.ok);
    EXPECT_EQ(mended.text, L"caf\u00E9");
    EXPECT_FALSE(Reinterpret(L"caf\u00E9", "windows-1252", "UTF-8").ok);  // 0xE9 alone is no UTF-8
}
