/*
 * Builds the projected cube from the axis angles and scales, paints it, and finds the face under a
 * point. BuildCubeGeometry yields the axis vectors and six faces in unscaled units; Fit then sets
 * the scale and shift that Map applies, so it must run before any drawing or hit test.
 * ProjectedAxesPreview::Draw keeps its rectangle and geometry, and HitTest rebuilds the same
 * mapping from them, so a hit agrees with the picture last drawn.
 */
#include "snapping/ProjectedAxes/CubePreview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Math/Rounding.h"
#include "Raster/RIPDraw.h"
#include "Skia/SkCanvas.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
// Indexed by face id. A COLORREF has red in its low byte, so these are a blue (0, 171, 251), a
// green (0, 157, 27) and pure red.
constexpr COLORREF kFaceColours[3] = {0xFBAB00, 0x1B9D00, 0x0000FF};
constexpr double kHatchSpacing = 38100;
constexpr double kAxisWidthPixels = 2;
constexpr double kHighlightWidthPixels = 8;

CubePoint operator+(CubePoint a, CubePoint b) { return {a.x + b.x, a.y + b.y}; }
CubePoint operator-(CubePoint a, CubePoint b) { return {a.x - b.x, a.y - b.y}; }
CubePoint operator*(double s, CubePoint a) { return {s * a.x, s * a.y}; }

double IntoFullTurn(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

CubePoint Axis(double scale, double degrees) {
    return {scale * std::cos(degrees * kRadians), scale * std::sin(degrees * kRadians)};
}

SkColor ToSkColor(COLORREF c) { return SkColorSetARGB(0xFF, GetRValue(c), GetGValue(c), GetBValue(c)); }

// The face whose two corner sets are given: c picks the first set.
CubeFace Face(int id, bool c, std::array<CubePoint, 4> whenC, bool hiddenC, std::array<CubePoint, 4> otherwise,
              bool hiddenOtherwise) {
    CubeFace face;
    face.id = id;
    face.corners = c ? whenC : otherwise;
    face.hidden = c ? hiddenC : hiddenOtherwise;
    return face;
}

}  // namespace

// X is measured from the left of the Y axis's tilt and Z from the right. The angles 30, 90, 30 put
// the axes at 150, 90 and 30 degrees, which leaves 60 between X and Y, 60 between Y and Z, and 240
// between Z and X.
CubeGeometry BuildCubeGeometry(const ProjectedAxesValues& values, int activeFace) {
    const auto& [x, y, z] = values.angles;
    const double thetaY = IntoFullTurn(y), thetaZ = IntoFullTurn((y - 90) + z), thetaX = IntoFullTurn((y - 90) + 180 - x);
    CubeGeometry g;
    g.xAxis = Axis(values.scales[0], thetaX);
    g.yAxis = Axis(values.scales[1], thetaY);
    g.zAxis = Axis(values.scales[2], thetaZ);
    g.angleYZ = thetaY - thetaZ;
    if (g.angleYZ < 0) g.angleYZ += 360;
    g.angleXY = thetaX - thetaY;
    if (g.angleXY < 0) g.angleXY += 360;
    g.angleZX = 360 - g.angleXY - g.angleYZ;
    if (g.angleZX < 0) g.angleZX += 360;
    g.rotation = {10000 * std::cos((y - 90) * kRadians), 10000 * std::sin((y - 90) * kRadians)};

    const CubePoint o{}, X = g.xAxis, Y = g.yAxis, Z = g.zAxis;
    // True for 0 and for half a turn or more, that is, when the two axes do not open strictly
    // within a half turn.
    auto wide = [](double angle) { return !(angle > 0 && angle < 180); };
    for (bool hiddenPass : {true, false}) {
        // Comparing with hiddenPass flips the choice, so the two passes take opposite faces of
        // each parallel pair and together give all six. With the angles 30, 90, 30 the first pass
        // yields the three hidden faces and the second the visible ones, which are then painted
        // over them.
        const bool c2 = wide(g.angleZX) != hiddenPass, c0 = wide(g.angleXY) != hiddenPass,
                   c1 = wide(g.angleYZ) != hiddenPass;
        CubeFace faces[3] = {
            Face(2, c2, {X + Y, X + Y + Z, Y + Z, Y}, false, {X, X + Z, Z, o}, true),
            Face(0, c0, {X + Z, X + Y + Z, Y + Z, Z}, true, {X, X + Y, Y, o}, false),
            Face(1, c1, {Z + X, X + Y + Z, X + Y, X}, true, {o, Y, Y + Z, Z}, false),
        };
        for (CubeFace& face : faces) {
            // Set in the second pass only, so one face of a pair can carry it; an active face of
            // -1 matches none.
            face.highlight = !hiddenPass && face.id == activeFace;
            g.faces.push_back(face);
        }
    }
    g.ends = {2.2 * X, 2.2 * Y, 2.2 * Z};
    g.origin = o;
    return g;
}

