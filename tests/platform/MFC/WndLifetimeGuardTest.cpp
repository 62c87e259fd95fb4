#include <gtest/gtest.h>

#include <memory>

#include "MFC/WndLifetimeGuard.h"

namespace {

struct FakeWindow {
    WndLifetimeGuard guard;
};

// Records that it saw the message; optionally destroys the window it hooks.
struct RecordingHook : IWndMessageHook {
    std::unique_ptr<FakeWindow>* destroyOwner = nullptr;
    int seen = 0;
    bool OnHookMessage(UINT, WPARAM, LPARAM, LRESULT&) override {
        ++seen;
        if (destroyOwner) destroyOwner->reset();
        return false;
    }
};

TEST(WndLifetimeGuardTest, TokenLivesWithTheGuard) {
    WndLifetimeGuard::WeakToken token;
    {
        WndLifetimeGuard guard;
        token = guard.GetWeakToken();
        EXPECT_TRUE(WndLifetimeGuard::IsAlive(token));
        EXPECT_TRUE(WndLifetimeGuard::IsAlive(guard.GetWeakToken()));
    }
    EXPECT_FALSE(WndLifetimeGuard::IsAlive(token));
    EXPECT_FALSE(WndLifetimeGuard::IsAlive(WndLifetimeGuard::WeakToken()));
}

TEST(WndLifetimeGuardTest, WindowDestroyedByAHookStopsTheOffer) {
    auto window = std::make_unique<FakeWindow>();
    RecordingHook first, destroyer, last;
    destroyer.destroyOwner = &window;
    window->guard.Hooks() = {&first, &destroyer, &last};
    LRESULT result = 0;
    EXPECT_FALSE(window->guard.OfferToHooks(1, 0, 0, result));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(first.seen, 1);
    EXPECT_EQ(destroyer.seen, 1);
    EXPECT_EQ(last.seen, 0);
}

TEST(WndLifetimeGuardTest, HandledMessageStopsAtTheHandlingHook) {
    struct Handler : IWndMessageHook {
        bool OnHookMessage(UINT, WPARAM, LPARAM, LRESULT& result) override {
            result = 7;
            return true;
        }
    } handler;
    RecordingHook after;
    WndLifetimeGuard guard;
    guard.Hooks() = {&handler, &after};
    LRESULT result = 0;
    EXPECT_TRUE(guard.OfferToHooks(1, 0, 0, result));
    EXPECT_EQ(result, 7);
    EXPECT_EQ(after.seen, 0);
}

}  // namespace
