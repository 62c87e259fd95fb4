#include "Utilities/InterProcessMutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace QvoUtils {

namespace {
QvoString SafeFileName(const QvoString& name) {
    QvoString safe;
    for (size_t i = 0; i < name.length(); ++i) {
        const wchar_t ch = name[i];
        const bool plain = (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') ||
                           ch == L'.' || ch == L'-' || ch == L'_';
        safe += plain ? ch : L'_';
    }
    if (safe.empty() || safe[0] == L'.') safe = QvoString(L"_") + safe;
    return safe + L".lock";
}

constexpr auto kPollInterval = std::chrono::milliseconds(2);
}  // namespace

InterProcessMutex::InterProcessMutex(const QvoString& name) : m_name(name) {
    // Without a private folder there is no lock file, and the lock is never
    // taken: a file under a fixed name in a shared folder could be held by anyone.
    const QvoString runtime = SystemIO::UserFolders::Runtime();
    if (!runtime.empty()) m_lockPath = SystemIO::Path::Combine(runtime, SafeFileName(name));
}

InterProcessMutex::~InterProcessMutex() {
    if (m_held) unlock();
}

bool InterProcessMutex::TryFileLock() {
    if (m_fd < 0) {
        if (m_lockPath.empty()) return false;
        m_fd = ::open(m_lockPath.ToUtf8().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0) return false;
    }
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool InterProcessMutex::try_lock() { return wait_for(0); }

void InterProcessMutex::lock() {
    if (m_held && m_owner == std::this_thread::get_id())
        throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
    if (m_lockPath.empty()) throw std::system_error(std::make_error_code(std::errc::operation_not_permitted));
    while (!wait_for(60000)) {
    }
}

bool InterProcessMutex::wait_for(unsigned milliseconds) {
    if (m_held && m_owner == std::this_thread::get_id()) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    if (!m_threads.try_lock_until(deadline)) return false;
    for (;;) {
        if (TryFileLock()) {
            m_owner = std::this_thread::get_id();
            m_held = true;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    m_threads.unlock();
    return false;
}

void InterProcessMutex::unlock() {
    if (!m_held) return;
    m_held = false;
    m_owner = std::thread::id();
    // Closing the file drops the lock; the file itself stays for the next user.
    ::close(m_fd);
    m_fd = -1;
    m_threads.unlock();
}

}  // namespace QvoUtils
