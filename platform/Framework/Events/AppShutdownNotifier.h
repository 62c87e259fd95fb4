// A process-wide listener of "AppShuttingDown": Self supplies
// OnAppShuttingDown and a private default constructor (friend of this base).
#pragma once

#include "Framework/Events/AppEventListener.h"

template <class Self>
class AppShutdownNotifier : public AppEventListener {
public:
    // Made on first use (thread-safe), destroyed at exit.
    static Self& Instance() {
        static Self instance;
        return instance;
    }

    void InitEventMap() override {
        Self* self = static_cast<Self*>(this);
        EventRegister0<Self>::Create(*this, L"AppShuttingDown", self, &Self::OnAppShuttingDown);
    }

protected:
    AppShutdownNotifier() : AppEventListener(true) {}
};