// Planes are told apart by address, so the view's plane must point into the profile's own array;
// one that is merely equal gives -1, as does having no view, document or profile.
int ActivePlaneFace() {
    WQZView* view = GetActiveQZView();
    WQZDoc* document = view ? dynamic_cast<WQZDoc*>(view->GetDocument()) : nullptr;
    const DrawingProfile* profile = document ? document->GetDrawingProfile() : nullptr;
    if (!profile) return -1;
    const DrawingPlane* plane = view->GetDrawingPlane();
    const auto& planes = profile->GetPlanes();
    if (plane == &planes[2]) return 2;
    if (plane == &planes[0]) return 0;
    if (plane == &planes[1]) return 1;
    return -1;
}

// ---- renderer ----

CubePreviewRenderer::CubePreviewRenderer(HDC dc, const RECT& target)
    : m_port(dc, target, PreviewSchemeColour(PreviewColours::kBackground)) {}

void CubePreviewRenderer::Fit(const CubeGeometry& g) {
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    auto include = [&](const CubePoint& p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    };
    for (const CubeFace& face : g.faces)
        for (const CubePoint& p : face.corners) include(p);
    for (const CubePoint& p : g.ends) include(p);
    const double boxWidth = right - left, boxHeight = top - bottom;
    const double portWidth = m_port.Right() - m_port.Left(), portHeight = m_port.Top() - m_port.Bottom();
    // The box's longer side picks the scale, and 1.2 leaves a margin. A box 4 wide and 3 high on a
    // port 100 pixels wide gives 1000000 / 4.8, about 208333 port units to one cube unit.
    double s = std::abs(boxWidth) > std::abs(boxHeight) ? portWidth / (boxWidth * 1.2) : portHeight / (boxHeight * 1.2);
    // An empty box or port divides by zero. With a scale of 0 every point falls on the port's
    // centre, and the length checks in Hatch and DrawAxes skip what has no extent.
    if (!std::isfinite(s)) s = 0;
    m_scale = std::abs(s);
    // Moves the middle of the box to the port's origin.
    m_shift = {-(left + right) / 2 * m_scale, -(bottom + top) / 2 * m_scale};
    m_boxLeft = left * m_scale + m_shift.x;
    m_boxRight = right * m_scale + m_shift.x;
}

CubePoint CubePreviewRenderer::Map(const CubePoint& p) const {
    return {double(Math::RoundHalfAway(p.x * m_scale + m_shift.x)), double(Math::RoundHalfAway(p.y * m_scale + m_shift.y))};
}

