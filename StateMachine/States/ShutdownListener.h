// Listens for the application's shutdown on behalf of on-canvas text editing.
// Created once, from load time, by ShutdownListener::Instance().
#pragma once

#include "Framework/Events/AppShutdownNotifier.h"

class ShutdownListener : public AppShutdownNotifier<ShutdownListener> {
public:
    void OnAppShuttingDown();

private:
    friend AppShutdownNotifier;
    ShutdownListener() = default;
};
