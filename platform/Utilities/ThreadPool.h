// A small pool of worker threads fed from one task queue.
//
// Shut down in two steps so the owner can keep its user interface served
// while workers finish: request_stop(), then for each worker wait_finished()
// with a short timeout until it answers true, then join(). The destructor does
// all of it at once for owners that need no such care.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace QvoUtils {

class thread_pool {
public:
    class worker {
    public:
        // True once the worker's thread has returned (or never started).
        bool wait_finished(unsigned milliseconds);
        void join();
        bool joinable() const { return m_thread.joinable(); }

    private:
        friend class thread_pool;
        std::thread m_thread;
        std::mutex m_lock;
        std::condition_variable m_finishedSignal;
        bool m_finished = false;
    };

    // Zero workers means one per hardware thread (at least one).
    explicit thread_pool(size_t workers = 0);
    ~thread_pool();
    thread_pool(const thread_pool&) = delete;
    thread_pool& operator=(const thread_pool&) = delete;

    // False once a stop was requested: the task is not taken.
    bool submit(std::function<void()> task);
    // Workers run what is queued, then return.
    void request_stop();
    bool stop_requested() const;
    size_t size() const noexcept { return m_workers.size(); }
    worker& at(size_t index) { return *m_workers[index]; }
    // Joins any worker still joinable and destroys them all.
    void clear();

private:
    void Run(worker& self);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stop = false;
    std::vector<std::unique_ptr<worker>> m_workers;
};

}  // namespace QvoUtils
