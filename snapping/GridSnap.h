// Snapping to the document grid, with its on-screen feedback.
#pragma once

#include "Framework/Events/AppShutdownNotifier.h"

class CGridSnap {
public:
    class CGridSnapFeedBack {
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
};
