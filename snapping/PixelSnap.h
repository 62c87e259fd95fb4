// Snapping to device pixels.
#pragma once

#include "Framework/Events/AppShutdownNotifier.h"

class PixelSnap {
public:
    // Listens for the application's shutdown; created once, from load time, by Instance().
    class NotifyShutdown : public AppShutdownNotifier<NotifyShutdown> {
    public:
        void OnAppShuttingDown();

    private:
        friend AppShutdownNotifier;
        NotifyShutdown() = default;
    };
};
