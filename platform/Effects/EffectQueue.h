// The effects library's queues: the effects of a stacked-effects style, in
// order, run on an image through the host's services with the engine's
// registered effects. The library obtains the services from the factory its
// host installs.
#pragma once

#include <functional>
#include <memory>

#include "DocEngine/BitmapEffects.h"
#include "Effects/IFXAppServices.h"

namespace QvoFX {

using EffectsQueue = BitmapEffectStack;

// Null for a style of another category or with a damaged entry.
std::unique_ptr<EffectsQueue> MakeEffectsQueue(const Styles::Style* style, bool flag);

// Runs the queue on the image (RGB or grey) and gives a new RGB image
// (owned by the caller) and where its bottom-left corner lies in the
// image; null result when no effect ran. The services are the host's (not
// used by the engine's effects, passed for the library's own).
bool ApplyEffect(IFXAppServices* services, const EffectsQueue& queue, const RIPSampleImage* image,
                 RIPSampleImage** result, int* x, int* y);

// The host's services for a document; installed by the host.
using AppServicesFactory = std::function<IFXAppServices*(IDrawDocComponent* document)>;
void SetAppServicesFactory(AppServicesFactory factory);
// New services bound to the document (in no-node mode when `noNode`); null
// without a factory or when the factory makes none. Released by the caller.
IFXAppServices* CreateIFXAppServices(IDrawDocComponent* document, bool flag, const WNodeHandle* node, bool noNode, bool bind);

}  // namespace QvoFX
