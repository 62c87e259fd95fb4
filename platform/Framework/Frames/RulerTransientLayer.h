// Where the rulers show their drag feedback: the transient layer of the view
// they measure, which the application gives for the view's window. Without
// one the rulers draw the feedback themselves (XOR lines on the view).
#pragma once

#include <memory>

#include "TransientDraw/IView.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/Types.h"

namespace Framework {

struct RulerTransientLayer {
    std::shared_ptr<Transient::IObjectMgr> manager;
    Transient::IView* view = nullptr;  // maps the view's pixels to the layer's coordinates
    explicit operator bool() const { return manager && view; }
};

using RulerTransientLayerProvider = RulerTransientLayer (*)(HWND viewWindow);
void SetRulerTransientLayerProvider(RulerTransientLayerProvider provider);
// The layer of the view window; empty without a provider or a layer.
RulerTransientLayer GetRulerTransientLayer(HWND viewWindow);

}  // namespace Framework
