// The application timer: while the application lives it ticks once a minute
// and each tick runs the automatic backup.
#pragma once

#include "AppFrameWork/QZApp/AppMembers.h"

class AppClock {
public:
    AppClock();
    ~AppClock();
    AppClock(const AppClock&) = delete;
    AppClock& operator=(const AppClock&) = delete;

    WTimer& Timer() noexcept { return m_timer; }

private:
    void OnTick();
    WTimer m_timer;
};
