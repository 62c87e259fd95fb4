/*
 * Counts running instances by letting each hold a lock on its own file. A registration creates and
 * locks a file named after the instance and the process id, and its destructor removes it.
 * Counting tries to lock each matching file: a refused lock means a live holder, a granted one a
 * leftover. A process-local set of names, guarded by a mutex, answers whether this process
 * registered without touching the folder.
 */
#include "Utilities/AppInstances.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <string>

#include "Utilities/UserFolders.h"

namespace QvoUtils {

namespace {

// Works on UTF-8 bytes, so "My App" gives "My_App" and a two-byte letter gives two underscores. A
// slash is replaced too, which keeps the name a single path component.
std::string SafeName(const QvoString& name) {
    std::string safe;
    for (char c : name.ToUtf8()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.';
        safe += plain ? c : '_';
    }
    return safe.empty() ? std::string("app") : safe;
}

std::string InstancesFolder() {
    QvoString runtime = SystemIO::UserFolders::Runtime();
    if (runtime.IsEmpty()) return {};
    QvoString folder = runtime + L"/instances";
    return SystemIO::UserFolders::EnsurePrivate(folder) ? folder.ToUtf8() : std::string();
}

std::mutex g_lock;
std::multiset<std::string> g_registered;  // instance names this process holds

}  // namespace

AppInstanceRegistration::AppInstanceRegistration(const QvoString& instanceName) {
    std::string folder = InstancesFolder();
    if (folder.empty()) return;
    m_path = folder + "/" + SafeName(instanceName) + "." + std::to_string(::getpid());
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Without the lock the file does not count as a registration, so the descriptor returns to -1
    // and the destructor leaves the file alone.
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd >= 0) {
        std::lock_guard<std::mutex> guard(g_lock);
        g_registered.insert(SafeName(instanceName));
    }
}

AppInstanceRegistration::~AppInstanceRegistration() {
    if (m_fd < 0) return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    std::lock_guard<std::mutex> guard(g_lock);
    // Cuts at the last dot because the name may hold dots itself: "my.app.4321" gives "my.app".
    std::string name = m_path.substr(m_path.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    auto it = g_registered.find(name);
    if (it != g_registered.end()) g_registered.erase(it);
}

namespace AppUtils {

int GetNumberOfInstancesOfThisApp(const QvoString& instanceName, const QvoString&) {
    std::string folder = InstancesFolder();
    if (folder.empty()) return 0;
    const std::string prefix = SafeName(instanceName) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int count = 0;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.rfind(prefix, 0) != 0) continue;
        std::string path = folder + "/" + name;
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // flock belongs to the open file, not the process, so this process's own registration
        // refuses the probe as well and is counted.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.c_str());  // its process has ended
        } else {
            ++count;
        }
        ::close(fd);
    }
    ::closedir(dir);
    return count;
}

bool IsThisProcessRegistered(const QvoString& instanceName) {
    std::lock_guard<std::mutex> guard(g_lock);
    return g_registered.count(SafeName(instanceName)) > 0;
}

}  // namespace AppUtils

}  // namespace QvoUtils
