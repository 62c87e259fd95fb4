#include "Utilities/FileProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "Utilities/Path.h"

namespace SystemIO {

namespace {
std::string Resolved(const std::string& path) {
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}
}  // namespace

bool ProbeCreateFile(const QvoString& path) {
    if (path.IsEmpty()) return false;
    const std::string p = path.ToUtf8();
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(p.c_str());
    return true;
}

bool IsRegularFileDirectlyIn(const QvoString& path, const QvoString& folder) {
    if (path.IsEmpty() || folder.IsEmpty()) return false;
    struct stat st{};
    if (::lstat(path.ToUtf8().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string parent = Resolved(Path::GetFolderName(path).ToUtf8());
    std::string expected = Resolved(folder.ToUtf8());
    return !parent.empty() && parent == expected;
}

}  // namespace SystemIO
