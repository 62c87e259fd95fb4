/*
 * Paints two overlays for character editing. CharacterNodesFeedback works out its nodes, their
 * selection and the spacing markers afresh at each paint, while DragPreview keeps the outlines it
 * was given and draws them moved by its current offset. The preview's setters mark it dirty, so a
 * changed shape or offset gets repainted.
 */
#include "StateMachine/TextEditing/TextCharacterFeedback.h"

#include "DocEngine/DrawModel.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCharacterNodes.h"
#include "TransientDraw/Surface.h"

CharacterNodesFeedback::CharacterNodesFeedback(IDrawViewComponent& view, const WNodeHandle& text)
    : m_view(view), m_text(text) {
    SetZorder(110);
}

bool CharacterNodesFeedback::Display(Transient::ISurface* surface, int) {
    const CDrawModel* model = CDrawModel::ModelOf(m_text);
    if (!surface || !model || !model->GetData(m_text)) return false;
    const TextEditSession* session = TextEditSession::Current();
    // A session on another text, or none, counts as an empty selection, which leaves the character
    // nodes unfilled.
    const TextSelection selection =
        session && session->Frame() == m_text ? session->Selection() : TextSelection{};
    const auto square = [&](Transient::LPoint p, bool filled) {
        // The centre is converted to device pixels before the size is added, so the squares keep
        // their size at any zoom. With a half size of 2 the rectangle runs from c - 2 to c + 3; as
        // a RECT's right and bottom edges are exclusive, that is 5 pixels centred on c.
        const POINT c = surface->LogicalToDevice(p);
        const int h = kNodeHalfPixels;
        surface->SetBrush(filled ? Transient::DefaultSurfaceStyle::kQZBlackBrush
                                 : Transient::DefaultSurfaceStyle::kQZWhiteBrush);
        surface->DrawDeviceRectangle(RECT{c.x - h, c.y - h, c.x + h + 1, c.y + h + 1});
    };
    surface->SetPen(Transient::DefaultSurfaceStyle::kQZBlackPen);
    const auto nodes = CharacterNodePoints(*model, m_text);
    // Characters without a node still have an entry, so `i` is the text position and can be
    // compared with the selection.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]) square({nodes[i]->x, nodes[i]->y}, i >= selection.Start() && i < selection.End());
    for (int marker : {kSpacingMarkerLines, kSpacingMarkerLetters})
        if (const auto p = SpacingMarkerPoint(m_view, m_text, marker)) square({p->x, p->y}, true);
    return true;
}

DragPreview::DragPreview(const Transient::CPenStyle& pen) : WBaseObject(pen) { SetZorder(120); }

bool DragPreview::Display(Transient::ISurface* surface, int) {
    if (!surface) return false;
    surface->SetPen(EffectivePen());
    surface->SetBrush(Transient::DefaultSurfaceStyle::kQZNullBrush);
    for (const auto& shape : m_shapes) {
        std::vector<Transient::LPoint> moved;
        // The offset is added to a copy and the stored shapes stay as given, so each SetOffset
        // counts from the original place and doesn't add to the one before.
        for (const Transient::LPoint& p : shape) moved.emplace_back(p.x + m_dx, p.y + m_dy);
        if (m_closed) surface->DrawPolygon(moved);
        else surface->DrawPolyline(moved);
    }
    return true;
}

// Leaves the offset as it was: new shapes are drawn moved by the old one until SetOffset is
// called.
void DragPreview::SetShapes(std::vector<std::vector<Transient::LPoint>> shapes, bool closed) {
    m_shapes = std::move(shapes);
    m_closed = closed;
    SetForceDirty(true);
}

void DragPreview::SetOffset(double dx, double dy) {
    m_dx = dx, m_dy = dy;
    SetForceDirty(true);
}
