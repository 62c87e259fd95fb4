// What each alignment-guide record draws.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "TransientDraw/Surface.h"
#include "snapping/AlignmentGuides/AlignmentDrawing.h"
#include "snapping/AlignmentGuides/AlignmentRecords.h"

using Transient::LPoint;
using namespace AlignmentDrawing;

namespace {
// Resource numbers of the labels.
constexpr int kHorizontalSpacingLabel = 31829;
constexpr int kVerticalSpacingLabel = 31830;
constexpr int kSameWidthLabel = 31831;
constexpr int kSameHeightLabel = 31832;
// A string resource key, looked up directly by the rotation record; the numbers above go through
// FormatLabel.
constexpr const wchar_t* kRotationLabel = L"6665d97c-9431-47e7-bc59-e99904d8f655";

// A line that spans the target and the moving rectangle, vertical at x or
// horizontal at y. One whose left end lies on the moving rectangle's left
// edge runs from right to left, so its dashes start at the other end.
std::pair<LPoint, LPoint> SpanningLine(const RECT& t, const RECT& m, int x, int y, bool vertical) {
    LPoint a, b;
    if (vertical) {
        // Top is the larger y, so the line runs from the higher top to the lower bottom. A target
        // from 500 to 300 and a moving rectangle from 200 to 100 give a line from 500 to 100.
        a = {double(x), double(std::max(t.top, m.top))};
        b = {double(x), double(std::min(t.bottom, m.bottom))};
    } else {
        a = {double(std::min(t.left, m.left)), double(y)};
        b = {double(std::max(t.right, m.right)), double(y)};
    }
    // This changes horizontal lines only, since both ends of a vertical one have the same x.
    if (a.x == m.left) std::swap(a.x, b.x);
    return {a, b};
}

void DrawSpacingLabel(CSnapTip& tip, Transient::ISurface* surface, IDrawViewComponent* view, int resource,
                      double value, bool vertical) {
    // The label's text includes its value, so equal spacings found by several records end up as
    // one label. Each new label moves the stack up by 12 pixels.
    DrawAlignmentLabel(tip, surface, FormatLabel(resource, LengthText(view, value, vertical)), Px(surface, 12));
}

bool HighlightsSnapNodes() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // Without an application object the highlight counts as switched on.
    return !app || app->GetAppPrefs().GetHighlightSnapNodes();
}
}  // namespace

void CAlignmentSnapEdgeV::Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) {
    if (!surface) return;
    // x is the moving rectangle's own left, right or centre, as the feedback pass supplies it; y
    // plays no part in a vertical line.
    const auto [a, b] = SpanningLine(targetRect, moving, x, y, true);
    surface->SetPen(GuidePen());
    DrawMappedLine(surface, a, b);
}

void CAlignmentSnapEdgeH::Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) {
    if (!surface) return;
    // Here y places the line and x is ignored.
    const auto [a, b] = SpanningLine(targetRect, moving, x, y, false);
    surface->SetPen(GuidePen());
    DrawMappedLine(surface, a, b);
}

