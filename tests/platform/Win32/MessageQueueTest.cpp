/*
 * Exercises the thread's message queue and its timers against a clock that the tests move by hand.
 * Posted messages, timers and the quit message are taken through PeekMessageW or GetMessageW, and
 * DispatchMessageW passes them to a timer callback or a window procedure, which records them. The
 * queue, timers and records are shared between tests, so the fixture clears them; the clock keeps
 * running on, so tests measure from Now().
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

namespace {

class MessageQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        QvoWin32::ResetThreadQueue();
        QvoWin32::KillAllTimers();
        fired.clear();
    }
    void TearDown() override {
        QvoWin32::KillAllTimers();
        QvoWin32::ResetThreadQueue();
    }

    static void OnTimer(HWND, UINT, UINT_PTR id, DWORD time) { fired.push_back({id, time}); }
    // Static because OnTimer is a plain function pointer and has no fixture object to write to.
    static inline std::vector<std::pair<UINT_PTR, DWORD>> fired;

    // Takes and dispatches everything the queue yields now.
    int Drain() {
        int n = 0;
        MSG msg;
        // PeekMessageW leaves the clock alone. GetMessageW would move it on to the next timer and
        // so make timers fire that are not yet due.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&msg);
            ++n;
        }
        return n;
    }
};

TEST_F(MessageQueueTest, PostedMessagesComeOldestFirstAndQuitAfterThem) {
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 1, 1, 0);
    // Quit is posted before the second message but is held back until no posted message is left.
    PostQuitMessage(7);
    PostMessageW(nullptr, WM_USER + 2, 2, 0);

    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    // GetMessageW returns false for WM_QUIT but still fills in the message, with the exit code in
    // wParam. Taking it uses it up.
    EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PeekWithoutRemovingAndRangeFilterLeaveTheQueueAlone) {
    PostMessageW(nullptr, WM_USER, 0, 0);
    MSG msg;
    // The DDE range sees nothing of a user message.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(QvoWin32::PendingMessageCount(), 1u);
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(QvoWin32::PendingMessageCount(), 0u);
}

TEST_F(MessageQueueTest, PostingToAWindowThatDoesNotExistFails) {
    EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(uintptr_t{0x1234}), WM_USER, 0, 0));
    EXPECT_EQ(QvoWin32::PendingMessageCount(), 0u);
}

TEST_F(MessageQueueTest, AnotherThreadCanPostToThisOne) {
    DWORD self = GetCurrentThreadId();
    // A thread that has no queue yet cannot receive posted messages, so one is made here and
    // emptied again before the worker starts.
    PostMessageW(nullptr, WM_NULL, 0, 0);  // this thread has a queue
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
    std::thread worker([self] { PostThreadMessageW(self, WM_USER + 5, 5, 0); });
    // The worker may post before or after this call begins; GetMessageW has to wait in the second
    // case.
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    worker.join();
    EXPECT_EQ(msg.message, WM_USER + 5u);
}

TEST_F(MessageQueueTest, TimerFiresOnlyWhenTheClockReachesIt) {
    uint64_t start = QvoWin32::FrameworkClock::Now();
    UINT_PTR id = SetTimer(nullptr, 0, 100, &OnTimer);
    ASSERT_NE(id, 0u);
    QvoWin32::FrameworkClock::Advance(99);
    EXPECT_EQ(Drain(), 0);
    QvoWin32::FrameworkClock::Advance(1);
    EXPECT_EQ(Drain(), 1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, id);
    // The time passed on is the moment the timer was due, cut to 32 bits like any DWORD time.
    EXPECT_EQ(fired[0].second, static_cast<DWORD>(start + 100));
}

TEST_F(MessageQueueTest, ALateTimerGivesOneMessageNotABacklog) {
    SetTimer(nullptr, 0, 10, &OnTimer);
    // A hundred periods pass unseen, yet one message comes out. The next is due ten after it was
    // taken, not at the missed times.
    QvoWin32::FrameworkClock::Advance(1000);
    EXPECT_EQ(Drain(), 1);
    EXPECT_EQ(Drain(), 0);  // rescheduled one period after it was taken
    QvoWin32::FrameworkClock::Advance(10);
    EXPECT_EQ(Drain(), 1);
}

TEST_F(MessageQueueTest, PostedMessagesGoBeforeADueTimer) {
    SetTimer(nullptr, 0, 10, &OnTimer);
    QvoWin32::FrameworkClock::Advance(10);
    PostMessageW(nullptr, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
}

TEST_F(MessageQueueTest, KilledTimerNeverFires) {
    UINT_PTR id = SetTimer(nullptr, 0, 50, &OnTimer);
    EXPECT_TRUE(KillTimer(nullptr, id));
    // The first call removed the timer, so there is nothing left to kill.
    EXPECT_FALSE(KillTimer(nullptr, id));
    QvoWin32::FrameworkClock::Advance(500);
    EXPECT_EQ(Drain(), 0);
}

TEST_F(MessageQueueTest, GetMessageMovesTheClockToTheNextTimerInsteadOfSleeping) {
    uint64_t start = QvoWin32::FrameworkClock::Now();
    SetTimer(nullptr, 0, 250, &OnTimer);
    MSG msg;
    // The queue is empty, so the clock jumps the 250 to the timer's due time and the call returns
    // at once.
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(QvoWin32::FrameworkClock::Now(), start + 250);
}

// A window procedure that records what it receives.
std::vector<UINT> g_received;
// Hands everything on to DefWindowProcW, so creating and destroying the window work as usual.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received.push_back(message);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, WindowTimersAndMessagesReachTheWindowProcedure) {
    WNDCLASSW wc;
    wc.lpfnWndProc = &RecordingProc;
    wc.lpszClassName = L"QueueTestWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, L"QueueTestWindow", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // Creating the window may already have sent messages; they are dropped so the comparison sees
    // just what follows.
    g_received.clear();
    // With a window the caller's own id is kept. As there is no callback, WM_TIMER goes to the
    // window procedure.
    EXPECT_EQ(SetTimer(hwnd, 42, 20, nullptr), 42u);
    PostMessageW(hwnd, WM_USER + 3, 0, 0);
    QvoWin32::FrameworkClock::Advance(20);
    Drain();
    EXPECT_EQ(g_received, (std::vector<UINT>{WM_USER + 3, WM_TIMER}));

    // Destroying the window ends its timer.
    DestroyWindow(hwnd);
    QvoWin32::FrameworkClock::Advance(20);
    EXPECT_EQ(Drain(), 0);
    UnregisterClassW(L"QueueTestWindow", nullptr);
}

}  // namespace
