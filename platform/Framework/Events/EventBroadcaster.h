// The application event hub: one process-wide broadcaster of named events
// with zero to three typed arguments; its core and its typed layer both live
// here, in one header, so that every part of the application can include it.
//
// Usage:
//   auto& hub = IAppEventBroadcaster::GetInstance();
//   hub.AddListener<unsigned int>(L"StateChange", QvoUtils::Delegate<void(unsigned int)>::FromMember(this, &X::On));
//   hub.NotifyListeners<unsigned int>(L"StateChange", 3u);   // now, unless held back
//   hub.NotifyListenersOnIdle<bool>(L"DeepFreeze", true);    // at the next DispatchPendingEvents()
//
// Names compare exactly (letter case counts). Listeners are called in the
// order of their target's address, then handler; a listener is only ever
// called with the argument list it was registered for.
//
// Holding back: a disabled name keeps one pending notification (the last
// arguments win) until EnableEvent(name, true) delivers it. Between
// DisableAllEvents() and EnableAllEvents() every notification is held the
// same way, per name; the brackets nest, and the outermost EnableAllEvents
// delivers (true) or drops (false) what was held, except for names that are
// still disabled on their own. EnableEvent(name, false) drops the held one.
//
// Threads: everything runs on the user-interface thread, except
// NotifyListenersOnIdle, which any thread may call.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Strings/QvoString.h"
#include "Utilities/Any.h"
#include "Utilities/Delegate.h"
#include "Utilities/RuntimeType.h"

class AppEventListener;
class PendingEvent;
namespace QvoUtl {
class EventBroadcaster;
}

// The hook every notification passes through before its listeners.
using AppEventHook = QvoUtils::Delegate<void(QvoString, const std::vector<QvoUtils::Any>&)>;

namespace AEB {

// Runs first in every notification: listener objects constructed since the
// last notification get their event maps registered here, once their
// constructors have finished (a base constructor cannot call InitEventMap).
class UpdatePolicy {
public:
    void PreNotify();
    void ScheduleRegistration(AppEventListener* listener);
    void CancelRegistration(AppEventListener* listener);

private:
    std::mutex m_lock;
    std::vector<AppEventListener*> m_waiting;
    std::atomic<bool> m_anyWaiting{false};
};

// Guards the one piece of the hub that other threads touch: the idle queue.
class ThreadingPolicy {
public:
    std::mutex& IdleQueueLock() noexcept { return m_idleLock; }

private:
    std::mutex m_idleLock;
};

}  // namespace AEB

// The core's interface.
class IAppEventBroadcaster {
public:
    // The process's broadcaster, the same object from the first call on.
    static QvoUtl::EventBroadcaster& GetInstance();

    virtual ~IAppEventBroadcaster() = default;

    virtual bool HasEventHooks() const = 0;
    virtual void CallEventHooks(QvoString name, const std::vector<QvoUtils::Any>& arguments) = 0;
    // Returns the hook's identifier (never 0); a hook without target is refused with 0.
    virtual int RegisterEventHook(const AppEventHook& hook) = 0;
    virtual bool UnregisterEventHook(int id) = 0;

    virtual void NotifyListeners(const QvoString& name) = 0;
    virtual void NotifyListenersOnIdle(const QvoString& name) = 0;
    // Queues a prepared notification. queueEach true keeps every one queued;
    // false replaces one of the same name already waiting.
    virtual void NotifyListenersOnIdle(const QvoString& name, bool queueEach, std::shared_ptr<PendingEvent> event) = 0;
    virtual void DispatchPendingEvents() = 0;

    virtual void DisableEvent(const QvoString& name) = 0;
    virtual void EnableEvent(const QvoString& name, bool deliver) = 0;
    virtual bool AnyPendingDisableEvents(const QvoString& name) const = 0;
    virtual void DisableAllEvents() = 0;
    virtual void EnableAllEvents(bool deliver) = 0;
};

// A notification held back for later delivery: the name and copies of the arguments.
class PendingEvent {
public:
    explicit PendingEvent(QvoString name) : m_name(std::move(name)) {}
    virtual ~PendingEvent() = default;
    // Runs the whole notification now (so it is held again if its name is disabled).
    virtual void Fire(QvoUtl::EventBroadcaster& broadcaster);
    const QvoString& Name() const noexcept { return m_name; }

protected:
    QvoString m_name;
};

template <typename A>
class PendingEvent1 : public PendingEvent {
public:
    PendingEvent1(QvoString name, const A& a) : PendingEvent(std::move(name)), m_a(a) {}
    void Fire(QvoUtl::EventBroadcaster& broadcaster) override;

protected:
    A m_a;
};

template <typename A, typename B>
class PendingEvent2 : public PendingEvent1<A> {
public:
    PendingEvent2(QvoString name, const A& a, const B& b) : PendingEvent1<A>(std::move(name), a), m_b(b) {}
    void Fire(QvoUtl::EventBroadcaster& broadcaster) override;

protected:
    B m_b;
};

