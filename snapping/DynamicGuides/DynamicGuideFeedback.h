// What the object snap shows of the guide lines its result lies on: a
// finite edge as a dotted line, and a dynamic guide across the view in the
// dynamic-guide colour and line style, with its angle and distance tips and
// the tip of the kind of point it leaves from.
#pragma once

#include "ToolBase/CSnapTip.h"
#include "snapping/DynamicGuides/DynamicGuideEdge.h"

class ISnapView;
namespace Transient {
class ISurface;
}

class CDynamicGuideManager;

class CFiniteEdgeFeedback {
public:
    virtual ~CFiniteEdgeFeedback() = default;
    virtual void Draw(Transient::ISurface* surface);
    virtual void MarkChanged() { m_changed = true; }

    void SetEdge(const DynamicGuideEdge& edge) { m_edge = edge; }
    const DynamicGuideEdge& GetEdge() const noexcept { return m_edge; }
    bool IsChanged() const noexcept { return m_changed; }

protected:
    DynamicGuideEdge m_edge;
    bool m_changed = true;
    POINT m_cursor{};
};

class CDynamicGuideFeedback : public CFiniteEdgeFeedback {
public:
    // Fills the feedback from a guide line of the result: `resultTip` names
    // the result, `edgeTip` the kind of point the guide starts from.
    void Build(ISnapView* view, const DynamicGuideEdge& edge, POINT cursor, const CSnapTip& resultTip,
               const CSnapTip& edgeTip);
    void Draw(Transient::ISurface* surface) override;
    void MarkChanged() override;

    const CSnapTip& GetAngleTip() const noexcept { return m_angleTip; }
    const CSnapTip& GetDistanceTip() const noexcept { return m_distanceTip; }
    bool IsAngleTipShown() const noexcept { return m_showAngleTip; }
    bool IsDistanceTipShown() const noexcept { return m_showDistanceTip; }

    // The angle as the tip writes it: three significant digits, one more for
    // each whole digit beyond the first, of the angle rounded to hundredths.
    static QvoString FormatAngle(double degrees, const QvoString& degreeText);

private:
    void BuildDistanceTip(ISnapView* view);

    bool m_showAngleTip = false;
    bool m_showDistanceTip = false;
    CSnapTip m_angleTip;
    CSnapTip m_distanceTip;
    CSnapTip m_kindTip;
};
