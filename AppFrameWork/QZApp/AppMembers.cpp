/*
 * Counts passed time for a timer that has no clock of its own: nothing fires unless Advance is
 * called.
 */
#include "AppFrameWork/QZApp/AppMembers.h"

#include <algorithm>


void WTimer::Subscribe(const Tick& tick) {
    // Empty delegates and repeats are dropped, so one Unsubscribe is enough.
    if (tick && std::find(m_ticks.begin(), m_ticks.end(), tick) == m_ticks.end()) m_ticks.push_back(tick);
}

void WTimer::Unsubscribe(const Tick& tick) { m_ticks.erase(std::remove(m_ticks.begin(), m_ticks.end(), tick), m_ticks.end()); }

void WTimer::Start(unsigned periodMs) {
    m_periodMs = periodMs;
    m_elapsedMs = 0;
    m_running = periodMs > 0;
}

void WTimer::Stop() { m_running = false; }

void WTimer::Advance(unsigned elapsedMs) {
    if (!m_running) return;
    m_elapsedMs += elapsedMs;
    while (m_running && m_elapsedMs >= m_periodMs) {
        // With a period of 100, an Advance of 250 runs two rounds and keeps 50 for the next call.
        m_elapsedMs -= m_periodMs;
        auto ticks = m_ticks;  // a tick may unsubscribe
        for (const Tick& tick : ticks) tick();
    }
}
