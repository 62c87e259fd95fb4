// A named lock shared by every process of the user.
//
// Backed by flock() on a lock file in the user's runtime folder, so the lock
// goes with the holder: a crashed process never leaves it held. Two objects
// of the same name exclude each other even inside one process (each has its
// own open file); threads sharing one object are serialised as well.
#pragma once

#include <mutex>
#include <thread>

#include "Strings/QvoString.h"

namespace QvoUtils {

class InterProcessMutex {
public:
    // The name becomes the lock file's name; characters other than letters,
    // digits, ".", "-" and "_" are replaced, so a name can never point
    // outside the runtime folder.
    explicit InterProcessMutex(const QvoString& name);
    ~InterProcessMutex();
    InterProcessMutex(const InterProcessMutex&) = delete;
    InterProcessMutex& operator=(const InterProcessMutex&) = delete;

    // Waits as long as it takes; throws when this thread already holds it
    // or the lock cannot be had at all (no private runtime folder).
    void lock();
    bool try_lock();
    // Waits up to the given milliseconds; true when taken. Not re-entrant: a
    // thread that already holds it gets false.
    bool wait_for(unsigned milliseconds);
    void unlock();

    bool IsHeld() const noexcept { return m_held; }
    const QvoString& GetName() const noexcept { return m_name; }
    // The lock file's path (tests and diagnostics); empty when the user has
    // no private runtime folder, and then the lock cannot be taken.
    const QvoString& GetLockFilePath() const noexcept { return m_lockPath; }

private:
    bool TryFileLock();

    QvoString m_name;
    QvoString m_lockPath;
    std::timed_mutex m_threads;
    std::thread::id m_owner;
    int m_fd = -1;
    bool m_held = false;
};

// Holds a named mutex for one scope; Owns() tells whether it was taken.
class InterProcessLock {
public:
    InterProcessLock(InterProcessMutex& mutex, unsigned timeoutMs) : m_mutex(mutex), m_owns(mutex.wait_for(timeoutMs)) {}
    ~InterProcessLock() {
        if (m_owns) m_mutex.unlock();
    }
    InterProcessLock(const InterProcessLock&) = delete;
    InterProcessLock& operator=(const InterProcessLock&) = delete;
    bool Owns() const noexcept { return m_owns; }

private:
    InterProcessMutex& m_mutex;
    bool m_owns;
};

}  // namespace QvoUtils