// Takes corners already mapped to port units. Each hatch line is base + s * d, and the four edges
// narrow the range s0 to s1 until only the part within the face is left.
void CubePreviewRenderer::Hatch(const std::array<CubePoint, 4>& corners, COLORREF colour) {
    SkCanvas canvas(RIPGetBitmap(m_port.GetImage()));
    SkPaint pen(ToSkColor(colour));
    pen.setStyle(SkPaint::kStroke_Style);
    CubePoint centre{};
    // The mean of the corners lies inside a convex face, so its side of an edge tells which side
    // is inward, whichever way round the corners run.
    for (const CubePoint& p : corners) centre = centre + 0.25 * p;
    // Lines along the first and the last edge, clipped to the (convex) face.
    for (const CubePoint edge : {corners[1] - corners[0], corners[0] - corners[3]}) {
        const double length = std::hypot(edge.x, edge.y);
        if (length <= 0) continue;
        const CubePoint d{edge.x / length, edge.y / length}, n{-d.y, d.x};
        double low = std::numeric_limits<double>::max(), high = -low;
        for (const CubePoint& p : corners) low = std::min(low, p.x * n.x + p.y * n.y), high = std::max(high, p.x * n.x + p.y * n.y);
        // Lines sit at multiples of the spacing counted from the port's origin, not from the face:
        // a face starting at 50000 gets its first line at 76200.
        for (double t = std::ceil(low / kHatchSpacing) * kHatchSpacing; t <= high; t += kHatchSpacing) {
            const CubePoint base = t * n;
            double s0 = -std::numeric_limits<double>::max(), s1 = -s0;
            for (int i = 0; i < 4; ++i) {
                const CubePoint a = corners[i], b = corners[(i + 1) % 4];
                auto side = [&](CubePoint p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
                const double inside = side(centre) < 0 ? -1 : 1;
                // Along the line the signed side grows as at + s * along, so the edge is crossed
                // at s = -at / along. A positive `along` means the line enters there and raises
                // s0; a negative one means it leaves and lowers s1.
                const double at = inside * side(base), along = inside * ((b.x - a.x) * d.y - (b.y - a.y) * d.x);
                if (along == 0) {
                    // A line parallel to the edge and outside it is dropped by emptying the range.
                    // While s0 is still the lowest double, s0 - 1 rounds back to s0, so the test
                    // after the loop must also reject equal ends.
                    if (at < 0) s1 = s0 - 1;
                } else if (along > 0) s0 = std::max(s0, -at / along);
                else s1 = std::min(s1, -at / along);
            }
            if (s0 >= s1) continue;
            const CubePoint p0 = base + s0 * d, p1 = base + s1 * d;
            canvas.drawLine(SkScalar(m_port.PixelX(p0.x)), SkScalar(m_port.PixelY(p0.y)), SkScalar(m_port.PixelX(p1.x)),
                            SkScalar(m_port.PixelY(p1.y)), pen);
        }
    }
}

void CubePreviewRenderer::DrawFace(const CubeFace& face, unsigned options) {
    if (!m_port.GetImage()) return;
    // The bit tables follow the face ids: face 0 is spanned by X and Y, 1 by Z and Y, 2 by X and
    // Z.
    static constexpr unsigned kVisibleBits[3] = {kFillXYVisible, kFillZYVisible, kFillXZVisible};
    static constexpr unsigned kHiddenBits[3] = {kFillXYHidden, kFillZYHidden, kFillXZHidden};
    const int id = std::clamp(face.id, 0, 2);
    std::array<CubePoint, 4> mapped;
    std::vector<SkScalar> xy;
    // The fifth turn repeats the first corner to close the outline, while `mapped` keeps just the
    // four that Hatch needs.
    for (int i = 0; i < 5; ++i) {
        const CubePoint p = Map(face.corners[i % 4]);
        if (i < 4) mapped[i] = p;
        xy.push_back(SkScalar(m_port.PixelX(p.x)));
        xy.push_back(SkScalar(m_port.PixelY(p.y)));
    }
    SkCanvas canvas(RIPGetBitmap(m_port.GetImage()));
    const bool filled = options & (face.hidden ? kHiddenBits[id] : kVisibleBits[id]);
    // Unfilled and hidden faces return early, so the highlight appears only on a filled visible
    // face.
    if (!filled) {
        SkPaint thin(ToSkColor(PreviewSchemeColour(PreviewColours::kInk)));
        thin.setStyle(SkPaint::kStroke_Style);
        canvas.drawPolygon(xy, false, thin);
        return;
    }
    if (face.hidden) {
        Hatch(mapped, kFaceColours[id]);
        return;
    }
    canvas.drawPolygon(xy, false, SkPaint(ToSkColor(kFaceColours[id])));
    if (face.highlight) {
        SkPaint highlight(SK_ColorWHITE);
        highlight.setStyle(SkPaint::kStroke_Style);
        highlight.setStrokeWidth(SkScalar(kHighlightWidthPixels));
        canvas.drawPolygon(xy, true, highlight);
    }
}

void CubePreviewRenderer::DrawAxes(const CubeGeometry& g) {
    if (!m_port.GetImage()) return;
    SkCanvas canvas(RIPGetBitmap(m_port.GetImage()));
    const SkColor ink = ToSkColor(PreviewSchemeColour(PreviewColours::kInk));
    SkPaint pen(ink);
    pen.setStyle(SkPaint::kStroke_Style);
    pen.setStrokeWidth(SkScalar(kAxisWidthPixels));
    pen.setAntiAlias(true);
    SkPaint head(ink);
    head.setAntiAlias(true);
    const CubePoint origin = Map(g.origin);
    const double ox = m_port.PixelX(origin.x), oy = m_port.PixelY(origin.y);
    for (const CubePoint& end : g.ends) {
        const CubePoint e = Map(end);
        const double ex = m_port.PixelX(e.x), ey = m_port.PixelY(e.y), length = std::hypot(ex - ox, ey - oy);
        if (length <= 0) continue;
        // The arrowhead: three line widths long and wide; the line stops at its base.
        const double ux = (ex - ox) / length, uy = (ey - oy) / length, size = 3 * kAxisWidthPixels * 2;
        // The head is 12 pixels long and 12 wide. For an axis pointing right with its tip at (100,
        // 50), the base is at (88, 50) and the other corners are at (88, 56) and (88, 44).
        const double bx = ex - ux * size, by = ey - uy * size;
        canvas.drawLine(SkScalar(ox), SkScalar(oy), SkScalar(bx), SkScalar(by), pen);
        canvas.drawPolygon({SkScalar(ex), SkScalar(ey), SkScalar(bx - uy * size / 2), SkScalar(by + ux * size / 2),
                            SkScalar(bx + uy * size / 2), SkScalar(by - ux * size / 2)},
                           true, head);
    }
    SkPaint base = pen;
    base.setAntiAlias(false);
    // A level line through the origin, ending 2.5 pixels inside the fitted box on each side.
    canvas.drawLine(SkScalar(m_port.PixelX(m_boxLeft + 25000)), SkScalar(oy), SkScalar(m_port.PixelX(m_boxRight - 25000)),
                    SkScalar(oy), base);

    const SkScalar size = SkScalar(LabelHeight() / PreviewPort::kUnitsPerPixel);
    const char* labels[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        const CubePoint e = Map(g.ends[i]);
        // Places the label's anchor 1.5 percent beyond the tip, along the axis.
        const CubePoint at{double(Math::RoundHalfAway(origin.x + 1.015 * (e.x - origin.x))),
                           double(Math::RoundHalfAway(origin.y + 1.015 * (e.y - origin.y)))};
        const SkRect box = canvas.measureText(labels[i], size);
        // The label's centre, beside the arrow's tip (pixels, y down).
        const double cx = m_port.PixelX(at.x) + (e.x > origin.x ? box.width() / 2 : -box.width() / 2);
        const double cy = m_port.PixelY(at.y) + (e.y >= origin.y ? -box.height() / 2 : box.height());
        // The measured box need not start at the text's origin, so its left and top are taken off
        // to bring its centre to (cx, cy).
        canvas.drawText(labels[i], SkScalar(cx - box.width() / 2 - box.left()),
                        SkScalar(cy - box.height() / 2 - box.top()), size, SkPaint(ink));
    }
}

// Relies on corners that run clockwise with y up, unlike Hatch. For an edge from (0, 0) up to (0,
// 10), the point (5, 5) gives -50 and is kept; a point on an edge counts as inside.
bool CubePreviewRenderer::HitFace(const CubeFace& face, double px, double py) const {
    for (int i = 0; i < 4; ++i) {
        const CubePoint a = Map(face.corners[i]), b = Map(face.corners[(i + 1) % 4]);
        if ((a.y - b.y) * px + (b.x - a.x) * py + (a.x * b.y - b.x * a.y) > 0) return false;
    }
    return true;
}

// ---- preview ----

void ProjectedAxesPreview::Draw(HDC dc, const RECT& rect) {
    // A rejected draw leaves the rectangle and geometry of the previous one in place for HitTest.
    if (!SanitizeDrawParams(dc, rect)) return;
    m_rect = rect;
    // The active plane is looked up at each draw, so the highlight shows the state at that moment.
    m_geometry = BuildCubeGeometry(m_values, ActivePlaneFace());
    CubePreviewRenderer renderer(dc, rect);
    renderer.Fit(m_geometry);
    renderer.Clear(PreviewSchemeColour(PreviewColours::kBackground));
    for (const CubeFace& face : m_geometry.faces) renderer.DrawFace(face, kFillAllFaces);
    renderer.DrawAxes(m_geometry);
    renderer.CopyToTarget();
}

// x and y are fractions of the preview from its top left. On a width of 200 pixels, x = 0.25 gives
// px = -500000. The null device context means no raster is made, as only the port's geometry is
// needed.
int ProjectedAxesPreview::HitTest(double x, double y) const {
    CubePreviewRenderer renderer(nullptr, m_rect);
    renderer.Fit(m_geometry);
    const double px = renderer.Port().Left() + std::trunc(std::abs(renderer.Port().Right() - renderer.Port().Left()) * x);
    const double py = renderer.Port().Top() - std::trunc(std::abs(renderer.Port().Top() - renderer.Port().Bottom()) * y);
    for (const CubeFace& face : m_geometry.faces)
        if (!face.hidden && renderer.HitFace(face, px, py)) return face.id;
    return -1;
}

// The key plays no part. The values are fetched when the image is created, and defaults stand in
// when no source is set.
std::shared_ptr<Framework::IImage> ProjectedAxesCubeImageList::CreateImage(const QvoString&) {
    return std::make_shared<ProjectedAxesPreview>(m_values ? m_values() : ProjectedAxesValues{});
}

// A result of -1 means either that no face was hit or that the key has no cube preview.
int HitTestCubePreview(const Framework::ImageListBase& list, const QvoString& key, double x, double y) {
    const auto* preview = dynamic_cast<const ProjectedAxesPreview*>(list.FindImage(key).get());
    return preview ? preview->HitTest(x, y) : -1;
}
