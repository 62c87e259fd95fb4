// Base class of every object that listens to application events.
//
// A listener class lists its events once in InitEventMap():
//   void InitEventMap() override {
//       EventRegister0<MyDS>::Create(*this, L"SelectionChange", this, &MyDS::OnSelectionChange);
//       EventRegister1<MyDS, bool>::Create(*this, L"DeepFreeze", this, &MyDS::OnDeepFreeze);
//   }
// Constructed with true, the object's event map is built and registered by
// the hub just before its next notification (the derived object is complete
// by then); RegisterAppEventListeners() does it at once. The event map is
// built once per object; the destructor removes every registration.
#pragma once

#include <memory>
#include <vector>

#include "Framework/Events/EventBroadcaster.h"

class AppEventListener {
public:
    class EventRegisterBase {
    public:
        explicit EventRegisterBase(QvoString name) : m_name(std::move(name)) {}
        virtual ~EventRegisterBase() = default;
        virtual void Register(QvoUtl::EventBroadcaster& broadcaster) = 0;
        virtual void Unregister(QvoUtl::EventBroadcaster& broadcaster) = 0;
        const QvoString& Name() const noexcept { return m_name; }

    protected:
        QvoString m_name;
    };

    // One registration of target and handler under an event name; Args are the handler's parameters.
    template <typename T, typename... Args>
    class EventRegister : public EventRegisterBase {
    public:
        using Handler = void (T::*)(Args...);
        EventRegister(const QvoString& name, T* target, Handler handler)
            : EventRegisterBase(name), m_target(target), m_handler(handler) {}
        static void Create(AppEventListener& listener, const QvoString& name, T* target, Handler handler) {
            listener.AddRegistration(std::make_shared<EventRegister>(name, target, handler));
        }
        void Register(QvoUtl::EventBroadcaster& broadcaster) override {
            broadcaster.AddListener<Args...>(m_name, Bound());
        }
        void Unregister(QvoUtl::EventBroadcaster& broadcaster) override {
            broadcaster.RemoveListener<Args...>(m_name, Bound());
        }

    private:
        QvoUtils::Delegate<void(Args...)> Bound() const {
            return QvoUtils::Delegate<void(Args...)>::FromMember(m_target, m_handler);
        }
        T* m_target;
        Handler m_handler;
    };

    template <typename T>
    using EventRegister0 = EventRegister<T>;
    template <typename T, typename A>
    using EventRegister1 = EventRegister<T, A>;
    template <typename T, typename A, typename B>
    using EventRegister2 = EventRegister<T, A, B>;
    template <typename T, typename A, typename B, typename C>
    using EventRegister3 = EventRegister<T, A, B, C>;

    // true: the hub registers the event map before its next notification;
    // false: the owner calls RegisterAppEventListeners() itself.
    explicit AppEventListener(bool registerAutomatically);
    AppEventListener(const AppEventListener&) = delete;
    AppEventListener& operator=(const AppEventListener&) = delete;
    virtual ~AppEventListener();

    // Creates the registrations (Create of EventRegister0..3); called once per object.
    virtual void InitEventMap() = 0;
    virtual void RegisterAppEventListeners();
    virtual void UnregisterAppEventListeners();

    bool IsEventMapBuilt() const noexcept { return m_eventMapBuilt; }
    const std::vector<std::shared_ptr<EventRegisterBase>>& Registrations() const noexcept { return m_registrations; }

private:
    void AddRegistration(std::shared_ptr<EventRegisterBase> registration);
    void BuildEventMap();

    std::vector<std::shared_ptr<EventRegisterBase>> m_registrations;
    bool m_eventMapBuilt = false;
};