template <typename A, typename B, typename C>
class PendingEvent3 : public PendingEvent2<A, B> {
public:
    PendingEvent3(QvoString name, const A& a, const B& b, const C& c)
        : PendingEvent2<A, B>(std::move(name), a, b), m_c(c) {}
    void Fire(QvoUtl::EventBroadcaster& broadcaster) override;

protected:
    C m_c;
};

namespace QvoUtl {

// Case-sensitive order of event names.
struct EventNameLess {
    bool operator()(const QvoString& a, const QvoString& b) const noexcept { return a.Compare(b.view()) < 0; }
};

// A delegate with its signature erased: target, then handler bytes.
struct DelegateKey {
    void* target = nullptr;
    unsigned char handler[QvoUtils::Delegate<void()>::kHandlerSize] = {};

    template <typename... Args>
    static DelegateKey Of(const QvoUtils::Delegate<void(Args...)>& d) {
        static_assert(QvoUtils::Delegate<void(Args...)>::kHandlerSize == sizeof(DelegateKey::handler));
        DelegateKey key;
        key.target = d.Target();
        std::memcpy(key.handler, d.HandlerBytes(), sizeof key.handler);
        return key;
    }
    friend bool operator==(const DelegateKey& a, const DelegateKey& b) noexcept {
        return a.target == b.target && std::memcmp(a.handler, b.handler, sizeof a.handler) == 0;
    }
    friend bool operator<(const DelegateKey& a, const DelegateKey& b) noexcept {
        auto ta = reinterpret_cast<std::uintptr_t>(a.target), tb = reinterpret_cast<std::uintptr_t>(b.target);
        if (ta != tb) return ta < tb;
        return std::memcmp(a.handler, b.handler, sizeof a.handler) < 0;
    }
};

// Calls a listener with the arguments of its own signature (decayed types).
class ListenerInvokerBase {
public:
    virtual ~ListenerInvokerBase() = default;
};

template <typename... D>
class ListenerInvoker : public ListenerInvokerBase {
public:
    virtual void Invoke(const D&... arguments) const = 0;
};

template <typename... Args>
class DelegateInvoker final : public ListenerInvoker<std::decay_t<Args>...> {
public:
    explicit DelegateInvoker(const QvoUtils::Delegate<void(Args...)>& d) : m_delegate(d) {}
    void Invoke(const std::decay_t<Args>&... arguments) const override { m_delegate(arguments...); }

private:
    QvoUtils::Delegate<void(Args...)> m_delegate;
};

// One registered listener; ordered and compared by its delegate alone.
struct ListenerKey {
    const runtime_type_base* signature = nullptr;
    DelegateKey delegate;
    std::shared_ptr<const ListenerInvokerBase> invoker;

    friend bool operator<(const ListenerKey& a, const ListenerKey& b) noexcept { return a.delegate < b.delegate; }
};

// One event's listeners; the removed set records removals made while a
// notification of the event runs, so that it skips them.
struct ListenerEntry {
    std::set<ListenerKey> listeners;
    std::set<DelegateKey> removed;
    int running = 0;
};

// The descriptor of an argument list, argument types taken by value.
template <typename... Args>
const runtime_type_base& SignatureOf() noexcept {
    return runtime_type<void (*)(std::decay_t<Args>...)>::Instance();
}

// True for the core's (name, bool, pending event) call, which the typed
// overload must leave to the core.
template <typename... Args>
inline constexpr bool IsPreparedIdleCall = false;
template <typename B, typename P>
inline constexpr bool IsPreparedIdleCall<B, std::shared_ptr<P>> =
    std::is_same_v<std::decay_t<B>, bool> && std::is_base_of_v<PendingEvent, P>;

class EventBroadcaster : public IAppEventBroadcaster {
public:
    EventBroadcaster() = default;
    EventBroadcaster(const EventBroadcaster&) = delete;
    EventBroadcaster& operator=(const EventBroadcaster&) = delete;
    ~EventBroadcaster() override = default;

    // --- typed layer ---
    template <typename... Args>
    void AddListener(const QvoString& name, const QvoUtils::Delegate<void(Args...)>& delegate) {
        static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
        if (!delegate) return;
        ListenerKey key;
        key.signature = &SignatureOf<Args...>();
        key.delegate = DelegateKey::Of(delegate);
        key.invoker = std::make_shared<DelegateInvoker<Args...>>(delegate);
        AddListenerKey(name, std::move(key));
    }

    template <typename... Args>
    void RemoveListener(const QvoString& name, const QvoUtils::Delegate<void(Args...)>& delegate) {
        RemoveListenerKey(name, DelegateKey::Of(delegate));
    }

    template <typename... Args>
    void NotifyListeners(const QvoString& name, const Args&... arguments);

    template <typename... Args>
        requires(!IsPreparedIdleCall<Args...>)
    void NotifyListenersOnIdle(const QvoString& name, const Args&... arguments);

    template <typename... Args>
    static std::shared_ptr<PendingEvent> MakePendingEvent(const QvoString& name, const Args&... arguments);

