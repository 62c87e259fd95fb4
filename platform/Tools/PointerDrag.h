// Follows one left-button drag in a view: where it began and where the
// pointer is, in device pixels and in document coordinates, and whether it
// has gone far enough to count as a drag rather than a click.
#pragma once

#include <optional>

#include "ToolBase/IDrawViewComponent.h"
#include "Win32/Types.h"

class PointerDrag {
public:
    // Moves shorter than this, in device pixels along both axes, are a click.
    static constexpr int kThresholdPixels = 3;

    // While on, the press, the moves and the release snap through the view's
    // snapping manager (the flags pushed from Begin to End), with the drag's
    // start as reference point and the hint, when one is set, moving along.
    void SetSnapping(bool on) noexcept { m_snapping = on; }
    // The rectangle (internal units) that the drag moves, where it lies at the press.
    void SetHint(const RECT& hint) noexcept { m_hint = hint; }

    // `extend`: the press asks to add to (or take from) what is there (shift).
    void Begin(IDrawViewComponent* view, int x, int y, bool extend = false);
    void Update(int x, int y);
    void End();

    bool IsActive() const noexcept { return m_active; }
    // Stays true once the pointer has left the threshold, even if it comes back.
    bool IsDrag() const noexcept { return m_dragged; }
    int DeviceDx() const noexcept { return m_x - m_startX; }
    int DeviceDy() const noexcept { return m_y - m_startY; }
    // Where the press snapped to (the press itself without snapping).
    DocumentPoint Start() const noexcept { return m_start; }
    // The press itself.
    DocumentPoint RawStart() const noexcept { return m_rawStart; }
    int StartX() const noexcept { return m_startX; }
    int StartY() const noexcept { return m_startY; }
    DocumentPoint Current() const noexcept { return m_current; }
    IDrawViewComponent* View() const noexcept { return m_view; }
    bool Extends() const noexcept { return m_extend; }

private:
    IDrawViewComponent* m_view = nullptr;
    bool m_active = false, m_dragged = false, m_extend = false;
    bool m_snapping = false, m_pushed = false;
    std::optional<RECT> m_hint;
    int m_startX = 0, m_startY = 0, m_x = 0, m_y = 0;
    DocumentPoint m_rawStart, m_start, m_current;
};
