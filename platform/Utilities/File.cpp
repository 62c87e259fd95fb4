#include "Utilities/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "Utilities/CallJournal.h"
#include "Utilities/Path.h"

namespace SystemIO {

namespace {
std::string Native(const QvoString& path) { return path.ToUtf8(); }

void SetError(std::string* error, const std::string& what, const QvoString& path, int code) {
    if (error) *error = what + " \"" + path.ToUtf8() + "\": " + std::strerror(code);
}

bool WriteFd(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Match(const wchar_t* p, const wchar_t* s) {
    // Iterative wildcard match with single backtrack point for "*".
    const wchar_t* star = nullptr;
    const wchar_t* resume = nullptr;
    while (*s) {
        if (*p == L'?' || (*p != L'*' && *p == *s)) {
            ++p;
            ++s;
        } else if (*p == L'*') {
            star = p++;
            resume = s;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    while (*p == L'*') ++p;
    return *p == 0;
}

enum class EntryKind { File, Folder, Other };
EntryKind KindOf(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return EntryKind::Other;
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

bool File::Exists(const QvoString& path) { return !path.empty() && KindOf(Native(path)) == EntryKind::File; }

bool File::IsWritable(const QvoString& path) { return Exists(path) && ::access(Native(path).c_str(), W_OK) == 0; }

bool File::IsOpenElsewhere(const QvoString& path) {
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // closing releases the probe's own lock
    return locked;
}

bool File::Delete(const QvoString& path) { return ::unlink(Native(path).c_str()) == 0; }

bool File::MatchesPattern(const QvoString& pattern, const QvoString& name) { return Match(pattern.c_str(), name.c_str()); }

bool File::Find(const QvoString& folder, const QvoString& pattern, std::vector<QvoString>& result, bool recursive) {
    const std::string native = Native(folder.empty() ? QvoString(L".") : folder);
    if (KindOf(native) != EntryKind::Folder) return false;
    for (const std::string& name : ListFolder(native)) {
        const QvoString wide = QvoString::FromUtf8(name);
        const QvoString full = Path::Combine(folder, wide);
        const EntryKind kind = KindOf(Native(full));
        if (kind == EntryKind::File && MatchesPattern(pattern, wide)) result.push_back(full);
        else if (kind == EntryKind::Folder && recursive) Find(full, pattern, result, true);
    }
    return true;
}

std::vector<QvoString> File::Find(const QvoString& folder, const QvoString& pattern) {
    std::vector<QvoString> result;
    Find(folder, pattern, result, false);
    return result;
}

bool File::ReadAll(const QvoString& path, std::string& bytes, std::string* error) {
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open", path, errno);
        return false;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    bytes.swap(data);
    return true;
}

bool File::WriteAll(const QvoString& path, const std::string& bytes, std::string* error) {
    const int fd = ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create", path, errno);
        return false;
    }
    const bool ok = WriteFd(fd, bytes);
    const int code = errno;
    if (::close(fd) != 0 || !ok) {
        SetError(error, "cannot write", path, ok ? errno : code);
        return false;
    }
    return true;
}

QvoString File::SetAside(const QvoString& path, const QvoString& suffix) {
    constexpr int kMaxNames = 1000;
    for (int n = 1; n <= kMaxNames; ++n) {
        const QvoString aside = path + suffix + (n == 1 ? QvoString() : QvoString::FromUtf8("." + std::to_string(n)));
        // A hard link never replaces an existing name; the old name goes once the new one holds the file.
        if (::link(path.ToUtf8().c_str(), aside.ToUtf8().c_str()) == 0) {
            ::unlink(path.ToUtf8().c_str());
            return aside;
        }
        if (errno != EEXIST) break;
    }
    return QvoString();
}

bool File::WriteAtomic(const QvoString& path, const std::string& bytes, std::string* error) {
    // Renaming over a file needs no right to the file itself: check it, so a
    // file the user made read-only stays as it is.
    if (Exists(path) && !IsWritable(path)) {
        SetError(error, "cannot write", path, EACCES);
        return false;
    }
    std::string temp = Native(path) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside", path, errno);
        return false;
    }
    // Keep the permissions of the file being replaced.
    struct stat st{};
    if (::stat(Native(path).c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    else ::fchmod(fd, 0644);

    int code = 0;
    bool ok = true;
    if (QvoUtils::FailurePoint("SystemIO::File::WriteAtomic.write")) {
        ok = false;
        code = EIO;
    } else if (!WriteFd(fd, bytes) || ::fsync(fd) != 0) {
        ok = false;
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && QvoUtils::FailurePoint("SystemIO::File::WriteAtomic.rename")) {
        ok = false;
        code = EIO;
    } else if (ok && ::rename(temp.c_str(), Native(path).c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write", path, code);
    }
    return ok;
}

bool Folder::Exists(const QvoString& path) { return !path.empty() && KindOf(Native(path)) == EntryKind::Folder; }

bool Folder::Create(const QvoString& path, unsigned mode) {
    if (path.empty()) return false;
    if (Exists(path)) return true;
    const QvoString parent = Path::GetFolderName(path);
    if (!parent.empty() && !(parent == path) && !Exists(parent)) Create(parent, mode);
    return ::mkdir(Native(path).c_str(), mode) == 0 || (errno == EEXIST && Exists(path));
}

std::vector<QvoString> Folder::GetSubFolders(const QvoString& path) {
    std::vector<QvoString> result;
    for (const std::string& name : ListFolder(Native(path))) {
        const QvoString full = Path::Combine(path, QvoString::FromUtf8(name));
        if (KindOf(Native(full)) == EntryKind::Folder) result.push_back(full);
    }
    return result;
}

}  // namespace SystemIO
