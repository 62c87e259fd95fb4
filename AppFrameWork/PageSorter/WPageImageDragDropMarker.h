// The insertion marker of a page drag: a red vertical bar with round ends
// in the gap where the dragged pages would go.
#pragma once

#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

class WPageImageDragDropMarker {
public:
    // Shown as a bar `height` high from (x, y); hidden with size 0.
    void Show(int x, int y, int height) {
        m_x = x;
        m_y = y;
        m_width = 6;
        m_height = height;
        m_colour = RGB(255, 0, 0);
        m_changed = true;
    }
    void Hide() {
        m_width = m_height = 0;
        m_changed = true;
    }
    bool IsShown() const noexcept { return m_width != 0 || m_height != 0; }
    // The area the marker covers, in client pixels.
    RECT GetBounds() const { return RECT{m_x - m_width, m_y - m_width, m_x + m_width, m_y + m_height + m_width}; }
    // Draws the bar; false without a context.
    bool Display(HDC dc) const;

    int GetX() const noexcept { return m_x; }
    int GetY() const noexcept { return m_y; }
    int GetWidth() const noexcept { return m_width; }
    int GetHeight() const noexcept { return m_height; }
    COLORREF GetColour() const noexcept { return m_colour; }

private:
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    COLORREF m_colour = 0;
    bool m_changed = true;
};
