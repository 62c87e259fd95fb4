// Keeps the rulers of the views current; one listener for the process,
// created at load time by Create().
#pragma once

#include "Framework/Events/AppEventListener.h"

class UpdateRulersOnNotify : public AppEventListener {
public:
    static UpdateRulersOnNotify& Create();
    void InitEventMap() override;
    void OnAppShuttingDown();

private:
    UpdateRulersOnNotify() : AppEventListener(true) {}
};
