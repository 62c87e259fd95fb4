/*
 * Keeps one process-wide atomic provider pointer and asks it for a window's layer; a null provider
 * or a null window gives an empty layer.
 */
#include "Framework/Frames/RulerTransientLayer.h"

#include <atomic>

namespace Framework {

namespace {
std::atomic<RulerTransientLayerProvider> g_provider{nullptr};
}

void SetRulerTransientLayerProvider(RulerTransientLayerProvider provider) { g_provider = provider; }

RulerTransientLayer GetRulerTransientLayer(HWND viewWindow) {
    const RulerTransientLayerProvider provider = g_provider;
    return provider && viewWindow ? provider(viewWindow) : RulerTransientLayer{};
}

}  // namespace Framework
