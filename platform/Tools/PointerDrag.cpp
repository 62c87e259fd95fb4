#include "Tools/PointerDrag.h"

#include <cstdlib>

void PointerDrag::Begin(IDrawViewComponent* view, int x, int y, bool extend) {
    m_view = view;
    m_extend = extend;
    m_active = true;
    m_dragged = false;
    m_startX = m_x = x;
    m_startY = m_y = y;
    m_start = m_current = view->DeviceToDocument(x, y);
}

void PointerDrag::Update(int x, int y) {
    if (!m_active) return;
    m_x = x, m_y = y;
    m_current = m_view->DeviceToDocument(x, y);
    if (std::abs(DeviceDx()) >= kThresholdPixels || std::abs(DeviceDy()) >= kThresholdPixels) m_dragged = true;
}
