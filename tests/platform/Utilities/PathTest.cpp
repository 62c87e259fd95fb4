/*
 * Checks the text operations on paths and the choice of the per-user folders, with the lock file
 * and channel path that depend on them. The path tests compare strings only, and their paths need
 * not exist. The folder tests steer the result through environment variables: TempHome points
 * QZCORE_HOME at a fresh folder, while BareSession removes it so that the fallback under HOME is
 * used. Either object must therefore exist before a folder is asked for, and live until the last
 * check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <system_error>
#include <ostream>
#include <unistd.h>
#include <vector>
#include <sys/stat.h>

#include "Dde/DdeChannel.h"
#include "Utilities/InterProcessMutex.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "platform/Utilities/TempHome.h"

using SystemIO::Path;

// One row of the table; folder and name are compared only when ok is true, so failing rows leave
// them empty.
struct SplitCase {
    const wchar_t* path;
    bool ok;
    const wchar_t* folder;
    const wchar_t* name;
};

// GoogleTest finds this by the argument's type and prints the path of a failing row instead of the
// raw bytes of the struct.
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

// The root keeps its separator as the folder of "/c.txt", a backslash separates as well, and a
// path that ends in a separator has no name and so fails.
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

// In "/a/./b/../c" the "." drops out and ".." takes b with it, which leaves "/a/c". Above the root
// ".." is dropped, but at the start of a relative path it stays, as there is nothing to take away.
TEST(PathTest, CanonicalizeResolvesDotsLexically) {
    EXPECT_EQ(Path::Canonicalize(L"/a/./b/../c"), QvoString(L"/a/c"));
    EXPECT_EQ(Path::Canonicalize(L"/../a"), QvoString(L"/a"));
    EXPECT_EQ(Path::Canonicalize(L"../a"), QvoString(L"../a"));
}

TEST(PathTest, NamePartsOfAPath) {
    EXPECT_EQ(Path::GetFileName(L"/x/y.pst"), QvoString(L"y.pst"));
    EXPECT_EQ(Path::GetFolderName(L"/x/y.pst"), QvoString(L"/x"));
    EXPECT_EQ(Path::GetExtension(L"/x/y.pst"), QvoString(L".pst"));
    // A dot that begins the name belongs to the name and starts no extension.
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
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(Path::GetTempFolder().StartsWith(base.view()));
}

namespace {

// The environment of a session without QZCORE_HOME and XDG_RUNTIME_DIR, its
// home folder a fresh one; put back afterwards.
class BareSession {
public:
    // m_home is built before this body runs, so the QZCORE_HOME saved here is already the one
    // TempHome set. The destructor puts that value back first, and m_home's own destructor then
    // restores the one from before the test.
    BareSession() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An empty optional marks a variable that was not set, which the destructor unsets
            // again instead of setting it to an empty string.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("HOME", m_home.Path().c_str(), 1);
        ::unsetenv("QZCORE_HOME");  // TempHome set it
    }
    ~BareSession() {
        for (const auto& [name, value] : m_saved) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    const std::string& Home() const { return m_home.Path(); }

private:
    static constexpr const char* kNames[] = {"QZCORE_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};
    TempHome m_home;  // only its folder
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

}  // namespace

TEST(UserFoldersTest, WithoutARuntimeFolderGivenTheLocksAndChannelLiveInAPrivateFolderOfTheUsersOwn) {
    BareSession session;
    const std::string expected = session.Home() + "/.cache/QZCore/runtime";
    ASSERT_EQ(SystemIO::UserFolders::Runtime().ToUtf8(), expected);
    struct stat st{};
    // lstat does not follow links, so this proves that the entry itself is a folder.
    ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(QvoUtils::InterProcessMutex(L"QZInitinstance").GetLockFilePath().ToUtf8(), expected + "/QZInitinstance.lock");
    EXPECT_EQ(QvoDde::DefaultChannelPath().ToUtf8(), expected + "/dde.socket");

    ::chmod(expected.c_str(), 0777);
    // With the folder opened to everyone just before, this call has to check and tighten it again;
    // an answer remembered from the first call would leave it at 0777.
    ASSERT_EQ(SystemIO::UserFolders::Runtime().ToUtf8(), expected);
    ::stat(expected.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "made private again";
}

TEST(UserFoldersTest, ARuntimeFolderThatIsNotTheUsersAloneIsRefusedAndNoLockIsTaken) {
    BareSession session;
    const std::string folder = session.Home() + "/.cache/QZCore/runtime";
    const std::string elsewhere = session.Home() + "/elsewhere";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
    // This first call creates the folder and its parents, so that the folder alone can be swapped
    // below.
    ASSERT_EQ(SystemIO::UserFolders::Runtime().ToUtf8(), folder);
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
    // The link leads to a private folder of the same user, so it can only be refused for being a
    // link.
    ASSERT_EQ(::symlink(elsewhere.c_str(), folder.c_str()), 0);
    EXPECT_EQ(SystemIO::UserFolders::Runtime(), QvoString()) << "a symbolic link";
    ASSERT_EQ(::unlink(folder.c_str()), 0);
    if (::geteuid() == 0) {  // only the super-user can give a folder away
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_EQ(SystemIO::UserFolders::Runtime(), QvoString()) << "another user's folder";
    }
    // Without super-user rights the folder is merely missing at this point and can be made again,
    // so these checks run only where it is refused.
    if (SystemIO::UserFolders::Runtime().IsEmpty()) {
        QvoUtils::InterProcessMutex mutex(L"QZInitinstance");
        EXPECT_EQ(mutex.GetLockFilePath(), QvoString());
        EXPECT_FALSE(mutex.try_lock());
        EXPECT_THROW(mutex.lock(), std::system_error) << "never waits for ever";
        EXPECT_EQ(QvoDde::DefaultChannelPath(), QvoString());
    }
}

TEST(UserFoldersTest, CurrentFolderIsAbsolute) {
    const QvoString current = Path::GetCurrentFolder();
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current[0], L'/');
}
