#include "AppFrameWork/PageSorter/WPageImageDragDropMarker.h"

#include "Win32/Gdi.h"

bool WPageImageDragDropMarker::Display(HDC dc) const {
    if (!dc) return false;
    if (m_width == 0 && m_height == 0) return true;
    HBRUSH brush = CreateSolidBrush(m_colour);
    const int half = m_width / 2;
    // The bar, with its ends rounded off by a shorter bar on each end.
    RECT bar{m_x - half, m_y, m_x + half, m_y + m_height};
    RECT top{m_x - half + 1, m_y - half, m_x + half - 1, m_y};
    RECT bottom{m_x - half + 1, m_y + m_height, m_x + half - 1, m_y + m_height + half};
    FillRect(dc, &bar, brush);
    FillRect(dc, &top, brush);
    FillRect(dc, &bottom, brush);
    DeleteObject(brush);
    return true;
}
