// What the character states draw over the view: the nodes of the edited
// text's characters (filled when selected) with its two spacing markers,
// and the dotted preview of a drag.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "TransientDraw/Object.h"

class IDrawViewComponent;

class CharacterNodesFeedback : public Transient::WBaseObject {
public:
    // Half the side of a node's square, in pixels.
    static constexpr int kNodeHalfPixels = 2;
    CharacterNodesFeedback(IDrawViewComponent& view, const WNodeHandle& text);
    bool Display(Transient::ISurface* surface, int displayType) override;
    // The characters or their selection changed.
    void Update() { SetForceDirty(true); }

private:
    IDrawViewComponent& m_view;
    WNodeHandle m_text;
};

// Dotted outlines (document coordinates), drawn moved by an offset.
class DragPreview : public Transient::WBaseObject {
public:
    explicit DragPreview(const Transient::CPenStyle& pen);
    bool Display(Transient::ISurface* surface, int displayType) override;
    void SetShapes(std::vector<std::vector<Transient::LPoint>> shapes, bool closed);
    void SetOffset(double dx, double dy);

private:
    std::vector<std::vector<Transient::LPoint>> m_shapes;
    bool m_closed = true;
    double m_dx = 0, m_dy = 0;
};
