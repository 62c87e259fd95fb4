// Lets a window procedure notice that its window was destroyed during a call:
// take a weak token before offering a message, and stop touching the window
// once IsAlive says the token is gone.
#pragma once

#include <memory>
#include <vector>

#include "Win32/Types.h"

// A hook offered each message of a window before its own handling.
class IWndMessageHook {
public:
    virtual ~IWndMessageHook() = default;
    // True when the hook handled the message (result set).
    virtual bool OnHookMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

class WndLifetimeGuard {
public:
    using WeakToken = std::weak_ptr<void>;

    WndLifetimeGuard() = default;
    WndLifetimeGuard(const WndLifetimeGuard&) = delete;
    WndLifetimeGuard& operator=(const WndLifetimeGuard&) = delete;
    ~WndLifetimeGuard();

    // Creates the shared token on first use.
    WeakToken GetWeakToken();
    static bool IsAlive(const WeakToken& token) { return !token.expired() && token.lock() != nullptr; }

    bool IsDestroyed() const noexcept { return m_destroyed; }
    std::vector<IWndMessageHook*>& Hooks() noexcept { return m_hooks; }

    // Offers the message to the hooks in order until one handles it; stops as
    // soon as the window dies under a hook. True when a hook handled it.
    bool OfferToHooks(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    std::vector<IWndMessageHook*> m_hooks;
    std::shared_ptr<void> m_token;
    bool m_destroyed = false;
};
