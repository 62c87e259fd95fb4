/*
 * Handles the three windows of a frame's rulers, two strips and the corner where they meet, as one
 * unit that is created, shown and placed together. Create has to come first, since showing and
 * layout pass over windows that do not exist yet. The drop behaviours are only stored here, and a
 * slot number out of range is ignored on setting and gives null on reading.
 */
#include "AppFramework/Frames/Ruler.h"

#include <algorithm>

namespace Framework {

bool WRuler::Create(CWnd* frame, UINT firstId) {
    const CRect none;
    // The ids are consecutive, and the first failure stops the chain.
    return m_horizontal.Create(nullptr, L"", 0, none, frame, firstId) &&
           m_vertical.Create(nullptr, L"", 0, none, frame, firstId + 1) &&
           m_corner.Create(nullptr, L"", 0, none, frame, firstId + 2);
}

void WRuler::Show(bool shown) {
    for (CWnd* part : {&m_horizontal, &m_vertical, &m_corner})
        if (part->m_hWnd) part->ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
}

void WRuler::Layout(const RECT& client, int thickness) {
    if (!m_horizontal.m_hWnd) return;
    const int width = client.right - client.left, height = client.bottom - client.top;
    m_corner.MoveWindow(client.left, client.top, thickness, thickness);
    m_horizontal.MoveWindow(client.left + thickness, client.top, std::max(0, width - thickness), thickness);
    m_vertical.MoveWindow(client.left, client.top + thickness, thickness, std::max(0, height - thickness));
}

void WRuler::SetMarker(POINT point) {
    m_marker = point;
    if (m_horizontal.m_hWnd) m_horizontal.Invalidate(FALSE);
    if (m_vertical.m_hWnd) m_vertical.Invalidate(FALSE);
}

void WRuler::SetDropBehavior(int slot, std::shared_ptr<WDropPointBehavior> behavior) {
    if (slot >= 0 && slot < kDropSlots) m_drops[slot] = std::move(behavior);
}

std::shared_ptr<WDropPointBehavior> WRuler::GetDropBehavior(int slot) const {
    return slot >= 0 && slot < kDropSlots ? m_drops[slot] : nullptr;
}

}  // namespace Framework
