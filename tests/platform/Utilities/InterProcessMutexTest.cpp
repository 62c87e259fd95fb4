/*
 * Tests a named mutex between processes, between objects of one process and between threads.
 * Holder forks a child that takes the mutex and keeps it until it is released or killed; two pipes
 * keep the processes in step, one for the child's answer and one for the order to leave.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Utilities/InterProcessMutex.h"
#include "Utilities/UserFolders.h"
#include "platform/Utilities/TempHome.h"

using QvoUtils::InterProcessMutex;

namespace {
// A child process that takes the mutex, reports it on a pipe and then waits
// to be told to leave (or to be killed while holding it).
struct Holder {
    // Stays or becomes -1 when the setup fails, so tests assert that it is positive before they
    // rely on the child.
    pid_t pid = -1;
    int toChild = -1;

    explicit Holder(const wchar_t* name) {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            InterProcessMutex mutex(name);
            const bool taken = mutex.wait_for(2000);
            char c = taken ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(go[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        char c = 0;
        // The read blocks until the child has tried to take the mutex, so after construction with
        // a valid pid the mutex is already held.
        if (::read(ready[0], &c, 1) != 1 || c != 'y') pid = -1;
        ::close(ready[0]);
        toChild = go[1];
    }
    // The byte wakes the child, which leaves through _exit. That runs no destructors, so the mutex
    // comes free through the end of the process, not through an unlock.
    void Release() {
        char c = 'x';
        (void)!::write(toChild, &c, 1);
        Reap();
    }
    void Kill() {
        ::kill(pid, SIGKILL);
        Reap();
    }
    // Waits until the child has really ended; without that, the test could try the mutex while it
    // is still held.
    void Reap() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(toChild);
    }
};
}  // namespace

TEST(InterProcessMutexTest, TimesOutWhileAnotherProcessHoldsItAndIsFreeAfterwards) {
    TempHome home;
    Holder holder(L"QZInitinstance22.0");
    ASSERT_GT(holder.pid, 0);
    InterProcessMutex mutex(L"QZInitinstance22.0");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(mutex.wait_for(60));
    // Asks for 5 ms less than the timeout, to allow for clock rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(55));
    holder.Release();
    EXPECT_TRUE(mutex.wait_for(2000));
    mutex.unlock();
}

TEST(InterProcessMutexTest, AHolderThatDiesNeverLeavesItHeld) {
    TempHome home;
    Holder holder(L"WSManagerMutex");
    ASSERT_GT(holder.pid, 0);
    holder.Kill();
    InterProcessMutex mutex(L"WSManagerMutex");
    EXPECT_TRUE(mutex.wait_for(2000));
}

TEST(InterProcessMutexTest, TwoObjectsOfOneNameExcludeEachOtherInOneProcess) {
    TempHome home;
    // The first two share a name and compete; the third shows that a different name is
    // independent.
    InterProcessMutex first(L"shared"), second(L"shared"), other(L"other");
    ASSERT_TRUE(first.try_lock());
    EXPECT_FALSE(second.wait_for(20));
    EXPECT_TRUE(other.try_lock());
    EXPECT_FALSE(first.try_lock());  // not re-entrant
    first.unlock();
    EXPECT_TRUE(second.try_lock());
}

TEST(InterProcessMutexTest, ThreadsSharingOneObjectAreSerialised) {
    TempHome home;
    InterProcessMutex mutex(L"threads");
    ASSERT_TRUE(mutex.try_lock());
    // Starts as true, so the false below must come from the thread. The join before the check
    // makes reading it free of a race.
    bool taken = true;
    std::thread other([&] { taken = mutex.wait_for(20); });
    other.join();
    EXPECT_FALSE(taken);
    mutex.unlock();
    std::thread again([&] {
        taken = mutex.wait_for(1000);
        // Unlocked by the thread that took it.
        if (taken) mutex.unlock();
    });
    again.join();
    EXPECT_TRUE(taken);
}

TEST(InterProcessMutexTest, NamesCannotLeaveTheRuntimeFolder) {
    TempHome home;
    InterProcessMutex mutex(L"../../etc/evil name");
    const QvoString runtime = SystemIO::UserFolders::Runtime();
    EXPECT_TRUE(mutex.GetLockFilePath().StartsWith((runtime + L"/").view()));
    // The search starts after the runtime folder's own path, so it examines just the part made
    // from the name.
    EXPECT_EQ(mutex.GetLockFilePath().Find(L"/..", runtime.length()), QvoString::npos);
    EXPECT_TRUE(mutex.try_lock());
}
