/*
 * Covers the way from a preference key and value to a line in an INI file and back. The key is
 * split at its last slash into section and name, the value is escaped if plain text could not
 * carry it, and reading undoes both. The parameterised cases check the escaped form and the round
 * trip together, while the fixture tests plant raw bytes to cover files that this policy would not
 * write itself. IniProfile keeps contents in memory, so bytes planted behind its back must be
 * followed by Forget.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Preferences/IniIoPolicy.h"
#include "Preferences/IniProfile.h"
#include "Utilities/File.h"
#include "platform/Utilities/TempHome.h"

using QvoPref::EscapeIniValue;
using QvoPref::IniIoPolicy;

// One value with the exact text expected for it. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct EscapeCase {
    const char* name;
    QvoString value;
    QvoString written;
};

// GoogleTest finds this overload by argument lookup and prints the name in messages instead of the
// bytes of the struct.
inline void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class IniEscapeTest : public ::testing::TestWithParam<EscapeCase> {
protected:
    TempHome home;
};

TEST_P(IniEscapeTest, IsWrittenAsExpectedAndReadsBackUnchanged) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(EscapeIniValue(c.value), c.written);
    IniIoPolicy ini(home.File("p.ini"), QvoString());
    ASSERT_TRUE(ini.Write(L"Section/Key", c.value));
    QvoString read;
    ASSERT_TRUE(ini.Read(L"Section/Key", read));
    EXPECT_EQ(read, c.value);
}

// An escaped value is > followed by four hex digits for each UTF-16 unit of the whole text: "a "
// gives >00610020, and U+1F600 gives the pair d83d, de00. Text that already begins with > is
// escaped as well, or it could be taken for an escape when read. The Sentinel case gets its
// expected text from EscapeIniValue itself, so there the round trip is the real check.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniEscapeTest,
    ::testing::Values(
        EscapeCase{"PlainCharacters", L"azAZ09-_ .:<>\\/()[]!$", L"azAZ09-_ .:<>\\/()[]!$"},
        EscapeCase{"InnerBlank", L"a b", L"a b"},
        EscapeCase{"LeadingBlank", L" a", L">00200061"},
        EscapeCase{"TrailingBlank", L"a ", L">00610020"},
        EscapeCase{"Tab", L"\t", L">0009"},
        EscapeCase{"QuoteEqualsSemicolonHash", L"\"=;#", L">0022003d003b0023"},
        EscapeCase{"Accent", L"\u00e9", L">00e9"},
        EscapeCase{"FourDigitsEach", QvoString(L"\u000f\u00ff\u0fff"), L">000f00ff0fff"},
        EscapeCase{"OutsideTheBasicPlane", QvoString(L"\U0001F600"), L">d83dde00"},
        EscapeCase{"BeginsWithGreaterThan", L">abc", L">003e006100620063"},
        EscapeCase{"LooksEscaped", L">00e9", L">003e0030003000650039"},
        EscapeCase{"Sentinel", L"{D2D90953-6E3B-4a5c-818C-1A0DA77231B8}", EscapeIniValue(L"{D2D90953-6E3B-4a5c-818C-1A0DA77231B8}")},
        EscapeCase{"Empty", L"", L""}),
    [](const auto& info) { return info.param.name; });

class IniIoPolicyTest : public ::testing::Test {
protected:
    void Write(const std::string& bytes) {
        ASSERT_TRUE(SystemIO::File::WriteAll(path, bytes));
        QvoPref::IniProfile::Forget(path);
    }
    // Keep this order: path is built from home, and ini from path.
    TempHome home;
    QvoString path = home.File("p.ini");
    IniIoPolicy ini{path, QvoString()};
};

TEST_F(IniIoPolicyTest, AnEmptyValueIsPresentAndAMissingKeyIsAbsent) {
    Write("[S]\nempty=\n");
    // Starts out filled, so the next check proves that Read empties the text for a present but
    // empty key.
    QvoString text = L"unchanged";
    ASSERT_TRUE(ini.Read(L"S/empty", text));
    EXPECT_EQ(text, QvoString());
    EXPECT_FALSE(ini.Read(L"S/missing", text));
}

TEST_F(IniIoPolicyTest, AStoredSentinelReadsAsAbsent) {
    Write("[S]\nk={D2D90953-6E3B-4a5c-818C-1A0DA77231B8}\n");
    QvoString text;
    // Only the bare form means absent. The same text passed to Write is escaped and reads back as
    // a value, as the Sentinel case shows.
    EXPECT_FALSE(ini.Read(L"S/k", text));
}

TEST_F(IniIoPolicyTest, ALongValueIsReadWhole) {
    const QvoString value(300, L'x');
    ASSERT_TRUE(ini.Write(L"S/long", value));
    QvoString text;
    ASSERT_TRUE(ini.Read(L"S/long", text));
    EXPECT_EQ(text, value);
    const QvoString exact(255, L'y');  // fills the first buffer exactly: must grow once
    ASSERT_TRUE(ini.Write(L"S/exact", exact));
    ASSERT_TRUE(ini.Read(L"S/exact", text));
    EXPECT_EQ(text, exact);
}

TEST_F(IniIoPolicyTest, TheSectionIsTheTextBeforeTheLastSlash) {
    EXPECT_EQ(ini.MakeSection(L"Options - Gravity/SnapToPage"), QvoString(L"Options - Gravity"));
    EXPECT_EQ(IniIoPolicy::MakeKeyName(L"a/b/c"), QvoString(L"c"));
    EXPECT_EQ(ini.MakeSection(L"a/b/c"), QvoString(L"a/b"));
    EXPECT_EQ(ini.MakeSection(L"NoSlash"), QvoString());
    // The prefix is joined with a slash only if the key has a section of its own; k alone gives
    // Workspace without a trailing slash.
    IniIoPolicy prefixed(path, L"Workspace");
    EXPECT_EQ(prefixed.MakeSection(L"S/k"), QvoString(L"Workspace/S"));
    EXPECT_EQ(prefixed.MakeSection(L"k"), QvoString(L"Workspace"));
}

TEST_F(IniIoPolicyTest, AKeyWithoutSlashGoesToTheSectionWithTheEmptyName) {
    ASSERT_TRUE(ini.Write(L"Lonely", L"1"));
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    EXPECT_EQ(bytes, "[]\nLonely=1\n");
    std::vector<std::pair<QvoString, QvoString>> items;
    ASSERT_TRUE(ini.Enumerate(items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, QvoString(L"Lonely"));
}

TEST_F(IniIoPolicyTest, OldPlainValuesBeginningWithGreaterThanReadAsTheyStand) {
    // Both values have three hex digits after the >, which is no multiple of four, so neither can
    // be an escape and the > stays part of the text.
    Write("[S]\nold=>abc\nodd=>00e\n");
    QvoString text;
    ASSERT_TRUE(ini.Read(L"S/old", text));
    EXPECT_EQ(text, QvoString(L">abc"));
    ASSERT_TRUE(ini.Read(L"S/odd", text));
    EXPECT_EQ(text, QvoString(L">00e"));
}

TEST_F(IniIoPolicyTest, AFailedWriteSaysWhy) {
    // The section header is never closed, which makes the file damaged, and a damaged file is not
    // written to.
    Write("[S\n");
    EXPECT_FALSE(ini.Write(L"S/k", L"1"));
    EXPECT_FALSE(ini.GetLastError().empty());
}
