// Runs work off the user-interface thread and hands the completions back.
//
// Work runs on the manager's own workers; its completion callback is queued
// and runs on whichever thread calls DeliverCompleted() (the user-interface
// thread, from its idle handler), never on a worker.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace QvoUtils {

class thread_pool;

class BackgroundTaskManager {
public:
    static BackgroundTaskManager& instance();

    // Creates the workers; calling it again does nothing.
    void Start(size_t workers = 2);
    bool IsStarted() const;
    // Queues the work; false when the manager is not started or is stopping.
    bool Run(std::function<void()> work, std::function<void()> completion = {});
    // Runs every completion queued so far; answers how many ran.
    size_t DeliverCompleted();
    size_t PendingCompletions() const;
    // Lets running work finish, joins the workers, drops undelivered completions.
    void Stop();

private:
    BackgroundTaskManager() = default;
    ~BackgroundTaskManager();

    mutable std::mutex m_lock;
    std::shared_ptr<thread_pool> m_pool;
    std::deque<std::function<void()>> m_completed;
};

}  // namespace QvoUtils
