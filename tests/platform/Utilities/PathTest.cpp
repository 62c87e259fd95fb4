#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "platform/Utilities/TempHome.h"

using SystemIO::Path;

struct SplitCase {
    const wchar_t* path;
    bool ok;
    const wchar_t* folder;
    const wchar_t* name;
};

inline void PrintTo(const SplitCase& c, std::ostream* os) { *os << QvoString(c.path).ToUtf8(); }

class PathSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PathSplitTest, SplitsAtTheLastSeparator) {
    const SplitCase& c = GetParam();
    QvoString folder, name;
    ASSERT_EQ(Path::Split(c.path, folder, name), c.ok);
    if (!c.ok) return;
    EXPECT_EQ(folder, QvoString(c.folder));
    EXPECT_EQ(name, QvoString(c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, PathSplitTest,
                         ::testing::Values(SplitCase{L"/a/b/c.txt", true, L"/a/b", L"c.txt"},
                                           SplitCase{L"c.txt", true, L"", L"c.txt"},
                                           SplitCase{L"/c.txt", true, L"/", L"c.txt"},
                                           SplitCase{L"dir\\*.cdr", true, L"dir", L"*.cdr"},
                                           SplitCase{L"/a/b/", false, L"", L""},
                                           SplitCase{L"", false, L"", L""}));

TEST(PathTest, CombineUsesOneSeparatorAndLetsAnAbsoluteNameWin) {
    EXPECT_EQ(Path::Combine(L"/a", L"b"), QvoString(L"/a/b"));
    EXPECT_EQ(Path::Combine(L"/a/", L"b"), QvoString(L"/a/b"));
    EXPECT_EQ(Path::Combine(L"/a", L"/b"), QvoString(L"/b"));
    EXPECT_EQ(Path::Combine(L"", L"b"), QvoString(L"b"));
}

TEST(PathTest, AddBackslashEndsInExactlyOneSeparator) {
    EXPECT_EQ(Path::AddBackslash(L"/a"), QvoString(L"/a/"));
    EXPECT_EQ(Path::AddBackslash(L"/a/"), QvoString(L"/a/"));
}

TEST(PathTest, CanonicalizeResolvesDotsLexically) {
    EXPECT_EQ(Path::Canonicalize(L"/a/./b/../c"), QvoString(L"/a/c"));
    EXPECT_EQ(Path::Canonicalize(L"/../a"), QvoString(L"/a"));
    EXPECT_EQ(Path::Canonicalize(L"../a"), QvoString(L"../a"));
}

TEST(PathTest, NamePartsOfAPath) {
    EXPECT_EQ(Path::GetFileName(L"/x/y.pst"), QvoString(L"y.pst"));
    EXPECT_EQ(Path::GetFolderName(L"/x/y.pst"), QvoString(L"/x"));
    EXPECT_EQ(Path::GetExtension(L"/x/y.pst"), QvoString(L".pst"));
    EXPECT_EQ(Path::GetExtension(L"/x/.hidden"), QvoString());
}

TEST(UserFoldersTest, QzcoreHomeMovesEveryFolderAndRuntimeIsPrivate) {
    TempHome home;
    const QvoString base = home.WidePath();
    EXPECT_EQ(SystemIO::UserFolders::Config(), base + L"/config");
    EXPECT_EQ(SystemIO::UserFolders::Data(), base + L"/data");
    EXPECT_EQ(SystemIO::UserFolders::Cache(), base + L"/cache");
    const QvoString runtime = SystemIO::UserFolders::Runtime();
    ASSERT_EQ(runtime, base + L"/runtime");
    struct stat st{};
    ASSERT_EQ(::stat(runtime.ToUtf8().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(Path::GetTempFolder().StartsWith(base.view()));
}

TEST(UserFoldersTest, CurrentFolderIsAbsolute) {
    const QvoString current = Path::GetCurrentFolder();
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current[0], L'/');
}
