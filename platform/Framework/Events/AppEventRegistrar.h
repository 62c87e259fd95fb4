// The framework's registrar of the application's events: what the
// application fires, made known to the framework's event consumers (macros,
// the customisation pages). One per process.
#pragma once

#include <stdexcept>

class WAppEventRegistrar {
public:
    static WAppEventRegistrar& GetInstance();

    // Both may throw std::runtime_error (a failure point "WAppEventRegistrar"
    // stands for it); registering twice keeps one registration.
    void RegisterAppEvents();
    void UnregisterAppEvents();
    bool AreAppEventsRegistered() const noexcept { return m_registered; }

private:
    WAppEventRegistrar() = default;
    bool m_registered = false;
};
