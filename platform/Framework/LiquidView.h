// What the framework's live-resize machinery asks of a view: hold its image
// while a frame is resized live (zoom or pan), and note the transform the
// live preview applies.
#pragma once

#include "Win32/Types.h"

namespace Framework {

class ILiquidView {
public:
    virtual ~ILiquidView() = default;
    virtual void BeginLiveZoom(POINT point) = 0;
    virtual void EndLiveZoom() = 0;
    virtual void BeginLivePan(POINT point) = 0;
    virtual void EndLivePan() = 0;
    // The live scale the view applies itself (none: 0).
    virtual double GetLiveScale() { return 0.0; }
    virtual void OnLiveStep() {}
    virtual bool HandlesLiveDrawing() { return false; }
    // The preview's transform: simple again, feedback to redraw, the
    // transform applied (d11, d12, tx, d21, d22, ty, the engine's matrix record).
    virtual void ClearTransformNotSimple() = 0;
    virtual void InvalidateTransientObjects() = 0;
    virtual void NoteTransform(const double (&matrix)[6]) = 0;
    virtual bool WantsLiveUpdates() { return false; }
};

}  // namespace Framework
