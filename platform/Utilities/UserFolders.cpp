#include "Utilities/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace SystemIO {

namespace {
QvoString Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? QvoString::FromUtf8(value) : QvoString();
}

// $HOME, else the account's home folder; never a shared folder.
QvoString UserHomeFolder() {
    QvoString home = Env("HOME");
    if (!home.empty()) return home;
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir && *account->pw_dir ? QvoString::FromUtf8(account->pw_dir) : QvoString();
}

// The folder below QZCORE_HOME when set, else the XDG folder (or its usual
// fallback below the home folder) with our own subfolder.
QvoString Resolve(const wchar_t* homeSub, const char* xdgVariable, const wchar_t* fallback) {
    const QvoString home = UserFolders::Home();
    if (!home.empty()) return Path::Combine(home, homeSub);
    QvoString base = Env(xdgVariable);
    if (base.empty()) {
        const QvoString userHome = UserHomeFolder();
        if (userHome.empty()) return QvoString();
        base = Path::Combine(userHome, fallback);
    }
    return Path::Combine(base, L"QZCore");
}

QvoString Ensured(const QvoString& path) { return Folder::Create(path, 0755) ? path : QvoString(); }
}  // namespace

QvoString UserFolders::Home() { return Env("QZCORE_HOME"); }

QvoString UserFolders::Config() { return Ensured(Resolve(L"config", "XDG_CONFIG_HOME", L".config")); }
QvoString UserFolders::Data() { return Ensured(Resolve(L"data", "XDG_DATA_HOME", L".local/share")); }
QvoString UserFolders::Cache() { return Ensured(Resolve(L"cache", "XDG_CACHE_HOME", L".cache")); }

QvoString UserFolders::Runtime() {
    QvoString path;
    if (!Home().empty()) {
        path = Path::Combine(Home(), L"runtime");
    } else if (const QvoString xdg = Env("XDG_RUNTIME_DIR"); !xdg.empty()) {
        path = Path::Combine(xdg, L"QZCore");
    } else {
        // Below the user's own cache folder: a fixed name in the shared
        // temporary folder could be taken first by another user.
        const QvoString cache = Resolve(L"cache", "XDG_CACHE_HOME", L".cache");
        if (cache.empty()) return QvoString();
        path = Path::Combine(cache, L"runtime");
    }
    return EnsurePrivate(path) ? path : QvoString();
}

bool UserFolders::EnsurePrivate(const QvoString& path) {
    const std::string p = path.ToUtf8();
    Folder::Create(Path::GetFolderName(path), 0755);
    if (::mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st{};
    // lstat: a symbolic link planted in a shared folder must not redirect us.
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
    if ((st.st_mode & 0777) != 0700 && ::chmod(p.c_str(), 0700) != 0) return false;
    return true;
}

}  // namespace SystemIO
