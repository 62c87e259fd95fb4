// The rulers of a frame: a horizontal strip, a vertical strip and their
// corner, with the markers that follow the pointer and the behaviours that
// take what is dragged out of them.
#pragma once

#include <memory>

#include "AppFramework/Frames/Behaviors.h"
#include "MFC/Wnd.h"

namespace Framework {

class WRuler {
public:
    WRuler() = default;
    virtual ~WRuler() = default;

    // Creates the three windows under the frame (hidden until shown).
    bool Create(CWnd* frame, UINT firstId);
    void Show(bool shown);
    // Places the rulers in the frame's client rectangle (the corner at its top-left).
    void Layout(const RECT& client, int thickness);

    CWnd& Horizontal() { return m_horizontal; }
    CWnd& Vertical() { return m_vertical; }
    CWnd& Corner() { return m_corner; }

    void SetFirstFactor(double factor) { m_firstFactor = factor; }
    void SetSecondFactor(double factor) { m_secondFactor = factor; }
    double FirstFactor() const { return m_firstFactor; }
    double SecondFactor() const { return m_secondFactor; }
    // The markers' place in view client coordinates.
    void SetMarker(POINT point);
    POINT Marker() const { return m_marker; }

    // Drop behaviours: slots 0 and 1 take drops from the horizontal and the
    // vertical ruler; the origin slot takes drops from the corner.
    static constexpr int kDropSlots = 4;
    void SetDropBehavior(int slot, std::shared_ptr<WDropPointBehavior> behavior);
    std::shared_ptr<WDropPointBehavior> GetDropBehavior(int slot) const;
    void SetOriginBehavior(std::shared_ptr<WDropPointBehavior> behavior) { m_origin = std::move(behavior); }
    std::shared_ptr<WDropPointBehavior> GetOriginBehavior() const { return m_origin; }

private:
    CWnd m_horizontal;
    CWnd m_vertical;
    CWnd m_corner;
    double m_firstFactor = 1.0;
    double m_secondFactor = 1.0;
    POINT m_marker;
    std::shared_ptr<WDropPointBehavior> m_drops[kDropSlots];
    std::shared_ptr<WDropPointBehavior> m_origin;
};

}  // namespace Framework
