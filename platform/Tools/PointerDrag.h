// Follows one left-button drag in a view: where it began and where the
// pointer is, in device pixels and in document coordinates, and whether it
// has gone far enough to count as a drag rather than a click.
#pragma once

#include <optional>

#include "ToolBase/IDrawViewComponent.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/Types.h"

class PointerDrag {
public:
    // Moves shorter than this, in device pixels along both axes, are a click.
    static constexpr int kThresholdPixels = 3;

    // What each move of the drag asks the snapping for.
    enum class SnapRequest {
        // The pointer, with the drag's start as reference point.
        Point,
        // The rectangle of SetHint, carried by the pointer: it aligns as a
        // whole at its new place, with no reference point.
        Move,
        // The rectangle spanned from the drag's start to the pointer, the
        // start its reference point: the dragged corner aligns, and the
        // width and height may match a neighbour's.
        Span,
    };

    // While on, the press, the moves and the release snap through the view's
    // snapping manager (the flags pushed from Begin to End, which allow
    // dynamic guides and spacing); the press snaps the pointer alone.
    void SetSnapping(bool on) noexcept { m_snapping = on; }
    // The rectangle that the drag moves, where it lies at the press: the
    // moves snap as SnapRequest::Move.
    void SetHint(const DocumentRect& hint) noexcept {
        m_hint = hint;
        m_request = SnapRequest::Move;
    }
    // The moves snap as SnapRequest::Span.
    void SetSpansFromStart() noexcept {
        m_hint.reset();
        m_request = SnapRequest::Span;
    }
    SnapRequest GetSnapRequest() const noexcept { return m_request; }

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
    // How far a Move drag carries its rectangle: from the press to where the
    // pointer snapped.
    DocumentPoint Carried() const noexcept { return {m_current.x - m_rawStart.x, m_current.y - m_rawStart.y}; }
    int StartX() const noexcept { return m_startX; }
    int StartY() const noexcept { return m_startY; }
    DocumentPoint Current() const noexcept { return m_current; }
    IDrawViewComponent* View() const noexcept { return m_view; }
    bool Extends() const noexcept { return m_extend; }

private:
    IDrawViewComponent* m_view = nullptr;
    bool m_active = false, m_dragged = false, m_extend = false;
    bool m_snapping = false, m_pushed = false;
    std::optional<DocumentRect> m_hint;
    SnapRequest m_request = SnapRequest::Point;
    int m_startX = 0, m_startY = 0, m_x = 0, m_y = 0;
    DocumentPoint m_rawStart, m_start, m_current;
};