    // --- core ---
    bool HasEventHooks() const override;
    void CallEventHooks(QvoString name, const std::vector<QvoUtils::Any>& arguments) override;
    int RegisterEventHook(const AppEventHook& hook) override;
    bool UnregisterEventHook(int id) override;

    void NotifyListeners(const QvoString& name) override;
    void NotifyListenersOnIdle(const QvoString& name) override;
    void NotifyListenersOnIdle(const QvoString& name, bool queueEach, std::shared_ptr<PendingEvent> event) override;
    void DispatchPendingEvents() override;

    void DisableEvent(const QvoString& name) override;
    void EnableEvent(const QvoString& name, bool deliver) override;
    bool AnyPendingDisableEvents(const QvoString& name) const override;
    void DisableAllEvents() override;
    void EnableAllEvents(bool deliver) override;

    AEB::UpdatePolicy& GetUpdatePolicy() noexcept { return m_updatePolicy; }
    // Number of listeners registered under the name (diagnostics and tests).
    size_t ListenerCount(const QvoString& name) const;

private:
    using InvokeFn = void (*)(const ListenerInvokerBase& invoker, const void* context);

    void AddListenerKey(const QvoString& name, ListenerKey key);
    void RemoveListenerKey(const QvoString& name, const DelegateKey& delegate);
    bool IsHeldBack(const QvoString& name) const;
    void HoldBack(const QvoString& name, std::shared_ptr<PendingEvent> event);
    void Deliver(const QvoString& name, const runtime_type_base& signature, InvokeFn invoke, const void* context);
    std::shared_ptr<PendingEvent> TakePending(const QvoString& name);

    std::map<int, AppEventHook> m_hooks;
    int m_nextHookId = 1;
    std::map<QvoString, ListenerEntry, EventNameLess> m_listeners;
    std::set<QvoString, EventNameLess> m_disabled;
    std::map<QvoString, std::shared_ptr<PendingEvent>, EventNameLess> m_pending;
    int m_allDisabledDepth = 0;
    AEB::UpdatePolicy m_updatePolicy;
    AEB::ThreadingPolicy m_threading;
    std::deque<std::shared_ptr<PendingEvent>> m_idleQueue;
};

template <typename... Args>
std::shared_ptr<PendingEvent> EventBroadcaster::MakePendingEvent(const QvoString& name, const Args&... arguments) {
    static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
    if constexpr (sizeof...(Args) == 0) {
        return std::make_shared<PendingEvent>(name);
    } else if constexpr (sizeof...(Args) == 1) {
        return std::make_shared<PendingEvent1<std::decay_t<Args>...>>(name, arguments...);
    } else if constexpr (sizeof...(Args) == 2) {
        return std::make_shared<PendingEvent2<std::decay_t<Args>...>>(name, arguments...);
    } else {
        return std::make_shared<PendingEvent3<std::decay_t<Args>...>>(name, arguments...);
    }
}

template <typename... Args>
void EventBroadcaster::NotifyListeners(const QvoString& name, const Args&... arguments) {
    static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
    static_assert((!std::is_array_v<Args> && ...), "pass text arguments as QvoStringT");
    m_updatePolicy.PreNotify();
    if (IsHeldBack(name)) {
        HoldBack(name, MakePendingEvent<Args...>(name, arguments...));
        return;
    }
    if (HasEventHooks()) {
        CallEventHooks(name, std::vector<QvoUtils::Any>{QvoUtils::Any(std::decay_t<Args>(arguments))...});
    }

    using Invoker = ListenerInvoker<std::decay_t<Args>...>;
    using ArgumentRefs = std::tuple<const Args&...>;
    const ArgumentRefs refs(arguments...);
    InvokeFn invoke = [](const ListenerInvokerBase& invoker, const void* context) {
        std::apply([&](const auto&... a) { static_cast<const Invoker&>(invoker).Invoke(a...); },
                   *static_cast<const ArgumentRefs*>(context));
    };
    Deliver(name, SignatureOf<Args...>(), invoke, &refs);
}

template <typename... Args>
    requires(!IsPreparedIdleCall<Args...>)
void EventBroadcaster::NotifyListenersOnIdle(const QvoString& name, const Args&... arguments) {
    NotifyListenersOnIdle(name, true, MakePendingEvent<Args...>(name, arguments...));
}

}  // namespace QvoUtl

template <typename A>
void PendingEvent1<A>::Fire(QvoUtl::EventBroadcaster& broadcaster) {
    broadcaster.NotifyListeners<A>(this->m_name, m_a);
}

template <typename A, typename B>
void PendingEvent2<A, B>::Fire(QvoUtl::EventBroadcaster& broadcaster) {
    broadcaster.NotifyListeners<A, B>(this->m_name, this->m_a, m_b);
}

template <typename A, typename B, typename C>
void PendingEvent3<A, B, C>::Fire(QvoUtl::EventBroadcaster& broadcaster) {
    broadcaster.NotifyListeners<A, B, C>(this->m_name, this->m_a, this->m_b, m_c);
}
