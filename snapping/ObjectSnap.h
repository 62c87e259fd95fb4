// Snapping to objects.
#pragma once

#include "AppFramework/Events/AppEventListener.h"

class CObjectSnap {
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