void CAlignmentSnapMargin::Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) {
    if (!surface) return;
    const RECT& t = targetRect;
    // An arrow is 24 pixels long in all: a head of a third and a tail of the rest. At 20 units per
    // pixel that is 480, split into 160 and 320, with a half width of 80.
    const double a = Px(surface, 8), s = Px(surface, 24);
    double d = Px(surface, 5);
    // The outline normally stands 5 pixels off the target. A narrower margin halves the distance,
    // so the outline doesn't reach the margin line: a margin of 60 units gives 30 instead of 100.
    if (margin < d) d = double(margin / 2);
    AlignmentDrawState& state = GetAlignmentDrawState();
    // A target already in the set gets no second outline, only this record's line and arrows.
    if (state.outlinedMarginTargets.insert(target).second) {
        surface->SetPen(Transient::CPenStyle(RGB(0, 0, 0), Transient::GetMarginDashedStylePattern(), 1));
        surface->SetBrush(Transient::DefaultSurfaceStyle::kQZNullBrush);
        surface->DrawPolygon({Map({t.left - d, t.top + d}), Map({t.right + d, t.top + d}), Map({t.right + d, t.bottom - d}),
                              Map({t.left - d, t.bottom - d})});
    }
    // The lists 0 to 2 hold vertical lines. The unsigned cast makes a negative kind large, so it
    // isn't taken for one of them.
    const bool vertical = std::uint32_t(listKind) <= 2;
    const auto [from, to] = SpanningLine(t, moving, x, y, vertical);
    surface->SetPen(MarginPen());
    DrawMappedLine(surface, from, to);
    const COLORREF colour = MarginColour();
    // Two arrows with their tips on the line at the ends of the target's
    // extent (inset for a margin inside it), their tails away from the line.
    const double third = std::trunc(s / 3), inset = outside ? 0 : a;
    if (vertical) {
        // This is the direction from tip to tail: for AlignLeft the arrows lie to the right of the
        // line and point left at it.
        const LPoint away{listKind == AlignLeft ? 1.0 : -1.0, 0};
        for (const double at : {t.top - inset, t.bottom + inset})
            DrawArrow(surface, {double(x), at}, away, third, a / 2, s - third, colour);
    } else {
        // For AlignTop the arrows hang below the line and point up at it, for the others they
        // stand above and point down.
        const LPoint away{0, listKind == AlignTop ? -1.0 : 1.0};
        for (const double at : {t.left + inset, t.right - inset})
            DrawArrow(surface, {at, double(y)}, away, third, a / 2, s - third, colour);
    }
}

void CAlignmentSnapSize::Draw(Transient::ISurface* surface, const RECT&, int, int) {
    if (!surface) return;
    const RECT& t = targetRect;
    const bool height = listKind == AlignHeight;
    // The dimension measures the target, not the moving rectangle. Its points go in the order each
    // side expects, upper first for side 1 and right first for side 4; the other order would force
    // the arrows outside.
    if (height) DrawSpacingDimension(surface, 1, {t.right, t.top}, {t.right, t.bottom}, GuideColour(), true, true);
    else DrawSpacingDimension(surface, 4, {t.right, t.bottom}, {t.left, t.bottom}, GuideColour(), true, true);
    // Subtracted in double to avoid overflow; the label shows the absolute value.
    const double value = height ? double(t.top) - t.bottom : double(t.right) - t.left;
    DrawAlignmentLabel(tip, surface,
                       FormatLabel(height ? kSameHeightLabel : kSameWidthLabel, LengthText(view, std::abs(value), height)),
                       Px(surface, 20));
}

