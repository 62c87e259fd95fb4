// Keeps the active view's selection box in step with the selection: one
// listener for the process, made at load time.
#pragma once

#include <cstdint>

#include "Framework/Events/AppEventListener.h"

class PickDisplayListener : public AppEventListener {
public:
    static PickDisplayListener& Instance();
    void InitEventMap() override;
    // The selection changed: the active view shows its box in the document's distort mode.
    void OnSelectionChange();

private:
    PickDisplayListener() : AppEventListener(true) {}
};
