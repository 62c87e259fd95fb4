// Follows one left-button drag in a view: where it began and where the
// pointer is, in device pixels and in document coordinates, and whether it
// has gone far enough to count as a drag rather than a click.
#pragma once

#include "ToolBase/IDrawViewComponent.h"

class PointerDrag {
public:
    // Moves shorter than this, in device pixels along both axes, are a click.
    static constexpr int kThresholdPixels = 3;

    // `extend`: the press asks to add to (or take from) what is there (shift).
    void Begin(IDrawViewComponent* view, int x, int y, bool extend = false);
    void Update(int x, int y);
    void End() noexcept { m_active = false; }

    bool IsActive() const noexcept { return m_active; }
    // Stays true once the pointer has left the threshold, even if it comes back.
    bool IsDrag() const noexcept { return m_dragged; }
    int DeviceDx() const noexcept { return m_x - m_startX; }
    int DeviceDy() const noexcept { return m_y - m_startY; }
    DocumentPoint Start() const noexcept { return m_start; }
    int StartX() const noexcept { return m_startX; }
    int StartY() const noexcept { return m_startY; }
    DocumentPoint Current() const noexcept { return m_current; }
    IDrawViewComponent* View() const noexcept { return m_view; }
    bool Extends() const noexcept { return m_extend; }

private:
    IDrawViewComponent* m_view = nullptr;
    bool m_active = false, m_dragged = false, m_extend = false;
    int m_startX = 0, m_startY = 0, m_x = 0, m_y = 0;
    DocumentPoint m_start, m_current;
};
