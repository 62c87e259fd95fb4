// The macro runtime's integration service. Without a macro runtime on this
// platform it is never active; the application still registers with it.
#pragma once

namespace PxaVba {

// The services the application offers the macro runtime.
class AppServices {
public:
    virtual ~AppServices() = default;
};

class IVbaIntegration {
public:
    static IVbaIntegration& GetInstance();

    void RegisterAppServices(AppServices* services);
    void UnregisterAppServices(AppServices* services);
    AppServices* GetAppServices() const noexcept { return m_services; }

    bool IsActive() const noexcept { return m_active; }
    // Whether automation events may fire now.
    bool CanFireEvents() const noexcept { return m_active; }
    // The two steps of the integration run when the main frame hides.
    void OnFrameHideFirst();
    void OnFrameHideSecond();
    // Told before and after the add-ons start.
    void BeforeAddOnsStart();
    void AfterAddOnsStart();
    // The three operations the application forwards to, without arguments.
    long ForwardFirst() { return 0; }
    long ForwardSecond() { return 0; }
    long ForwardThird() { return 0; }

private:
    AppServices* m_services = nullptr;
    bool m_active = false;
};

}  // namespace PxaVba
