/*
 * Passes work to a thread pool and keeps finished work's callbacks in a queue until some thread
 * delivers them. One mutex guards the pool pointer and the queue, and is released before callbacks
 * run or the pool is stopped.
 */
#include "Utilities/BackgroundTaskManager.h"

#include "Utilities/ThreadPool.h"

namespace QvoUtils {

BackgroundTaskManager& BackgroundTaskManager::instance() {
    static BackgroundTaskManager manager;
    return manager;
}

BackgroundTaskManager::~BackgroundTaskManager() { Stop(); }

void BackgroundTaskManager::Start(size_t workers) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pool) m_pool = std::make_shared<thread_pool>(workers);
}

bool BackgroundTaskManager::IsStarted() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pool != nullptr;
}

bool BackgroundTaskManager::Run(std::function<void()> work, std::function<void()> completion) {
    std::shared_ptr<thread_pool> pool;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // The copied pointer keeps the pool alive if Stop swaps it out before submit is called.
        pool = m_pool;
    }
    if (!pool || !work) return false;
    return pool->submit([this, work = std::move(work), completion = std::move(completion)] {
        work();
        if (completion) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_completed.push_back(completion);
        }
    });
}

size_t BackgroundTaskManager::DeliverCompleted() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Swapping first lets a completion call back into the manager without deadlock;
        // completions queued meanwhile wait for the next call.
        ready.swap(m_completed);
    }
    for (auto& completion : ready) completion();
    return ready.size();
}

size_t BackgroundTaskManager::PendingCompletions() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_completed.size();
}

void BackgroundTaskManager::Stop() {
    std::shared_ptr<thread_pool> pool;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        pool.swap(m_pool);
    }
    // Stopped without holding m_lock, which a finishing worker needs to queue its completion. The
    // queue is cleared last to drop those late arrivals too.
    if (pool) {
        pool->request_stop();
        pool->clear();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_completed.clear();
}

}  // namespace QvoUtils
