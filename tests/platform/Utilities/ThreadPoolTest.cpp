/*
 * Exercises the worker pool, the background manager built for work with a completion step, and the
 * per-type singleton store. The pool tests follow the shutdown order an owner has to keep: request
 * the stop, wait for each worker, join it, then clear. Threads are coordinated through events and
 * atomics, and objects used by tasks are declared before the pool so that they outlive it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Utilities/BackgroundTaskManager.h"
#include "Utilities/Singleton.h"
#include "Utilities/StickyEvent.h"
#include "Utilities/ThreadPool.h"

TEST(ThreadPoolTest, RunsEveryQueuedTaskBeforeItsWorkersFinish) {
    std::atomic<int> done{0};
    QvoUtils::thread_pool pool(3);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(pool.submit([&] { ++done; }));
    pool.request_stop();
    // Stopping refuses new tasks but keeps the queued ones, so the count must end at 50, not 51.
    EXPECT_FALSE(pool.submit([&] { ++done; }));
    // The owner's shutdown: timed waits per worker, then join.
    for (size_t i = 0; i < pool.size(); ++i) {
        // A timed wait may end with false while tasks are still running, so it is repeated until
        // the worker is done.
        while (!pool.at(i).wait_finished(100)) {
        }
        pool.at(i).join();
    }
    pool.clear();
    EXPECT_EQ(done.load(), 50);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(ThreadPoolTest, AWorkerStillBusyIsNotFinished) {
    QvoUtils::StickyEvent release;
    QvoUtils::thread_pool pool(1);
    pool.submit([&] { release.Wait(5000); });
    pool.request_stop();
    // The only worker is held by the event, so 20 ms must pass without it finishing.
    EXPECT_FALSE(pool.at(0).wait_finished(20));
    release.Set();
    EXPECT_TRUE(pool.at(0).wait_finished(5000));
}

TEST(ThreadPoolTest, AFailingTaskDoesNotStopTheWorker) {
    std::atomic<int> done{0};
    {
        QvoUtils::thread_pool pool(1);
        // Throws an int, which a handler for std::exception would miss.
        pool.submit([] { throw 1; });
        pool.submit([&] { ++done; });
    }
    // Read after the block, when the pool's destructor has run; the second task must be done by
    // then.
    EXPECT_EQ(done.load(), 1);
}

TEST(BackgroundTaskManagerTest, CompletionsRunOnTheThreadThatAsksForThem) {
    auto& manager = QvoUtils::BackgroundTaskManager::instance();
    manager.Start(2);
    const auto caller = std::this_thread::get_id();
    std::thread::id workThread, completionThread;
    QvoUtils::StickyEvent worked;
    ASSERT_TRUE(manager.Run([&] { workThread = std::this_thread::get_id(); worked.Set(); },
                            [&] { completionThread = std::this_thread::get_id(); }));
    // The event is set inside the work, before its completion can be waiting, so the loop below
    // still has to wait for the completion itself.
    ASSERT_TRUE(worked.Wait(5000));
    while (manager.PendingCompletions() == 0) std::this_thread::yield();
    EXPECT_EQ(manager.DeliverCompleted(), 1u);
    EXPECT_NE(workThread, caller);
    EXPECT_EQ(completionThread, caller);
    manager.Stop();
    EXPECT_FALSE(manager.Run([] {}));
}

namespace {
struct Counter {
    int value = 0;
};
struct OtherType {};
}  // namespace

TEST(SingletonLibraryTest, OneEntryPerTypeMadeOnce) {
    int made = 0;
    auto factory = [&] {
        ++made;
        // A shared_ptr<void> made this way still destroys the object as a Counter.
        return std::static_pointer_cast<void>(std::make_shared<Counter>());
    };
    // With false as the last argument a missing entry is not made: the result is null and the
    // factory does not run, which the count of 1 below confirms.
    EXPECT_EQ(QvoUtils::SingletonLibrary::GetEntryForType(typeid(OtherType), factory, false), nullptr);
    auto* first = QvoUtils::SingletonLibrary::GetEntryForType(typeid(Counter), factory, true);
    auto* second = QvoUtils::SingletonLibrary::GetEntryForType(typeid(Counter), factory, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    using One = QvoUtils::Singleton<Counter, 1>;
    using Two = QvoUtils::Singleton<Counter, 2>;
    EXPECT_EQ(&One::GetInstance(), &One::GetInstance());
    // The number is part of the type, so the same class has a separate instance for each number.
    EXPECT_NE(&One::GetInstance(), &Two::GetInstance());
}
