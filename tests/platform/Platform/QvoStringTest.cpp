/*
 * Checks the string class: shared buffers, conversion between encodings, splitting, comparison,
 * cutting and formatting. Its length counts wide characters, which here hold a whole code point,
 * so it can differ from the UTF-16 length.
 */
#include <gtest/gtest.h>

#include "Strings/QvoString.h"

TEST(QvoString, CopiesShareOneBufferUntilWritten) {
    QvoString a(L"shared");
    QvoString b = a;
    EXPECT_EQ(a.c_str(), b.c_str());
    // Writing has to detach b first; otherwise the text of a would change with it.
    b += L"!";
    EXPECT_NE(a.c_str(), b.c_str());
    EXPECT_EQ(a, L"shared");
    EXPECT_EQ(b, L"shared!");
}

TEST(QvoString, AppendingItselfKeepsTheText) {
    QvoString a(L"ab");
    // Source and target are the same buffer here, so the text must survive the buffer growing or
    // being replaced during the append.
    a += a;
    EXPECT_EQ(a, L"abab");
}

TEST(QvoString, Utf8AndUtf16RoundTrip) {
    const std::wstring text = L"A\u00e9\u4e2d\U0001F600";
    QvoString s(text);
    EXPECT_EQ(QvoString::FromUtf8(s.ToUtf8()), s);
    EXPECT_EQ(QvoString::FromUtf16(s.ToUtf16()), s);
    EXPECT_EQ(s.length(), 4u);
    // U+1F600 lies beyond the 16-bit range and takes a surrogate pair: three single units and one
    // pair make 5.
    EXPECT_EQ(s.Utf16Length(), 5u);
}

TEST(QvoString, BrokenUtf8BecomesReplacementCharacters) {
    QvoString s = QvoString::FromUtf8("a\xC3");
    EXPECT_EQ(s, L"a\uFFFD");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(QvoString::FromUtf8("\xFF" "b"), L"\uFFFDb");
    // Forms that decode to no character: past U+10FFFF, a surrogate, overlong.
    EXPECT_EQ(QvoString::FromUtf8("\xF5\x82\x82\x82"), L"\uFFFD\uFFFD\uFFFD\uFFFD");
    // These bytes would decode to the surrogate U+D800. Every byte is replaced on its own, giving
    // 3 characters rather than one.
    EXPECT_EQ(QvoString::FromUtf8("\xED\xA0\x80").length(), 3u);
    EXPECT_EQ(QvoString::FromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");
    // The highest valid code point must still pass, one step below the refused forms.
    EXPECT_EQ(QvoString::FromUtf8("\xF4\x8F\xBF\xBF"), QvoString(std::wstring(1, wchar_t(0x10FFFF))));
}

TEST(QvoString, TokenizeSkipsLeadingSeparatorsAndEmptyParts) {
    struct Case { const wchar_t* text; std::vector<std::wstring> parts; };
    const Case cases[] = {
        {L"a;b", {L"a", L"b"}},
        {L";;a;;b;", {L"a", L"b"}},
        {L"", {}},
        {L";;;", {}},
        {L"single", {L"single"}},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> got;
        for (const auto& p : QvoString(c.text).Tokenize(L";")) got.push_back(p.wstr());
        EXPECT_EQ(got, c.parts) << "for \"" << QvoString(c.text).ToUtf8() << "\"";
    }
}

TEST(QvoString, ComparisonExactOrIgnoringCase) {
    QvoString s(L"SelectionChange");
    EXPECT_NE(s, QvoString(L"selectionchange"));
    EXPECT_TRUE(s.EqualsNoCase(L"selectionchange"));
    EXPECT_LT(QvoString(L"a"), QvoString(L"b"));
    // Case is ignored before ordering, so c against D decides. An exact comparison would stop at
    // the first letter and put "abc" after "ABD".
    EXPECT_EQ(QvoString(L"abc").CompareNoCase(L"ABD"), -1);
}

TEST(QvoString, SubstringsAndTrimming) {
    QvoString s(L"  key = value  ");
    EXPECT_EQ(s.Trimmed(), L"key = value");
    EXPECT_EQ(QvoString(L"abcdef").Mid(2, 2), L"cd");
    EXPECT_EQ(QvoString(L"abc").Mid(5), L"");
    EXPECT_EQ(QvoString(L"abc").Left(10), L"abc");
    EXPECT_EQ(QvoString(L"abc").Right(2), L"bc");
    QvoString r(L"a%b%c");
    // The replacement contains the pattern itself, so the search must continue after the inserted
    // text. The result counts the two replacements.
    EXPECT_EQ(r.Replace(L"%", L"%25"), 2u);
    EXPECT_EQ(r, L"a%25b%25c");
}

TEST(QvoString, FormatReadsPercentSAsAWideText) {
    // In a standard wide format a plain %s means narrow text; here it takes wide text, with width
    // and alignment kept. An escaped percent must be passed over as a pair, so "%%s" stays the
    // literal "%s".
    const struct {
        const wchar_t* format;
        const wchar_t* expected;
    } cases[] = {{L"Delete %s?", L"Delete a.pst?"},      {L"[%6s]", L"[ a.pst]"},
                 {L"[%-6s]", L"[a.pst ]"},               {L"%ls", L"a.pst"},
                 {L"100%% %s", L"100% a.pst"},           {L"%%s", L"%s"}};
    for (const auto& c : cases) EXPECT_EQ(QvoString::Format(c.format, L"a.pst"), c.expected) << c.format;
    EXPECT_EQ(QvoString::Format(L"%c%d", L'x', 5), L"x5");
}
