/*
 * Pins down how IniProfile looks up, rewrites and lists the contents of INI files, often byte for
 * byte. Tests plant raw bytes, call the static functions with a path, and compare the returned
 * text or the whole file. Those functions share what they remember about a path, so the fixture
 * calls Forget after planting bytes; one test leaves that out to show that an outside change is
 * noticed. While a DeferredWrites object is open, edits live in memory and reach the file at
 * Commit.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Preferences/IniProfile.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "platform/Utilities/TempHome.h"

using QvoPref::IniProfile;

namespace {
std::string ReadBytes(const QvoString& path) {
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    return bytes;
}

// The returned count sets the length of the result, not a terminator. The default <absent> is a
// text no test stores, so a missing key cannot be confused with an empty value.
QvoString Get(const QvoString& path, const wchar_t* section, const wchar_t* key, size_t size = 256) {
    std::vector<wchar_t> buffer(size);
    const size_t n = IniProfile::GetString(section, key, L"<absent>", buffer.data(), buffer.size(), path);
    return QvoString(buffer.data(), n);
}
}  // namespace

class IniProfileTest : public ::testing::Test {
protected:
    // Armed failures live in a shared journal; one left behind would make a file operation in a
    // later test fail.
    void TearDown() override { QvoUtils::CallJournal::Instance().DisarmAll(); }
    void Write(const std::string& bytes) {
        ASSERT_TRUE(SystemIO::File::WriteAll(path, bytes));
        IniProfile::Forget(path);
    }
    TempHome home;
    QvoString path = home.File("test.ini");
};

TEST_F(IniProfileTest, NamesCompareWithoutCaseValuesAreTrimmedAndTheFirstMatchWins) {
    Write("[Zoom Tool]\n  MouseWheelBehavior =  2  \nmousewheelbehavior=3\n[zoom tool]\nMouseWheelBehavior=4\nOther=5\n");
    EXPECT_EQ(Get(path, L"ZOOM TOOL", L"mousewheelBEHAVIOR"), QvoString(L"2"));
    // Only the first section of a name is searched.
    EXPECT_EQ(Get(path, L"Zoom Tool", L"Other"), QvoString(L"<absent>"));
    EXPECT_EQ(Get(path, L"Zoom Tool", L"Missing"), QvoString(L"<absent>"));
}

TEST_F(IniProfileTest, AMissingFileGivesTheDefaultAndAWriteCreatesIt) {
    EXPECT_EQ(Get(path, L"S", L"K"), QvoString(L"<absent>"));
    ASSERT_TRUE(IniProfile::WriteString(L"S", L"K", L"v", path));
    EXPECT_EQ(ReadBytes(path), "[S]\nK=v\n");
}

TEST_F(IniProfileTest, RewritingKeepsEveryOtherLineAndAddsKeysInsideTheirSection) {
    // The four writes take different paths: X replaces the value on the existing x line, z goes
    // behind the last key of [A] and before the blank line, and the two sections not found are
    // appended in the order of the calls.
    Write("; comment\n[A]\nx=1\n\n[B]\ny=2\nnot a key line\n");
    ASSERT_TRUE(IniProfile::WriteString(L"a", L"X", L"10", path));  // keeps the key's spelling
    ASSERT_TRUE(IniProfile::WriteString(L"A", L"z", L"3", path));
    ASSERT_TRUE(IniProfile::WriteString(L"C", L"w", L"4", path));
    ASSERT_TRUE(IniProfile::WriteString(L"", L"top", L"5", path));
    EXPECT_EQ(ReadBytes(path), "; comment\n[A]\nx=10\nz=3\n\n[B]\ny=2\nnot a key line\n[C]\nw=4\n[]\ntop=5\n");
    EXPECT_EQ(Get(path, L"", L"top"), QvoString(L"5"));
}

TEST_F(IniProfileTest, CarriageReturnLineEndsAndByteOrderMarkAreKept) {
    Write("\xEF\xBB\xBF[A]\r\nx=1\r\n");
    // The new line takes its \r\n from the file, and the accented letter is stored as the two
    // UTF-8 bytes C3 A9.
    ASSERT_TRUE(IniProfile::WriteString(L"A", L"y", L"\u00e9", path));
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[A]\r\nx=1\r\ny=\xC3\xA9\r\n");
}

TEST_F(IniProfileTest, AUtf16FileIsRead) {
    // The length must be given because the text is full of NUL bytes: two bytes of mark and eight
    // units of two bytes make 18.
    const std::string utf16("\xFF\xFE[\0A\0]\0\n\0k\0=\0\xE9\0\n\0", 18);
    Write(utf16);
    EXPECT_EQ(Get(path, L"A", L"k"), QvoString(L"\u00e9"));
}

TEST_F(IniProfileTest, LongValuesAreCutToTheBuffer) {
    Write("[A]\nk=abcdefghij\n");
    // The size includes the terminator, so 4 leaves room for three characters and 11 for all ten.
    EXPECT_EQ(Get(path, L"A", L"k", 4), QvoString(L"abc"));
    EXPECT_EQ(Get(path, L"A", L"k", 11), QvoString(L"abcdefghij"));
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

inline void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// The fixture is not parameterised itself, so WithParamInterface adds the parameter while the
// helpers are inherited.
class DamagedIniTest : public IniProfileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedIniTest, IsReportedReadsAsMissingAndIsNeverOverwritten) {
    Write(GetParam().bytes);
    std::string error;
    EXPECT_FALSE(IniProfile::Check(path, &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(Get(path, L"A", L"k"), QvoString(L"<absent>"));
    // A damaged file reads as if it had no keys. A write based on that view could wipe out the
    // user's other settings, hence the refusal and the byte comparison below.
    EXPECT_FALSE(IniProfile::WriteString(L"A", L"k", L"new", path, &error));
    EXPECT_NE(error.find("not overwritten"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(path), GetParam().bytes);
}

// In InvalidUtf8, C3 needs a continuation byte and 28 is none; in TruncatedSequence, E2 82 stops
// one byte short of a character. NulByte passes its length, or the string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedIniTest,
                         ::testing::Values(DamagedCase{"InvalidUtf8", "[A]\nk=\xC3\x28\n"},
                                           DamagedCase{"NulByte", std::string("[A]\nk=a\0b\n", 9)},
                                           DamagedCase{"OpenSection", "[A\nk=1\n"},
                                           DamagedCase{"TruncatedSequence", "[A]\nk=\xE2\x82"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(IniProfileTest, NamesAndValuesThatWouldBreakTheLinesAreRefused) {
    // Each of these would read back as something else: a line break starts new lines, = moves the
    // end of the name, [ looks like a header and ] closes one early.
    EXPECT_FALSE(IniProfile::WriteString(L"A", L"k", L"one\n[Evil]\nx=1", path));
    EXPECT_FALSE(IniProfile::WriteString(L"A", L"k=v", L"1", path));
    EXPECT_FALSE(IniProfile::WriteString(L"A", L"[k", L"1", path));
    EXPECT_FALSE(IniProfile::WriteString(L"A]", L"k", L"1", path));
    EXPECT_FALSE(IniProfile::WriteString(L"A", L"", L"1", path));
    // No refused call has created the file, not even an empty one.
    EXPECT_FALSE(SystemIO::File::Exists(path));
}

TEST_F(IniProfileTest, DeferredWritesRewriteTheFileOnceAndReportFailure) {
    Write("[A]\nx=1\n");
    {
        IniProfile::DeferredWrites batch(path);
        ASSERT_TRUE(IniProfile::WriteString(L"A", L"x", L"2", path));
        ASSERT_TRUE(IniProfile::WriteString(L"A", L"y", L"3", path));
        EXPECT_EQ(ReadBytes(path), "[A]\nx=1\n");  // nothing written yet
        EXPECT_EQ(Get(path, L"A", L"y"), QvoString(L"3"));  // but read back from memory
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(ReadBytes(path), "[A]\nx=2\ny=3\n");

    // Fails the rename inside the atomic write, so the error arises at Commit and the old file
    // stays in place.
    QvoUtils::CallJournal::Instance().ArmFailure("SystemIO::File::WriteAtomic.rename");
    IniProfile::DeferredWrites failing(path);
    // Succeeds in spite of the armed failure, because inside a batch it only changes the copy in
    // memory.
    ASSERT_TRUE(IniProfile::WriteString(L"A", L"x", L"9", path));
    std::string error;
    EXPECT_FALSE(failing.Commit(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(path), "[A]\nx=2\ny=3\n");
    EXPECT_EQ(Get(path, L"A", L"x"), QvoString(L"2"));  // the lost edit is not pretended
}

TEST_F(IniProfileTest, EnumerateListsFirstMatchesInFileOrder) {
    // X repeats x and [a] repeats [A], so only x=1 and y=3 are listed, the same matches a lookup
    // would find.
    Write("[A]\nx=1\nX=2\n[B]\ny=3\n[a]\nz=4\n");
    std::vector<IniProfile::Item> items;
    ASSERT_TRUE(IniProfile::Enumerate(path, items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].key, QvoString(L"x"));
    EXPECT_EQ(items[1].section, QvoString(L"B"));
}

TEST_F(IniProfileTest, SeesChangesMadeByAnotherWriter) {
    Write("[A]\nx=1\n");
    EXPECT_EQ(Get(path, L"A", L"x"), QvoString(L"1"));
    // Goes straight to the file without Forget, on purpose: the lookup itself has to notice that 8
    // bytes have become 9.
    ASSERT_TRUE(SystemIO::File::WriteAll(path, "[A]\nx=22\n"));  // different size: a new signature
    EXPECT_EQ(Get(path, L"A", L"x"), QvoString(L"22"));
}
