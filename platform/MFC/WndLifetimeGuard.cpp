#include "MFC/WndLifetimeGuard.h"

namespace {
struct LifetimeToken {};
}  // namespace

WndLifetimeGuard::~WndLifetimeGuard() {
    m_destroyed = true;
    m_token.reset();
    m_hooks.clear();
}

WndLifetimeGuard::WeakToken WndLifetimeGuard::GetWeakToken() {
    if (!m_token) m_token = std::make_shared<LifetimeToken>();
    return m_token;
}

bool WndLifetimeGuard::OfferToHooks(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    WeakToken alive = GetWeakToken();
    // Copy: a hook may add or remove hooks, or destroy the window (and this guard).
    std::vector<IWndMessageHook*> hooks = m_hooks;
    for (IWndMessageHook* hook : hooks) {
        if (hook->OnHookMessage(message, wParam, lParam, result)) return true;
        if (!IsAlive(alive)) return false;
    }
    return false;
}
