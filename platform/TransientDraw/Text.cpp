/*
 * Draws one line of text at a device offset from a logical anchor. Changing the text or the anchor
 * marks the object dirty.
 */
#include "TransientDraw/Text.h"

#include "TransientDraw/Surface.h"

namespace Transient {

void TransientText::SetText(const QvoString& text) {
    if (text == m_text) return;
    m_text = text;
    SetForceDirty(true);
}

void TransientText::SetAnchor(LPoint at, POINT deviceOffset) {
    m_anchor = at;
    m_offset = deviceOffset;
    SetForceDirty(true);
}

bool TransientText::Display(ISurface* surface, int) {
    if (!surface) return false;
    if (m_text.IsEmpty()) return true;
    surface->SetPen(EffectivePen());
    surface->SetBrush(EffectiveBrush());
    const POINT at = surface->LogicalToDevice(m_anchor);
    // The offset is added after the mapping, so zoom does not scale it: an anchor at device (100,
    // 50) with offset (8, -4) gives (108, 46).
    surface->DrawDeviceText(POINT{at.x + m_offset.x, at.y + m_offset.y}, m_text, m_height, m_margin);
    return true;
}

}  // namespace Transient
