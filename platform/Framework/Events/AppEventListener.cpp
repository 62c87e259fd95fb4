#include "Framework/Events/AppEventListener.h"

AppEventListener::AppEventListener(bool registerAutomatically) {
    if (registerAutomatically) IAppEventBroadcaster::GetInstance().GetUpdatePolicy().ScheduleRegistration(this);
}

AppEventListener::~AppEventListener() {
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.GetUpdatePolicy().CancelRegistration(this);
    for (const auto& registration : m_registrations) registration->Unregister(hub);
}

void AppEventListener::AddRegistration(std::shared_ptr<EventRegisterBase> registration) {
    m_registrations.push_back(std::move(registration));
}

void AppEventListener::BuildEventMap() {
    if (m_eventMapBuilt) return;
    InitEventMap();
    m_eventMapBuilt = true;
}

void AppEventListener::RegisterAppEventListeners() {
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.GetUpdatePolicy().CancelRegistration(this);
    BuildEventMap();
    for (const auto& registration : m_registrations) registration->Register(hub);
}

void AppEventListener::UnregisterAppEventListeners() {
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.GetUpdatePolicy().CancelRegistration(this);
    for (const auto& registration : m_registrations) registration->Unregister(hub);
}
