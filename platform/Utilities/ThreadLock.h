// Thread locks: a re-entrant lock and a reader/writer lock, with scopes.
#pragma once

#include <mutex>
#include <shared_mutex>

namespace QvoUtils {

// Wraps a recursive mutex: the owning thread may lock again, but must unlock as often as it
// locked. The lower-case names are those std::lock_guard calls.
class ThreadLock {
public:
    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
using ThreadLockScope = std::lock_guard<ThreadLock>;

// Not re-entrant: a thread must release its read lock before it asks for the write lock.
class ReadWriteLock {
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    void lock_shared() { m_mutex.lock_shared(); }
    void unlock_shared() { m_mutex.unlock_shared(); }

private:
    std::shared_mutex m_mutex;
};
using ReadScope = std::shared_lock<ReadWriteLock>;
using WriteScope = std::unique_lock<ReadWriteLock>;

}  // namespace QvoUtils
