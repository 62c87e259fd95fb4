#include "Framework/Events/EventBroadcaster.h"

#include <algorithm>

#include "Framework/Events/AppEventListener.h"

QvoUtl::EventBroadcaster& IAppEventBroadcaster::GetInstance() {
    // Never destroyed: listeners that live in static storage unregister at
    // exit, whatever the order of exit-time destructors.
    static QvoUtl::EventBroadcaster* const instance = new QvoUtl::EventBroadcaster();
    return *instance;
}

void PendingEvent::Fire(QvoUtl::EventBroadcaster& broadcaster) { broadcaster.NotifyListeners(m_name); }

namespace AEB {

void UpdatePolicy::PreNotify() {
    if (!m_anyWaiting.load(std::memory_order_acquire)) return;
    // One at a time: registering may construct further listeners.
    for (;;) {
        AppEventListener* next = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_waiting.empty()) {
                m_anyWaiting.store(false, std::memory_order_release);
                return;
            }
            next = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
        }
        next->RegisterAppEventListeners();
    }
}

void UpdatePolicy::ScheduleRegistration(AppEventListener* listener) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (std::find(m_waiting.begin(), m_waiting.end(), listener) == m_waiting.end()) m_waiting.push_back(listener);
    m_anyWaiting.store(true, std::memory_order_release);
}

void UpdatePolicy::CancelRegistration(AppEventListener* listener) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), listener), m_waiting.end());
    m_anyWaiting.store(!m_waiting.empty(), std::memory_order_release);
}

}  // namespace AEB

namespace QvoUtl {

bool EventBroadcaster::HasEventHooks() const { return !m_hooks.empty(); }

void EventBroadcaster::CallEventHooks(QvoString name, const std::vector<QvoUtils::Any>& arguments) {
    const auto snapshot = m_hooks;
    for (const auto& [id, hook] : snapshot) {
        if (m_hooks.count(id) == 0) continue;  // removed by an earlier hook
        hook(name, arguments);
    }
}

int EventBroadcaster::RegisterEventHook(const AppEventHook& hook) {
    if (!hook) return 0;
    const int id = m_nextHookId++;
    m_hooks.emplace(id, hook);
    return id;
}

bool EventBroadcaster::UnregisterEventHook(int id) { return m_hooks.erase(id) != 0; }

void EventBroadcaster::AddListenerKey(const QvoString& name, ListenerKey key) {
    auto it = m_listeners.find(name);
    const bool created = it == m_listeners.end();
    if (created) it = m_listeners.emplace(name, ListenerEntry{}).first;
    try {
        it->second.listeners.insert(std::move(key));  // an equal delegate keeps its first registration
    } catch (...) {
        if (created) m_listeners.erase(it);  // leave the table as it was
        throw;
    }
}

void EventBroadcaster::RemoveListenerKey(const QvoString& name, const DelegateKey& delegate) {
    auto it = m_listeners.find(name);
    if (it == m_listeners.end()) return;
    ListenerEntry& entry = it->second;
    ListenerKey probe;
    probe.delegate = delegate;
    if (entry.listeners.erase(probe) == 0) return;
    if (entry.running > 0) {
        entry.removed.insert(delegate);
        return;  // the running notification drops the entry when it ends
    }
    if (entry.listeners.empty()) m_listeners.erase(it);
}

size_t EventBroadcaster::ListenerCount(const QvoString& name) const {
    auto it = m_listeners.find(name);
    return it == m_listeners.end() ? 0 : it->second.listeners.size();
}

bool EventBroadcaster::IsHeldBack(const QvoString& name) const {
    return m_allDisabledDepth > 0 || m_disabled.count(name) != 0;
}

void EventBroadcaster::HoldBack(const QvoString& name, std::shared_ptr<PendingEvent> event) {
    m_pending[name] = std::move(event);  // the last notification wins
}

void EventBroadcaster::Deliver(const QvoString& name, const runtime_type_base& signature, InvokeFn invoke,
                               const void* context) {
    auto it = m_listeners.find(name);
    if (it == m_listeners.end()) return;
    ListenerEntry& entry = it->second;  // not erased while running > 0
    const std::vector<ListenerKey> snapshot(entry.listeners.begin(), entry.listeners.end());

    struct RunningScope {
        EventBroadcaster& hub;
        decltype(it) where;
        ~RunningScope() {
            ListenerEntry& e = where->second;
            if (--e.running > 0) return;
            e.removed.clear();
            if (e.listeners.empty()) hub.m_listeners.erase(where);
        }
    };
    ++entry.running;
    RunningScope scope{*this, it};

    for (const ListenerKey& key : snapshot) {
        if (!key.signature->IsSameType(signature)) continue;  // registered for another argument list
        if (entry.listeners.count(key) == 0 || entry.removed.count(key.delegate) != 0) continue;
        invoke(*key.invoker, context);
    }
}

void EventBroadcaster::NotifyListeners(const QvoString& name) { NotifyListeners<>(name); }

void EventBroadcaster::NotifyListenersOnIdle(const QvoString& name) {
    NotifyListenersOnIdle(name, true, std::make_shared<PendingEvent>(name));
}

void EventBroadcaster::NotifyListenersOnIdle(const QvoString& name, bool queueEach,
                                             std::shared_ptr<PendingEvent> event) {
    if (!event) return;
    std::lock_guard<std::mutex> lock(m_threading.IdleQueueLock());
    if (!queueEach) {
        for (auto& queued : m_idleQueue) {
            if (queued->Name().Compare(name.view()) == 0) {
                queued = std::move(event);
                return;
            }
        }
    }
    m_idleQueue.push_back(std::move(event));
}

void EventBroadcaster::DispatchPendingEvents() {
    // What is queued while dispatching waits for the next idle cycle.
    std::deque<std::shared_ptr<PendingEvent>> batch;
    {
        std::lock_guard<std::mutex> lock(m_threading.IdleQueueLock());
        batch.swap(m_idleQueue);
    }
    for (auto& event : batch) event->Fire(*this);
}

void EventBroadcaster::DisableEvent(const QvoString& name) { m_disabled.insert(name); }

std::shared_ptr<PendingEvent> EventBroadcaster::TakePending(const QvoString& name) {
    auto it = m_pending.find(name);
    if (it == m_pending.end()) return nullptr;
    std::shared_ptr<PendingEvent> event = std::move(it->second);
    m_pending.erase(it);
    return event;
}

void EventBroadcaster::EnableEvent(const QvoString& name, bool deliver) {
    m_disabled.erase(name);
    if (!deliver) {
        TakePending(name);
        return;
    }
    if (m_allDisabledDepth > 0) return;  // still held by the all-events bracket
    if (auto event = TakePending(name)) event->Fire(*this);
}

bool EventBroadcaster::AnyPendingDisableEvents(const QvoString& name) const { return m_pending.count(name) != 0; }

void EventBroadcaster::DisableAllEvents() { ++m_allDisabledDepth; }

void EventBroadcaster::EnableAllEvents(bool deliver) {
    if (m_allDisabledDepth == 0) return;
    if (--m_allDisabledDepth > 0) return;  // an outer bracket still holds
    std::vector<QvoString> names;
    for (const auto& [name, event] : m_pending)
        if (m_disabled.count(name) == 0) names.push_back(name);
    for (const QvoString& name : names) {
        auto event = TakePending(name);
        if (event && deliver) event->Fire(*this);
    }
}

}  // namespace QvoUtl
