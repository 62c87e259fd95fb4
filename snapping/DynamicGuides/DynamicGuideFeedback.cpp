/*
 * Draws a dynamic guide and the tips beside it. Build takes the edge and the cursor, reads the tip
 * preferences and prepares the texts; Draw then puts this stored state on the surface. The
 * distance tip depends on the angle tip's visibility and side, so it is built after it. Edges with
 * nonzero flags are not drawn. The tips sit at the edge's first point, while the guide line runs
 * on in both directions.
 */
#include "snapping/DynamicGuides/DynamicGuideFeedback.h"

#include <cmath>

#include "Colour/ColorSpec.h"
#include "Math/LineClip.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "TransientDraw/Surface.h"
#include "snapping/DynamicGuides/CDynamicGuideManager.h"
#include "snapping/DynamicGuides/DynamicGuidePrefs.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingPreferences.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr const wchar_t* kDegreeText = L"945807d6-342a-4b26-9111-53bcbddab57f";
// "Distance: %s", the distance beside an angle tip.
constexpr const wchar_t* kDistanceBesideAngle = L"60cf9337-6aa7-4614-8384-00c5eb0a90b2";
// Device pixels from one tip line to the next.
constexpr int kTipLineHeight = 16;
// Device pixels each way from the origin that a guide is drawn across.
constexpr double kDeviceReach = 1 << 16;

// The angle made non-negative below 180: the tip goes to the side the line leaves free.
int TipPosition(double degrees) {
    // fmod keeps the sign, so negatives are lifted by 180: -30 becomes 150 and yields 3, while 200
    // becomes 20 and yields 1.
    double a = std::fmod(degrees, 180.0);
    if (a < 0) a += 180;
    return a >= 90 ? 3 : 1;
}

Transient::LPoint ToLPoint(double x, double y) { return Transient::LPoint(x, y); }

}  // namespace

void CFiniteEdgeFeedback::Draw(Transient::ISurface* surface) {
    if (m_edge.flags != 0 || !surface) return;
    surface->SetPen(Transient::GetPrimaryColorSmallDottedPen());
    surface->DrawPolyline({Transient::LPoint(m_edge.first), Transient::LPoint(m_edge.second)});
}

// %G counts significant digits, so the precision is the number of whole digits plus two, which
// leaves at most two decimals and no trailing zeros. For 123.456 the loop takes the precision from
// 3 to 5 and the number reads 123.46; 45 reads 45.
QvoString CDynamicGuideFeedback::FormatAngle(double degrees, const QvoString& degreeText) {
    long long whole = std::llabs(static_cast<long long>(std::trunc(degrees)));
    int precision = 3;
    for (; whole >= 10; whole /= 10) ++precision;
    const double rounded = std::round(degrees * 100.0) / 100.0;
    // The doubled percent signs survive this first pass, which only fills in the precision: 5
    // gives "%.5G %s".
    const QvoString format = QvoString::Format(L"%%.%dG %%s", precision);
    return QvoString::Format(format.c_str(), rounded, degreeText.c_str());
}

void CDynamicGuideFeedback::Build(ISnapView* view, const DynamicGuideEdge& edge, POINT cursor,
                                  const CSnapTip& resultTip, const CSnapTip& edgeTip) {
    // Only the shown angle goes through the view; the stored edge keeps its own.
    const double alpha =
        view ? view->FlatAngle(edge.angle * kDegreesToRadians) * kRadiansToDegrees : edge.angle;
    m_edge = edge;
    if (cursor.x != m_cursor.x || cursor.y != m_cursor.y) {
        m_cursor = cursor;
        m_changed = true;
    }
    m_showAngleTip = AppPrefs::PrefDynamicGuideAngleTip.GetValue();
    m_showDistanceTip = AppPrefs::PrefDynamicGuideDistanceTip.GetValue();
    m_angleTip.SetData(FormatAngle(alpha, Framework::Resources::GetString(kDegreeText)), QvoString());
    m_angleTip.SetOption(true, TipPosition(alpha));
    m_changed = true;
    (void)resultTip;  // the result's own tip draws itself; the guide's tips sit at the guide's point
    // Needs the edge, cursor, preference flags and angle tip position set above.
    BuildDistanceTip(view);
    m_kindTip = edgeTip;
}

