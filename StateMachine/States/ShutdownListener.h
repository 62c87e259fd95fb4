// Listens for the application's shutdown on behalf of on-canvas text editing.
// Created once, from load time, by ShutdownListener::Instance().
#pragma once

#include "AppFramework/Events/AppEventListener.h"

class ShutdownListener : public AppEventListener {
public:
    static ShutdownListener& Instance();

    void InitEventMap() override;
    void OnAppShuttingDown();

private:
    ShutdownListener() : AppEventListener(true) {}
};
