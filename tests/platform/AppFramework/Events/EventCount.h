// Counts the announcements of one application event from its making until
// Stop or its end.
#pragma once

#include "Framework/Events/EventBroadcaster.h"

class EventCount {
public:
    explicit EventCount(const wchar_t* name)
        : m_name(name), m_handler(QvoUtils::Delegate<void()>::FromMember(this, &EventCount::On)) {
        IAppEventBroadcaster::GetInstance().AddListener<>(m_name, m_handler);
    }
    ~EventCount() { Stop(); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    void Stop() {
        if (!m_listening) return;
        IAppEventBroadcaster::GetInstance().RemoveListener<>(m_name, m_handler);
        m_listening = false;
    }
    int count = 0;

private:
    void On() { ++count; }
    QvoString m_name;
    QvoUtils::Delegate<void()> m_handler;
    bool m_listening = true;
};
