// The insertion marker of a page drag: a red vertical bar with round ends
// in the gap where the dragged pages would go. A transient object; the view
// pauses its feedback objects while the page sorter is shown, so the sorter's
// own paint draws the marker on its context.
#pragma once

#include "TransientDraw/Object.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

class WPageImageDragDropMarker : public Transient::WBaseObject {
public:
    static constexpr int kShownWidth = 6;
    static constexpr COLORREF kColour = RGB(255, 0, 0);

    WPageImageDragDropMarker() { SetForceDirty(true); }

    // Shown as a bar `height` high from (x, y); hidden with size 0.
    void Show(int x, int y, int height) {
        m_x = x;
        m_y = y;
        m_width = kShownWidth;
        m_height = height;
        m_colour = kColour;
        SetForceDirty(true);
    }
    void Hide() {
        m_width = m_height = 0;
        SetForceDirty(true);
    }
    bool IsShown() const noexcept { return m_width != 0 || m_height != 0; }
    // The area the marker covers, in client pixels.
    RECT GetBounds() const { return RECT{m_x - m_width, m_y - m_width, m_x + m_width, m_y + m_height + m_width}; }
    // Draws the bar; false without a context.
    bool Display(HDC dc) const;
    // Draws the bar on a transient surface; false without a surface or
    // before a view surface is set (SetCurrentView).
    bool Display(Transient::ISurface* surface, int displayType) override;

    int GetX() const noexcept { return m_x; }
    int GetY() const noexcept { return m_y; }
    int GetWidth() const noexcept override { return m_width; }
    int GetHeight() const noexcept override { return m_height; }
    COLORREF GetColour() const noexcept { return m_colour; }

private:
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    COLORREF m_colour = 0;
};