void CAlignmentSnapRotation::Draw(Transient::ISurface* surface, const RECT&, int, int) {
    if (!surface) return;
    const RECT& t = targetRect;
    const LPoint c{(double(t.left) + t.right) / 2, (double(t.top) + t.bottom) / 2};
    // The radius is 0.6 of the target's shorter side but at least 15 pixels. A target of 2000 by
    // 1000 gives 600, and at 20 units per pixel the least radius is 300.
    const double radius =
        std::max(Px(surface, 15), 0.6 * std::min(std::abs(double(t.right) - t.left), std::abs(double(t.top) - t.bottom)));
    const LPoint start{c.x + std::trunc(radius), c.y};
    constexpr double kTurn = 2 * std::numbers::pi;
    // fmod keeps the sign of its first argument, so a turn is added and the remainder taken again
    // to bring the angle into one positive turn: -π/2 becomes 3π/2.
    const double n = std::fmod(std::fmod(angle, kTurn) + kTurn, kTurn);
    // Angles within 0.01 radian of a whole turn are drawn as zero. Others keep their sign, so the
    // arc sweeps the way the object was turned.
    const double a = (n < 0.01 || n > kTurn - 0.01) ? 0 : angle;
    const LPoint end{double(Math::RoundHalfAway(c.x + radius * std::cos(a))),
                     double(Math::RoundHalfAway(c.y + radius * std::sin(a)))};
    // When the ends of the two legs lie less than 5000 units apart, a short arc of fixed size
    // stands in for the real one and the second leg is left out. With radius 6000, an angle of 0.5
    // gives about 2969 and is small; an angle of 1 gives about 5753 and is drawn in full.
    const bool small = a == 0 || std::hypot(end.x - start.x, end.y - start.y) < 5000.0;
    const double sweep = small ? (n > 0 ? -0.08 : 0.08) : a;
    surface->SetPen(GuidePen());
    DrawMappedLine(surface, c, start);
    if (!small) DrawMappedLine(surface, c, end);
    std::vector<LPoint> arc;
    constexpr int kSteps = 32;
    // Both ends are included, so 32 steps give 33 points. Each is mapped on its own, which lets
    // the arc follow a projected plane.
    for (int i = 0; i <= kSteps; ++i) {
        const double at = sweep * i / kSteps;
        arc.push_back(Map({c.x + radius * std::cos(at), c.y + radius * std::sin(at)}));
    }
    surface->SetPen(Transient::CPenStyle(GuideColour(), Transient::CPenStyle::kSolid, 2));
    surface->DrawPolyline(arc);
    const QvoString format = Framework::Resources::GetString(kRotationLabel);
    // The label shows the record's angle in degrees, neither normalized nor set to zero: -π/2
    // reads "-90.0".
    const QvoString degrees = QvoString::Format(L"%0.1f", angle * 57.29577951308232);
    // A missing resource leaves the bare number. A resource without "%s" is shown as it stands,
    // whereas FormatLabel would show the argument alone.
    std::wstring text(format.empty() ? L"%s" : format.c_str());
    if (const size_t at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, degrees.c_str());
    DrawAlignmentLabel(tip, surface, QvoString(text.c_str()), Px(surface, 12));
}

void CAlignmentSnapGuideline::Draw(Transient::ISurface* surface, const RECT& moving, int, int) {
    if (!surface || !HighlightsSnapNodes()) return;
    const CDrawModel* model = CDrawModel::ModelOf(guideline);
    // The guideline is looked up at drawing time, and one that has no entry in its model draws
    // nothing.
    const std::optional<GUIDEENTRY> entry = model ? GetGuideEntry(*model, guideline) : std::nullopt;
    if (!entry) return;
    LPoint a{double(entry->first.x), double(entry->first.y)}, b{double(entry->second.x), double(entry->second.y)};
    const MATRIX& plane = GetAlignmentDrawState().planeMatrix;
    if (!plane.IsIdentity()) {
        // The entry's points are brought into the plane's coordinates, where the moving rectangle
        // lies, so the two can be compared and joined below.
        if (const std::optional<Math::Affine> inverse = plane.Inverse()) {
            const Math::Point p = inverse->Apply({a.x, a.y}), q = inverse->Apply({b.x, b.y});
            a = {p.x, p.y}, b = {q.x, q.y};
        }
    }
    // A guideline parallel to an axis is drawn only along the moving rectangle: one at x = 300
    // with the rectangle from 100 to 500 runs from (300,100) to (300,500). A slanted one keeps its
    // own two points.
    if (a.x == b.x) a.y = moving.bottom, b.y = moving.top;
    else if (a.y == b.y) a.x = moving.left, b.x = moving.right;
    const LPoint from = Map(a), to = Map(b);
    // Rounded only after mapping back, because the tip takes whole coordinates.
    CSnapTip().DrawLineFeedback(surface, POINT{LONG(Math::RoundHalfAway(from.x)), LONG(Math::RoundHalfAway(from.y))},
                                POINT{LONG(Math::RoundHalfAway(to.x)), LONG(Math::RoundHalfAway(to.y))});
}

