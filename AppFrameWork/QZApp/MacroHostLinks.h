// The application's links to the macro runtime's host: its component while
// a runtime runs, whether the host took over message handling, and the
// runtime objects released when the host goes.
#pragma once

struct MSG;

// The macro host's component interface: present only while a macro runtime runs.
class IMacroHostComponent {
public:
    virtual ~IMacroHostComponent() = default;
    virtual void OnIdleQuery(bool idle, bool& wantMore) = 0;
    virtual void Notify() = 0;
    virtual void OnActivate() = 0;
    virtual void PreTranslateMessage(MSG& message, bool& handled) = 0;
};

class MacroHostLinks {
public:
    IMacroHostComponent* Component() const noexcept { return m_component; }
    void SetComponent(IMacroHostComponent* component) noexcept { m_component = component; }
    // True when the host wants more idle time.
    bool OnIdle();
    // The main frame was activated: from now on the host handles the messages.
    void OnFrameActivated();
    bool IsActive() const noexcept { return m_active; }
    // True when the host's component handled the message.
    bool PreTranslateMessage(MSG& message);
    // Forgets the runtime's objects; a second call finds nothing to release.
    void Release() noexcept;

private:
    IMacroHostComponent* m_component = nullptr;
    bool m_active = false;
    void* m_apcObject = nullptr;
    void* m_lockObject = nullptr;
    void* m_firstInterface = nullptr;
    unsigned long m_eventCookie = 0;
    void* m_secondInterface = nullptr;
    void* m_thirdInterface = nullptr;
};
