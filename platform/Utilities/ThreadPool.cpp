/*
 * Feeds worker threads from one queue guarded by the pool's m_lock; idle workers sleep on m_wake.
 * A stop ends the intake, but Run() leaves its loop only when the queue is empty, so accepted
 * tasks still run. Each worker then reports its end through its own lock and signal, which
 * wait_finished() watches.
 */
#include "Utilities/ThreadPool.h"

#include <algorithm>
#include <chrono>

namespace QvoUtils {

bool thread_pool::worker::wait_finished(unsigned milliseconds) {
    std::unique_lock<std::mutex> guard(m_lock);
    return m_finishedSignal.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return m_finished; });
}

void thread_pool::worker::join() {
    if (m_thread.joinable()) m_thread.join();
}

thread_pool::thread_pool(size_t workers) {
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
    for (size_t i = 0; i < workers; ++i) m_workers.push_back(std::make_unique<worker>());
    // The raw pointer stays good because each worker has its own allocation, whatever the vector
    // does.
    for (auto& w : m_workers) w->m_thread = std::thread([this, raw = w.get()] { Run(*raw); });
}

thread_pool::~thread_pool() {
    // The stop must come first: without it, clear() would join workers that sleep on m_wake for
    // ever.
    request_stop();
    clear();
}

bool thread_pool::submit(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stop || !task) return false;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
    return true;
}

void thread_pool::request_stop() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
}

bool thread_pool::stop_requested() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_stop;
}

void thread_pool::clear() {
    for (auto& w : m_workers) w->join();
    m_workers.clear();
}

void thread_pool::Run(worker& self) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait(guard, [this] { return m_stop || !m_tasks.empty(); });
            // An empty queue after the wait means a stop was requested; with tasks left, the
            // worker goes on despite the stop.
            if (m_tasks.empty()) break;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        try {
            // Runs outside the lock, so tasks can overlap and may call submit() themselves.
            task();
        } catch (...) {
            // A failing task must not take the worker down with it.
        }
    }
    {
        std::lock_guard<std::mutex> guard(self.m_lock);
        self.m_finished = true;
    }
    self.m_finishedSignal.notify_all();
}

}  // namespace QvoUtils