void CAlignmentSnapIntelligentCenter::Draw(Transient::ISurface* surface, const RECT& m, int, int) {
    if (!surface) return;
    const RECT &A = neighbourA, &B = neighbourB;
    const COLORREF colour = GuideColour();
    // A lies to the left of the moving rectangle and B to the right. With A ending at 100, the
    // rectangle from 300 to 500 and B starting at 700, two dimensions of 200 appear and the label
    // shows A's gap.
    if (kind == AlignLeft) {
        // With no width the two extension lines at the moving object coincide: the longer is drawn.
        const bool flat = m.left == m.right, firstLonger = A.bottom <= B.bottom;
        // An extension line ends below the lower of its dimension's two points, so the neighbour
        // with the lower bottom has the longer one. The flag for the line at the moving rectangle
        // is the first here and the second in the next call.
        DrawSpacingDimensionOnce(surface, 4, {m.left, m.bottom}, {A.right, A.bottom}, colour, !flat || firstLonger, true);
        DrawSpacingDimensionOnce(surface, 4, {B.left, B.bottom}, {m.right, m.bottom}, colour, true, !flat || !firstLonger);
        DrawSpacingLabel(tip, surface, view, kHorizontalSpacingLabel, std::abs(double(A.right) - m.left), false);
    } else if (kind == AlignBottom) {
        // A lies below and B above. Extension lines now end to the right of the larger x, so the
        // neighbour that reaches further right has the longer one.
        const bool flat = m.bottom == m.top, firstLonger = A.right > B.right;
        DrawSpacingDimensionOnce(surface, 1, {m.right, m.bottom}, {A.right, A.top}, colour, !flat || firstLonger, true);
        DrawSpacingDimensionOnce(surface, 1, {B.right, B.bottom}, {m.right, m.top}, colour, true, !flat || !firstLonger);
        DrawSpacingLabel(tip, surface, view, kVerticalSpacingLabel, std::abs(double(A.top) - m.bottom), true);
    }
}

void CAlignmentSnapIntelligentSpace::Draw(Transient::ISurface* surface, const RECT& m, int, int) {
    if (!surface) return;
    const RECT &A = neighbourA, &B = neighbourB;
    const COLORREF colour = GuideColour();
    // Each case draws two gaps, between the neighbours and between the moving rectangle and the
    // nearer one, with the right or upper point first as the dimension requires. Another record
    // that shares the neighbours' gap doesn't draw it twice.
    switch (kind) {
    case AlignRight:  // B, A, moving
        DrawSpacingDimensionOnce(surface, 4, {m.left, m.bottom}, {A.right, A.bottom}, colour, true, true);
        DrawSpacingDimensionOnce(surface, 4, {A.left, A.bottom}, {B.right, B.bottom}, colour, true, true);
        break;
    case AlignLeft:  // moving, B, A
        DrawSpacingDimensionOnce(surface, 4, {A.left, A.bottom}, {B.right, B.bottom}, colour, true, true);
        DrawSpacingDimensionOnce(surface, 4, {B.left, B.bottom}, {m.right, m.bottom}, colour, true, true);
        break;
    case AlignBottom:  // A, B, moving from the top down
        DrawSpacingDimensionOnce(surface, 1, {A.right, A.bottom}, {B.right, B.top}, colour, true, true);
        DrawSpacingDimensionOnce(surface, 1, {B.right, B.bottom}, {m.right, m.top}, colour, true, true);
        break;
    case AlignTop:  // moving, A, B from the top down
        DrawSpacingDimensionOnce(surface, 1, {A.right, A.bottom}, {B.right, B.top}, colour, true, true);
        DrawSpacingDimensionOnce(surface, 1, {m.right, m.bottom}, {A.right, A.top}, colour, true, true);
        break;
    // Returns before the label, so an unhandled kind leaves no trace.
    default: return;
    }
    const bool vertical = kind == AlignTop || kind == AlignBottom;
    // The label measures the gap between the two neighbours in all four cases. The difference
    // comes out negative for separated neighbours: A.left 500 and B.right 300 give -200, shown as
    // 200.
    const double value = vertical ? double(B.top) - A.bottom : double(B.right) - A.left;
    DrawSpacingLabel(tip, surface, view, vertical ? kVerticalSpacingLabel : kHorizontalSpacingLabel, std::abs(value),
                     vertical);
}
