// The handle that shows where a text fitted to a path starts: a small square
// over the view, filled while the pointer is over it ("hot").
#pragma once

#include <optional>

#include "DocEngine/WNodeHandle.h"
#include "TransientDraw/Object.h"

class CDrawModel;

class FittedTextGlyph : public Transient::WBaseObject {
public:
    // The shapes: the ordinary look and the highlighted one.
    enum Shape : int { kHot = 1, kOrdinary = 4 };
    static constexpr int kHalfSize = 4;  // device pixels

    bool Display(Transient::ISurface* surface, int displayType) override;
    void SetShape(Shape shape);
    Shape GetShape() const { return m_shape; }

private:
    Shape m_shape = kOrdinary;
};

// Where the text fitted to a path starts on it (document coordinates): the
// point its offset along the path's first outline reaches, the path's end
// when the offset is longer; none without a path with an outline.
std::optional<Transient::LPoint> FittedTextStart(const CDrawModel& model, const WNodeHandle& text,
                                                 const WNodeHandle& path);
