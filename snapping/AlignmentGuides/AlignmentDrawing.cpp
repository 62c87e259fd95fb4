/*
 * Draws the lines, arrows, dimensions and labels that the alignment records ask for, at sizes
 * given in pixels and converted to document units. The functions share the state behind
 * GetAlignmentDrawState: the plane matrix, the dimensions and labels already drawn, and the anchor
 * of the next label. That state has to be set up before a pass, or points are mapped through an
 * old matrix and repeats of the previous pass are left out. A label's length goes through
 * LengthText and FormatLabel before DrawAlignmentLabel places it.
 */
#include "snapping/AlignmentGuides/AlignmentDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Colour/ColorConverter.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/CSnapTip.h"
#include "ToolBase/IDrawViewComponent.h"
#include "TransientDraw/Surface.h"
#include "snapping/AlignmentGuides/AlignmentRecords.h"
#include "snapping/SnappingPreferences.h"

namespace AlignmentDrawing {
using Transient::LPoint;

double Px(const Transient::ISurface* surface, int n) {
    if (!surface) return n;
    // Measuring between two mapped points cancels the surface's origin and the direction of its
    // axes. At 20 document units per pixel, 8 pixels give 160. Without a surface n comes back
    // unscaled.
    const LPoint a = surface->DeviceToLogical(POINT{0, 0}), b = surface->DeviceToLogical(POINT{n, 0});
    return std::hypot(b.x - a.x, b.y - a.y);
}

Transient::CPenStyle MakeAlignmentPen(COLORREF colour, Transient::CPenStyle::PenPattern pattern) {
    switch (pattern) {
    case 1: return Transient::CPenStyle(colour, Transient::GetLargeDashedPenStylePattern(), 1);
    case 2: return Transient::CPenStyle(colour, Transient::GetSmallDashedPenStylePattern(), 1);
    case 5: return Transient::CPenStyle(colour, Transient::GetDottedPenStylePattern(), 1);
    // Other patterns are passed to the pen as they are.
    default: return Transient::CPenStyle(colour, pattern, 1);
    }
}

static COLORREF DisplayColour(const CLR_COLORSPEC& colour, COLORREF fallback) {
    // The fallback is used when the colour has no display equivalent in the active colour context.
    return ColorConverter(GetActiveColorContext()).ToDisplayColor(colour).value_or(fallback);
}

COLORREF GuideColour() { return DisplayColour(QZPrefs::Gravity::GuidesColor.GetValue(), RGB(223, 215, 251)); }
COLORREF MarginColour() { return DisplayColour(QZPrefs::Gravity::MarginsColor.GetValue(), RGB(255, 176, 98)); }
Transient::CPenStyle GuidePen() { return MakeAlignmentPen(GuideColour(), QZPrefs::Gravity::LineType.GetValue()); }
Transient::CPenStyle MarginPen() { return MakeAlignmentPen(MarginColour(), QZPrefs::Gravity::MarginType.GetValue()); }

LPoint Map(LPoint p) {
    const MATRIX& plane = GetAlignmentDrawState().planeMatrix;
    if (plane.IsIdentity()) return p;
    const Math::Point q = plane.Apply({p.x, p.y});
    return {q.x, q.y};
}

void DrawMappedLine(Transient::ISurface* surface, LPoint a, LPoint b) { surface->DrawLine(Map(a), Map(b)); }

void DrawArrow(Transient::ISurface* surface, LPoint tip, LPoint towardBase, double length, double halfWidth, double tail,
               COLORREF colour) {
    const MATRIX& plane = GetAlignmentDrawState().planeMatrix;
    const LPoint at = Map(tip);
    // A direction is mapped as a vector, so the plane's translation has no part in it.
    Math::Point d = plane.ApplyVector({towardBase.x, towardBase.y});
    const double squared = d.x * d.x + d.y * d.y;
    // Scaled to length 1 after mapping, so the arrow keeps its size whatever the plane's scale. A
    // direction of almost no length is left as it is, which avoids a division by zero.
    if (squared > 2.220446049250313e-16) d = {d.x / std::sqrt(squared), d.y / std::sqrt(squared)};
    const LPoint base{at.x + length * d.x, at.y + length * d.y};
    // The direction turned by a quarter, giving the two base corners. With the tip at (0,0), d =
    // (0,-1), length 160 and halfWidth 80, the base is (0,-160) and the corners are (80,-160) and
    // (-80,-160).
    const LPoint across{-d.y * halfWidth, d.x * halfWidth};
    surface->SetPen(Transient::CPenStyle(colour, Transient::CPenStyle::kSolid, 1));
    if (tail > 0) surface->DrawLine({base.x + tail * d.x, base.y + tail * d.y}, base);
    surface->SetBrush(Transient::DefaultSurfaceStyle::kQZWhiteBrush);
    surface->DrawPolygon({at, {base.x + across.x, base.y + across.y}, {base.x - across.x, base.y - across.y}});
}

void DrawSpacingDimension(Transient::ISurface* surface, int side, POINT p1, POINT p2, COLORREF colour, bool extension1,
                          bool extension2) {
    // The order of p1 and p2 matters for both sides: the room test below is signed, so swapped
    // points count as having no room between them.
    if (!surface || (side != 1 && side != 4)) return;
    const double g = Px(surface, 8), halfW = Px(surface, 8) / 2, k = Px(surface, 8), e = Px(surface, 15),
                 o = Px(surface, 10), f = Px(surface, 4);
    const Transient::CPenStyle pen = MakeAlignmentPen(colour, QZPrefs::Gravity::LineType.GetValue());
    LPoint ext1To, ext2To, lineFrom, lineTo, tip1, tip2, inward1;
    bool inside;
    if (side == 1) {
        const double x = std::max(p1.x, p2.x) + o, reach = std::max(p1.x, p2.x) + e;
        ext1To = {reach, double(p1.y)}, ext2To = {reach, double(p2.y)};
        // The arrows fit between the points only when the span exceeds both arrows and the least
        // line, 20 pixels. At 20 units per pixel that is 400: a span of 500 puts them inside, one
        // of 300 outside. The subtraction is done in double, so distant points don't overflow.
        inside = double(p1.y) - p2.y > f + 2 * g;
        // The line stops at the arrow bases, so it doesn't run through the white heads.
        lineFrom = {x, p1.y - g}, lineTo = {x, p2.y + g};
        tip1 = {x, double(p1.y)}, tip2 = {x, double(p2.y)}, inward1 = {0, -1};
    } else {
        // y grows upwards here, so the dimension lies below the lower of the two points.
        const double y = std::min(p1.y, p2.y) - o, reach = std::min(p1.y, p2.y) - e;
        ext1To = {double(p1.x), reach}, ext2To = {double(p2.x), reach};
        inside = double(p1.x) - p2.x > f + 2 * g;
        lineFrom = {p1.x - g, y}, lineTo = {p2.x + g, y};
        tip1 = {double(p1.x), y}, tip2 = {double(p2.x), y}, inward1 = {-1, 0};
    }
    surface->SetPen(pen);
    if (inside) DrawMappedLine(surface, lineFrom, lineTo);
    if (extension1) DrawMappedLine(surface, p1, ext1To);
    if (extension2) DrawMappedLine(surface, p2, ext2To);
    // Inside the span the arrows point outwards from the line between their
    // bases; outside it they point inwards and trail a tail.
    const double toBase = inside ? 1 : -1;
    // For side 1 with room, the first arrow's base lies below its tip and it points up at p1's
    // extension line. Without room the base and tail lie above the tip, and it points down into
    // the gap.
    DrawArrow(surface, tip1, {inward1.x * toBase, inward1.y * toBase}, g, halfW, inside ? 0 : k, colour);
    DrawArrow(surface, tip2, {-inward1.x * toBase, -inward1.y * toBase}, g, halfW, inside ? 0 : k, colour);
}

void DrawSpacingDimensionOnce(Transient::ISurface* surface, int side, POINT p1, POINT p2, COLORREF colour,
                              bool extension1, bool extension2) {
    auto& drawn = GetAlignmentDrawState().drawnSpacingDimensions;
    // The key is the two points in the order given. Side, colour and extension flags are not in
    // it, so the first call for a pair decides which extension lines appear.
    if (!drawn.insert({{p1.x, p1.y}, {p2.x, p2.y}}).second) return;
    DrawSpacingDimension(surface, side, p1, p2, colour, extension1, extension2);
}

QvoString LengthText(IDrawViewComponent* view, double length, bool vertical) {
    int unit = UNIT_INCHES;
    double resolution = ResolutionFromDpi(96);
    // Without a view, or with a document of another class, the length is shown in inches at 96
    // dpi. The cast accepts the null pointer and gives null.
    if (auto* document = dynamic_cast<WQZDoc*>(view ? view->GetDrawlibDocument() : nullptr)) {
        const CDocPrefs& prefs = document->GetDocPrefs();
        unit = vertical ? prefs.GetVerticalUnit() : prefs.GetUnit();
        resolution = vertical ? prefs.GetResolutionY() : prefs.GetResolutionX();
    }
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const int decimals = app ? app->GetAppPrefs().GetDecimalPlaces() : 3;
    const QvoString value = UNITConvToUnitAndStringEx(length, unit, resolution, decimals, true);
    return QvoString::Format(L"%ls %ls", value.c_str(), UNITGetUnitAsString(unit, 4).c_str());
}

QvoString FormatLabel(int legacyNumber, const QvoString& argument) {
    const QvoString format = Framework::Resources::GetLegacyString(L"QZCore", legacyNumber);
    // The resource text is never a printf format: only its "%s" is replaced.
    std::wstring text(format.c_str());
    const size_t at = text.find(L"%s");
    // The first "%s" alone is replaced, and percent signs in the argument stay plain text: "Gap:
    // %s" with "2 in" gives "Gap: 2 in".
    if (at == std::wstring::npos) return argument;
    text.replace(at, 2, argument.c_str());
    return QvoString(text.c_str());
}

void DrawAlignmentLabel(CSnapTip& tip, Transient::ISurface* surface, const QvoString& text, double step) {
    AlignmentDrawState& state = GetAlignmentDrawState();
    // Labels are told apart by their text, so two records with the same wording share one label
    // and take one place in the stack.
    if (!surface || state.drawnLabels.count(text)) return;
    tip.SetData(text, QvoString());
    tip.SetOption(true, 1);
    tip.DrawPointFeedback(surface, state.labelAnchor);
    // Moved only after drawing, so this label takes the current place and the next one the place
    // above: from y 1000 a step of 240 leads to 1240.
    state.labelAnchor.y += long(std::lround(step));
    state.drawnLabels.insert(text);
}

}  // namespace AlignmentDrawing
