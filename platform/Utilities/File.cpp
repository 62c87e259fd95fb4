/*
 * Wraps POSIX file and folder calls, converting paths to UTF-8. Most of the care is in
 * WriteAtomic, which removes leftovers, fills a locked temporary beside the target, flushes it,
 * renames it over the target and then flushes the folder. The lock connects writers with the
 * clean-up: a temporary is deleted only if its lock can be taken, so one a running writer holds
 * stays. Named failure points and a step hook let a caller break or observe a write at fixed
 * places.
 */
#include "Utilities/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

bool WriteFd(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            // A signal can interrupt the call before any byte moves; that is retried rather than
            // reported.
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked, so the loop continues from where it stopped.
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Match(const wchar_t* p, const wchar_t* s) {
    // Iterative wildcard match with single backtrack point for "*".
    const wchar_t* star = nullptr;
    // Where in the name the last "*" would next stop matching. For "*ab" on "aab", the first "a"
    // matches, "b" fails on the second "a", and the retry from that second "a" succeeds.
    const wchar_t* resume = nullptr;
    while (*s) {
        if (*p == L'?' || (*p != L'*' && *p == *s)) {
            ++p;
            ++s;
        } else if (*p == L'*') {
            star = p++;
            resume = s;
        } else if (star) {
            // The last "*" swallows one more character and the rest of the pattern starts over.
            // Earlier stars need no retry, since their part was matched as far left as possible.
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
// stat follows links, so a link to a folder counts as a folder; a path that cannot be examined
// becomes Other.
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
    // readdir gives no fixed order; sorting makes searches repeatable.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

bool File::Exists(const QvoString& path) { return !path.empty() && KindOf(Native(path)) == EntryKind::File; }

bool File::IsWritable(const QvoString& path) { return Exists(path) && ::access(Native(path).c_str(), W_OK) == 0; }

// Detects a flock held through another open of the file, shared or exclusive. A file that is open
// but not locked gives false, as does one that cannot be opened.
bool File::IsOpenElsewhere(const QvoString& path) {
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // closing releases the probe's own lock
    return locked;
}

bool File::Delete(const QvoString& path) { return ::unlink(Native(path).c_str()) == 0; }

bool File::MatchesPattern(const QvoString& pattern, const QvoString& name) { return Match(pattern.c_str(), name.c_str()); }

// Appends to result without clearing it. Matches come in name order, with a subfolder's matches at
// that subfolder's place. The pattern is tested against the bare name, and folders themselves are
// not reported.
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
    // Filled only after the whole file was read, so a failure leaves the caller's bytes as they
    // were.
    bytes.swap(data);
    return true;
}

bool File::WriteAll(const QvoString& path, const std::string& bytes, std::string* error) {
    // O_TRUNC empties an existing file at once, so a failed write can leave it partial;
    // WriteAtomic avoids that.
    const int fd = ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create", path, errno);
        return false;
    }
    const bool ok = WriteFd(fd, bytes.data(), bytes.size());
    // Saved before close, which may overwrite errno. The message uses the write's code if the
    // write failed and otherwise the one from close.
    const int code = errno;
    if (::close(fd) != 0 || !ok) {
        SetError(error, "cannot write", path, ok ? errno : code);
        return false;
    }
    return true;
}

namespace {

constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryUniqueChars = 6;  // what mkstemp puts for "XXXXXX"
// A write in pieces, so a test can stop it between any two.
constexpr size_t kWriteChunk = size_t(64) << 10;

std::atomic<File::WriteStepHook> g_writeStepHook{nullptr};

void Reached(File::WriteStep step) {
    if (File::WriteStepHook hook = g_writeStepHook.load(std::memory_order_relaxed)) hook(step);
}

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// "<target>.tmp-XXXXXX" for the given target name, or for any when empty.
bool IsTemporaryName(const std::string& name, const std::string& target) {
    // For target "plan.dat", the name "plan.dat.tmp-a1B2c3" has its mark at 8 and six characters
    // after it, so it matches. A name that begins with the mark has no target part and is refused.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0 || (!target.empty() && name.substr(0, mark) != target)) return false;
    const std::string unique = name.substr(mark + std::strlen(kTemporaryMark));
    return unique.size() == kTemporaryUniqueChars && std::all_of(unique.begin(), unique.end(), IsAsciiAlnum);
}

// The folder of a path and the name in it.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    // "/etc/x" gives "/etc" and "x"; "/x" keeps "/" as its folder instead of an empty string.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Deletes the file when it is this user's, regular and locked by no one;
// the lock is held while it goes, so a writer that comes late finds its
// file unlinked.
bool RemoveIfLeftover(const std::string& path) {
    // O_NOFOLLOW refuses a link in the last component, and O_NONBLOCK keeps the open from hanging
    // on a pipe before fstat can reveal its type.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    // The order matters: unlink runs only after the type, the owner and the lock have all been
    // confirmed.
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

int RemoveLeftovers(const std::string& folder, const std::string& target, bool recursive) {
    int removed = 0;
    for (const std::string& name : ListFolder(folder)) {
        const std::string full = folder + "/" + name;
        struct stat st{};
        // lstat does not follow links, so a link to a folder is not entered, unlike in Find.
        if (::lstat(full.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode) && recursive) removed += RemoveLeftovers(full, target, true);
        else if (S_ISREG(st.st_mode) && IsTemporaryName(name, target) && RemoveIfLeftover(full)) ++removed;
    }
    return removed;
}

// A new temporary file beside the target, locked; -1 when none can be made.
int CreateTemporary(const std::string& target, std::string& temp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Rebuilt on each attempt because mkstemp overwrites the X characters with the name it
        // chose.
        temp = target + kTemporaryMark + "XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return -1;
        struct stat st{};
        // A clean-up that took the file between its making and the lock has
        // unlinked it: make another.
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    // The last calls may have succeeded and left errno meaningless, yet the caller reports it.
    errno = EEXIST;
    return -1;
}

bool WriteInChunks(int fd, const std::string& bytes, int& code) {
    for (size_t done = 0; done < bytes.size();) {
        const size_t size = std::min(kWriteChunk, bytes.size() - done);
        // Fails at the first chunk that would reach half the size, leaving earlier chunks written.
        // With 200000 bytes the first ends at 65536 and is written; the second would end at
        // 131072, past 100000, and fails. Empty content never enters the loop.
        if (QvoUtils::FailurePoint("SystemIO::File::WriteAtomic.full") && done + size >= bytes.size() / 2) {
            code = ENOSPC;  // as a full file system fails a write part way
            return false;
        }
        if (!WriteFd(fd, bytes.data() + done, size)) {
            code = errno;
            return false;
        }
        done += size;
        Reached(File::WriteStep::Wrote);
    }
    return true;
}

}  // namespace

void File::SetWriteStepHook(WriteStepHook hook) noexcept { g_writeStepHook.store(hook); }

int File::RemoveLeftoverTemporaries(const QvoString& folder, bool recursive) {
    // The empty target makes temporaries of any file match.
    return folder.empty() ? 0 : RemoveLeftovers(Native(folder), std::string(), recursive);
}

QvoString File::SetAside(const QvoString& path, const QvoString& suffix) {
    constexpr int kMaxNames = 1000;
    for (int n = 1; n <= kMaxNames; ++n) {
        // With the suffix ".bad", "a.dat" becomes "a.dat.bad", then "a.dat.bad.2" and so on up to
        // ".1000".
        const QvoString aside = path + suffix + (n == 1 ? QvoString() : QvoString::FromUtf8("." + std::to_string(n)));
        // A hard link never replaces an existing name; the old name goes once the new one holds the file.
        if (::link(path.ToUtf8().c_str(), aside.ToUtf8().c_str()) == 0) {
            ::unlink(path.ToUtf8().c_str());
            return aside;
        }
        // Only a taken name is worth another try; other errors would not be cured by a new number.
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
    const std::string target = Native(path);
    const auto [folder, name] = SplitPath(target);
    // Clears what interrupted writes of this same target left behind; other targets' temporaries
    // stay.
    RemoveLeftovers(folder, name, false);
    std::string temp;
    const int fd = CreateTemporary(target, temp);
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside", path, errno);
        return false;
    }
    Reached(WriteStep::Created);
    // Keep the permissions of the file being replaced.
    struct stat st{};
    // mkstemp creates the file with mode 0600, so the mode has to be set in both branches. The
    // mask 07777 drops the file type bits and keeps the permission, set-id and sticky bits.
    if (::stat(target.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        // umask can only be read by setting it, hence the second call to restore it. A mask of 022
        // turns 0666 into 0644, as an ordinary create would.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    int code = 0;
    // From here the first error wins: later steps are skipped once ok is false, and code keeps the
    // cause. The fsync comes before the rename so that the target's name does not point at data
    // not yet flushed.
    bool ok = true;
    if (QvoUtils::FailurePoint("SystemIO::File::WriteAtomic.write")) {
        ok = false;
        code = EIO;
    } else if (!WriteInChunks(fd, bytes, code)) {
        ok = false;
    } else if (::fsync(fd) != 0) {
        ok = false;
        code = errno;
    }
    // The close runs in either case, but its error counts only when nothing failed before it.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok) Reached(WriteStep::Flushed);
    if (ok && QvoUtils::FailurePoint("SystemIO::File::WriteAtomic.rename")) {
        ok = false;
        code = EIO;
    } else if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    // The rename did not happen, so the target still has its old content, or is still absent, and
    // only the temporary is removed.
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write", path, code);
        return false;
    }
    Reached(WriteStep::Renamed);
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so failing to open or flush the folder does not turn
    // the result into an error.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    Reached(WriteStep::Done);
    return true;
}

bool Folder::Exists(const QvoString& path) { return !path.empty() && KindOf(Native(path)) == EntryKind::Folder; }

// Makes missing parents first, with the same mode. A folder that already exists counts as success
// and keeps its own mode.
bool Folder::Create(const QvoString& path, unsigned mode) {
    if (path.empty()) return false;
    if (Exists(path)) return true;
    const QvoString parent = Path::GetFolderName(path);
    // The comparison with path stops the recursion where a path is its own parent. The result is
    // ignored because the mkdir below fails if the parent is still missing.
    if (!parent.empty() && !(parent == path) && !Exists(parent)) Create(parent, mode);
    // EEXIST with a folder there means someone else made it since the check above; a file of that
    // name still gives false.
    return ::mkdir(Native(path).c_str(), mode) == 0 || (errno == EEXIST && Exists(path));
}

// Full paths in name order, links to folders included. A folder that cannot be opened gives an
// empty list, the same as one without subfolders.
std::vector<QvoString> Folder::GetSubFolders(const QvoString& path) {
    std::vector<QvoString> result;
    for (const std::string& name : ListFolder(Native(path))) {
        const QvoString full = Path::Combine(path, QvoString::FromUtf8(name));
        if (KindOf(Native(full)) == EntryKind::Folder) result.push_back(full);
    }
    return result;
}

}  // namespace SystemIO