void CDynamicGuideFeedback::BuildDistanceTip(ISnapView* view) {
    if (!m_changed || m_edge.flags != 0) return;
    // Measured to the cursor itself, not to the nearest point on the guide.
    const double dx = double(m_edge.first.x) - m_cursor.x, dy = double(m_edge.first.y) - m_cursor.y;
    const QvoString label = view ? view->FormatDocumentLength(std::sqrt(dx * dx + dy * dy)) : QvoString();
    if (m_showAngleTip)
        m_distanceTip.SetData(
            QvoString::Format(Framework::Resources::GetString(kDistanceBesideAngle).c_str(), label.c_str()), QvoString());
    else
        m_distanceTip.SetData(label, QvoString());
    // An empty label, as without a view, hides the tip.
    m_distanceTip.SetOption(!label.empty(), m_angleTip.GetTipPosition());
    m_changed = false;
}

void CDynamicGuideFeedback::MarkChanged() {
    m_changed = true;
    // Both tips stay hidden until the next Build reads the preferences again.
    m_showAngleTip = m_showDistanceTip = false;
}

void CDynamicGuideFeedback::Draw(Transient::ISurface* surface) {
    if (m_edge.flags != 0 || !surface) return;
    const COLORREF colour = ColorToColorRef(QZPrefs::Gravity::DynamicGuidesColor.GetValue());
    surface->SetPen(Transient::CPenStyle(colour, QZPrefs::Gravity::DynamicGuidesLineType.GetValue(), 1));
    // The guide is a line through both points: drawn across a device area
    // larger than any view (far ends in device pixels would overflow).
    const double vx = double(m_edge.second.x) - m_edge.first.x, vy = double(m_edge.second.y) - m_edge.first.y;
    const double length = std::sqrt(vx * vx + vy * vy);
    // Two equal points give no direction: the line is left out but the tips can still show.
    if (length > 0) {
        constexpr double kStep = 1e6;  // internal units: a few hundred pixels at usual zooms
        const POINT a = surface->LogicalToDevice(Transient::LPoint(m_edge.first));
        // The second device point is taken a fixed step along the unit direction, not at the far
        // end: a guide from (0, 0) to (-228600000, 0) uses (-1000000, 0).
        const POINT b = surface->LogicalToDevice(
            ToLPoint(m_edge.first.x + vx / length * kStep, m_edge.first.y + vy / length * kStep));
        const Math::Point p0{double(a.x), double(a.y)}, p1{double(b.x), double(b.y)};
        const Math::Rect area = Math::Rect::FromCorners({-kDeviceReach, -kDeviceReach}, {kDeviceReach, kDeviceReach});
        double t0 = 0, t1 = 0;
        // The parameters may lie outside 0 to 1, so the guide is carried past both points to the
        // borders of the area; a line that misses the area is not drawn.
        if (Math::IntersectLineWithRect(p0, p1, area, t0, t1)) {
            const Math::Point from = Math::InterpolatePoint(t0, p0, p1), to = Math::InterpolatePoint(t1, p0, p1);
            surface->DrawPolyline({surface->DeviceToLogical(POINT{LONG(from.x), LONG(from.y)}),
                                   surface->DeviceToLogical(POINT{LONG(to.x), LONG(to.y)})});
        }
    }
    m_kindTip.DrawPointFeedback(surface, m_edge.first);
    if (m_showAngleTip) m_angleTip.DrawPointFeedback(surface, m_edge.first);
    if (m_showDistanceTip && m_distanceTip.IsTipShown()) {
        // Below the angle tip's line when both show.
        const POINT at = surface->LogicalToDevice(Transient::LPoint(m_edge.first));
        const int line = m_showAngleTip ? kTipLineHeight : 0;
        surface->DrawDeviceText(POINT{at.x + CSnapTip::kMarkerHalfSize + CSnapTip::kTipGap,
                                      at.y + CSnapTip::kMarkerHalfSize + CSnapTip::kTipGap + line},
                                m_distanceTip.GetText(), 0, 0);
    }
}
