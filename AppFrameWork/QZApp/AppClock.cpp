#include "AppFrameWork/QZApp/AppClock.h"

#include "AppFrameWork/QZDoc2/AutoBackupTask.h"

namespace {
constexpr unsigned kPeriodMs = 60000;
}

AppClock::AppClock() {
    m_timer.Subscribe(WTimer::Tick::FromMember(this, &AppClock::OnTick));
    m_timer.Start(kPeriodMs);
}

AppClock::~AppClock() {
    m_timer.Stop();
    m_timer.Unsubscribe(WTimer::Tick::FromMember(this, &AppClock::OnTick));
}

void AppClock::OnTick() { AutoBackupTask::Tick(); }
