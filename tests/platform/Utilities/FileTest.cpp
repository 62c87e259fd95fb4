/*
 * Tests file and folder operations on real files in a temporary home: wildcard matching,
 * searching, reading and writing, atomic replacement and folder creation. The wildcard cases are
 * pure string checks; the others share FileFolderTest, which gives them the home and disarms the
 * call journal afterwards. The journal can make a named step inside the atomic write fail, which
 * lets the tests check that the previous file survives.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "platform/Utilities/TempHome.h"

using SystemIO::File;
using SystemIO::Folder;

namespace {
// A failed ASSERT returns from this helper but not from the calling test, which goes on and is
// marked as failed.
void Touch(const QvoString& path, const std::string& bytes = "x") { ASSERT_TRUE(File::WriteAll(path, bytes)); }

// Reduces paths to their last part and keeps their order, so expectations need not contain the
// temporary folder.
std::vector<QvoString> Names(const std::vector<QvoString>& paths) {
    std::vector<QvoString> names;
    for (const QvoString& path : paths) names.push_back(SystemIO::Path::GetFileName(path));
    return names;
}
}  // namespace

struct PatternCase {
    const wchar_t* pattern;
    const wchar_t* name;
    bool matches;
};

// GoogleTest finds this by the type of its argument, so it has to be in the namespace of
// PatternCase. It makes a failing case show its pattern and name as text.
inline void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << QvoString(c.pattern).ToUtf8() << " ~ " << QvoString(c.name).ToUtf8();
}

class WildcardTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(WildcardTest, MatchesStarAndQuestionMark) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(File::MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

// The pattern has to cover the whole name, so *.pst refuses a.pstx. A question mark takes exactly
// one character, a star may take none, and case matters.
INSTANTIATE_TEST_SUITE_P(Cases, WildcardTest,
                         ::testing::Values(PatternCase{L"*.pst", L"a.pst", true}, PatternCase{L"*.pst", L"a.pstx", false},
                                           PatternCase{L"a?c", L"abc", true}, PatternCase{L"a?c", L"ac", false},
                                           PatternCase{L"*", L"", true}, PatternCase{L"a*b*c", L"aXbYbZc", true},
                                           PatternCase{L"a*b*c", L"aXbYbZ", false}, PatternCase{L"*.PST", L"a.pst", false},
                                           PatternCase{L"file", L"file", true}));

class FileFolderTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test early, so an armed failure cannot reach the next
    // test.
    void TearDown() override { QvoUtils::CallJournal::Instance().DisarmAll(); }
    TempHome home;
};

TEST_F(FileFolderTest, FindListsMatchingFilesOfOneFolderOnly) {
    const QvoString dir = home.WidePath();
    Touch(dir + L"/b.cdr");
    Touch(dir + L"/a.cdr");
    Touch(dir + L"/c.txt");
    // Also creates the parent folder sub, which the file written next needs.
    ASSERT_TRUE(Folder::Create(dir + L"/sub/x.cdr"));  // a folder whose name matches is not a file
    Touch(dir + L"/sub/d.cdr");

    // b.cdr was written first but a.cdr is expected first, so the result is sorted by name.
    EXPECT_EQ(Names(File::Find(dir, L"*.cdr")), (std::vector<QvoString>{L"a.cdr", L"b.cdr"}));
    std::vector<QvoString> all;
    // The last argument includes subfolders: a.cdr, b.cdr and sub/d.cdr make 3, while the folder
    // x.cdr is left out.
    ASSERT_TRUE(File::Find(dir, L"*.cdr", all, true));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(File::Find(dir, L"*.none").empty());
    std::vector<QvoString> none;
    // A missing folder is reported as a failure, unlike a folder without matches, which gives an
    // empty list.
    EXPECT_FALSE(File::Find(dir + L"/missing", L"*", none));
}

TEST_F(FileFolderTest, ReadBackWhatWasWritten) {
    const QvoString path = home.File("data.bin");
    // The length is given because the text holds a zero byte, at which a plain conversion would
    // stop after one character.
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(File::WriteAll(path, bytes));
    std::string read;
    ASSERT_TRUE(File::ReadAll(path, read));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(File::Exists(path));
    EXPECT_TRUE(File::IsWritable(path));
    EXPECT_TRUE(File::Delete(path));
    std::string error;
    EXPECT_FALSE(File::ReadAll(path, read, &error));
    EXPECT_NE(error.find("data.bin"), std::string::npos);
}

TEST_F(FileFolderTest, AtomicWriteReplacesTheFile) {
    const QvoString path = home.File("prefs.ini");
    Touch(path, "old");
    ASSERT_TRUE(File::WriteAtomic(path, "new"));
    std::string read;
    ASSERT_TRUE(File::ReadAll(path, read));
    EXPECT_EQ(read, "new");
    // The trailing star also finds names that extend prefs.ini, so a leftover temporary of that
    // form would raise the count to 2.
    EXPECT_EQ(File::Find(home.WidePath(), L"prefs.ini*").size(), 1u);  // no temporary left behind
}

class AtomicWriteFailureTest : public FileFolderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AtomicWriteFailureTest, KeepsThePreviousFileAndLeavesNoTemporary) {
    const QvoString path = home.File("prefs.ini");
    Touch(path, "previous");
    // Armed once the old file exists, so that there is content to lose when the step fails.
    QvoUtils::CallJournal::Instance().ArmFailure(GetParam());
    std::string error;
    EXPECT_FALSE(File::WriteAtomic(path, "replacement", &error));
    EXPECT_FALSE(error.empty());
    std::string read;
    ASSERT_TRUE(File::ReadAll(path, read));
    EXPECT_EQ(read, "previous");
    EXPECT_EQ(File::Find(home.WidePath(), L"prefs.ini*").size(), 1u);
}

// The two steps that can fail: writing the new bytes and renaming them into place.
INSTANTIATE_TEST_SUITE_P(Points, AtomicWriteFailureTest,
                         ::testing::Values("SystemIO::File::WriteAtomic.write", "SystemIO::File::WriteAtomic.rename"));

// The atomic write does not create missing parents, as Folder::Create does.
TEST_F(FileFolderTest, AtomicWriteIntoAMissingFolderFails) {
    EXPECT_FALSE(File::WriteAtomic(home.File("no/such/folder.ini"), "x"));
}

TEST_F(FileFolderTest, FolderCreateMakesParentsAndListsSubFolders) {
    const QvoString dir = home.WidePath();
    ASSERT_TRUE(Folder::Create(dir + L"/p/q/r"));
    ASSERT_TRUE(Folder::Create(dir + L"/p/a"));
    EXPECT_TRUE(Folder::Exists(dir + L"/p/q/r"));
    // Direct children in name order; r lies one level deeper and is not listed.
    EXPECT_EQ(Names(Folder::GetSubFolders(dir + L"/p")), (std::vector<QvoString>{L"a", L"q"}));
}
