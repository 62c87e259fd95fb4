/*
 * Keeps the shared state of feedback objects and reports its changes to the manager. Setters store
 * the new value first and then call Changed, because the manager may measure the object at once
 * through Display.
 */
#include "TransientDraw/Object.h"

#include "TransientDraw/ObjectMgr.h"

namespace Transient {

WBaseObject::~WBaseObject() {
    // The manager repaints from the bounds it has stored, so Display is not called on an object
    // whose derived part is already gone.
    if (m_manager) m_manager->UnregisterObject(this);
}

void WBaseObject::SetPenStyleOverride(IPenStyleOverride* penOverride) {
    m_penOverride = penOverride;
    Changed();
}

void WBaseObject::SetPenStyleSPtr(std::shared_ptr<const CPenStyle> pen) {
    m_penShared = std::move(pen);
    Changed();
}

void WBaseObject::SetBrushStyleSPtr(std::shared_ptr<const CBrushStyle> brush) {
    m_brushShared = std::move(brush);
    Changed();
}

void WBaseObject::SetForceDirty(bool dirty) {
    // False only clears the flag and asks for no repaint.
    if (dirty) Changed();
    else m_dirty = false;
}

void WBaseObject::SetPosition(LPoint position) {
    if (position == m_position) return;
    m_position = position;
    Changed();
}

void WBaseObject::Show(bool show, bool redraw) {
    if (show == m_shown) return;
    m_shown = show;
    // Without redraw the object is only marked dirty, and the pixels on screen stay until the next
    // paint.
    if (redraw) Changed();
    else m_dirty = true;
}

CPenStyle WBaseObject::EffectivePen() const {
    if (m_penOverride && m_penOverride->IsPenStyleOverridden()) return m_penOverride->GetOverridePenStyle();
    return m_penShared ? *m_penShared : m_pen;
}

CBrushStyle WBaseObject::EffectiveBrush() const {
    // The brush follows the override only if the object opted in at construction; it then fills
    // with the override pen's colour.
    if (m_overrideBrush && m_penOverride && m_penOverride->IsPenStyleOverridden())
        return CBrushStyle(m_penOverride->GetOverridePenStyle().GetColor());
    return m_brushShared ? *m_brushShared : DefaultSurfaceStyle::kQZNullBrush;
}

void WBaseObject::Changed() {
    m_dirty = true;
    if (m_manager) m_manager->InvalidateObject(this);
}

}  // namespace Transient
