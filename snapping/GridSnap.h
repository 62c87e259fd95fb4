// Snapping to the document grid, with its on-screen feedback.
#pragma once

#include "AppFramework/Events/AppEventListener.h"

class CGridSnap {
public:
    class CGridSnapFeedBack {
    public:
        // Listens for the application's shutdown; created once, from load time, by Instance().
        class NotifyShutdown : public AppEventListener {
        public:
            static NotifyShutdown& Instance();
            void InitEventMap() override;
            void OnAppShuttingDown();

        private:
            NotifyShutdown() : AppEventListener(true) {}
        };
    };
};
