#include "AppFunctionalCore/StatusBar/StatusPump.h"

#include <gtest/gtest.h>

#include "Win32/Messages.h"

namespace {

// Empties the thread's queue whatever the test left in it.
struct QueueTest : ::testing::Test {
    void TearDown() override {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
    }
};

using StatusPumpTest = QueueTest;

TEST_F(StatusPumpTest, KeysAreDiscardedAndEscapeIsReported) {
    const UINT otherMessage = WM_USER + 7;
    ASSERT_TRUE(PostMessageW(nullptr, WM_KEYDOWN, 'A', 0));
    ASSERT_TRUE(PostMessageW(nullptr, WM_KEYDOWN, VK_ESCAPE, 0));
    ASSERT_TRUE(PostMessageW(nullptr, WM_KEYUP, VK_ESCAPE, 0));
    ASSERT_TRUE(PostMessageW(nullptr, otherMessage, 0, 0));
    EXPECT_TRUE(PumpStatusBarMessages());
    MSG msg{};
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_NOREMOVE));
    // Other messages stay for the loop.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, otherMessage);
    // Escape is told once; keys typed later without it are not.
    ASSERT_TRUE(PostMessageW(nullptr, WM_KEYDOWN, 'B', 0));
    EXPECT_FALSE(PumpStatusBarMessages());
}

}  // namespace
