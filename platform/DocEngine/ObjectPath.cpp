/*
 * Builds an object's outline from its geometry, choosing the construction by object type, first in
 * the object's own coordinates and then, for the page, through the world matrix. Rectangles use
 * that matrix twice: once to size corners that must not stretch, and once with the whole path, so
 * the two effects cancel. Other shapes ignore it until the final transform. Curve nodes and paths
 * convert both ways, with the closing mark carried on the last node of a subpath.
 */
#include "DocEngine/ObjectPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Curves/Shapes.h"
#include "Curves/Transform.h"
#include "DocEngine/TextLayout.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180;

Math::Rect BoxOf(const Geometry& g) { return Math::Rect::FromCorners({g.x, g.y}, {g.x + g.w, g.y + g.h}); }

// Lengths along the object's x and y axes that are `length` on the page.
Math::Point AxisLengths(const MATRIX& world, double length) {
    // Each matrix column is the image of one unit axis, so its length is the stretch along that
    // axis. With stretches of 2 and 0.5, a page length of 10 becomes 5 along x and 20 along y. An
    // axis collapsed to zero has no inverse, so the length is passed on unscaled.
    const double sx = std::hypot(world.d11, world.d21), sy = std::hypot(world.d12, world.d22);
    return {sx > 0 ? length / sx : length, sy > 0 ? length / sy : length};
}

// Corners from (x, y) round the box, each rounded (a quarter ellipse that
// is a quarter circle on the page unless the corners scale with the
// rectangle), scalloped (bent inwards about the corner) or chamfered.
Curves::Path RectanglePath(const Geometry& g, const MATRIX& world) {
    // The geometry may have a negative width or height. Ordering the edges keeps the corner and
    // direction tables below valid.
    const double x0 = std::min(g.x, g.x + g.w), x1 = std::max(g.x, g.x + g.w);
    const double y0 = std::min(g.y, g.y + g.h), y1 = std::max(g.y, g.y + g.h);
    const Math::Point corner[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Unit steps from each corner back along the side just drawn and on along the next, in the
    // order of the corner table. From corner 1, at (x1, y0), (-1, 0) leads back to corner 0 and
    // (0, 1) on to corner 2.
    const Math::Point toPrevious[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const Math::Point toNext[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const double halfW = (x1 - x0) / 2, halfH = (y1 - y0) / 2;
    // Written as a negation so that a NaN size is rejected too.
    if (!(halfW > 0 && halfH > 0)) return {};  // an empty box draws nothing
    // Relative corners take the radius in object units and stretch with the rectangle. The others
    // are divided by the stretch beforehand.
    const Math::Point unit = g.relativeCorners ? Math::Point{1, 1} : AxisLengths(world, 1);
    Curves::Path path;
    bool started = false;
    // The first point may be a sharp corner or the start of a rounded one, so whichever comes
    // first opens the path.
    auto lineTo = [&](Math::Point p) {
        if (started) path.LineTo(p);
        else path.MoveTo(p), started = true;
    };
    for (int i = 0; i < 4; ++i) {
        const double r = std::max(0.0, g.radii[i]);
        // Each corner takes at most half a side, so neighbouring corners can meet but not overlap.
        // In a box of 100 by 40, a radius of 30 with unit scale becomes 30 by 20.
        const Math::Point len{std::min(r * unit.x, halfW), std::min(r * unit.y, halfH)};
        auto along = [&](Math::Point d) { return Math::Point{d.x * len.x, d.y * len.y}; };
        const Math::Point back = along(toPrevious[i]), ahead = along(toNext[i]);
        const Math::Point p = corner[i], a = p + back, b = p + ahead;
        if (len.x <= 0 || len.y <= 0) {
            lineTo(p);
            continue;
        }
        lineTo(a);
        switch (g.cornerKind) {
        case Geometry::ChamferCorner:
            path.LineTo(b);
            break;
        case Geometry::ScallopCorner:
            // The handles point into the box, at right angles to the sides, which puts the curve's
            // centre on the corner itself.
            path.CurveTo(a + ahead * Curves::kKappa, b + back * Curves::kKappa, b);
            break;
        default:
            // Subtracting turns the handles towards the corner, along the sides, so the curve
            // joins both sides smoothly.
            path.CurveTo(a - back * Curves::kKappa, b - ahead * Curves::kKappa, b);
            break;
        }
    }
    path.Close();
    return path;
}

// Engine angles are polar (the direction from the centre); the arcs of the
// geometry layer are parametric on the ellipse.
double ParametricAngle(double degrees, double rx, double ry) {
    const double phi = degrees * kDegrees;
    // A point at parameter t is (rx cos t, ry sin t), so tan t is rx / ry times the tangent of the
    // polar angle. With rx 2 and ry 1, 45 degrees becomes about 63.4. Using atan2 keeps the
    // quadrant and copes with 90 degrees; 270 comes out as about -90, the same direction.
    return std::atan2(std::sin(phi) * rx, std::cos(phi) * ry);
}

Curves::Path EllipsePath(const Geometry& g) {
    const Math::Rect box = BoxOf(g);
    const Math::Point center = box.Center();
    const double rx = box.Width() / 2, ry = box.Height() / 2;
    // A full ellipse disregards the stored angles and direction.
    if (g.arcKind == Geometry::FullEllipse) return Curves::Ellipse(center, rx, ry);
    return Curves::Arc(center, rx, ry, ParametricAngle(g.startAngle, rx, ry), ParametricAngle(g.endAngle, rx, ry),
                       g.clockwise ? Curves::ArcDirection::Negative : Curves::ArcDirection::Positive,
                       g.arcKind == Geometry::Pie ? Curves::ArcClosure::Pie : Curves::ArcClosure::Open);
}

// Vertices on the ellipse inscribed in the box, the first at the top; a
// star's inner vertices lie closer in by its sharpness.
Curves::Path PolygonPath(const Geometry& g) {
    Curves::Path path;
    // Fewer than 3 sides would enclose no area, so out-of-range counts are brought to the nearest
    // limit.
    const int sides = std::clamp<int>(g.sides, 3, 500);
    const Math::Rect box = BoxOf(g);
    const Math::Point center = box.Center();
    const double rx = box.Width() / 2, ry = box.Height() / 2;
    const int points = g.star ? 2 * sides : sides;
    // Sharpness 40 puts the inner vertices at 0.6 of the radius. The clamp keeps the factor
    // between 0.01 and 0.99, so they reach neither the centre nor the outer ellipse.
    const double inner = 1 - std::clamp<int>(g.sharpness, 1, 99) / 100.0;
    for (int i = 0; i < points; ++i) {
        // Even indexes are outer vertices and odd ones a star's inner vertices. A five-sided star
        // thus has 10 points, 36 degrees apart, starting at 90 degrees.
        const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * i / points;
        const double scale = g.star && (i % 2) ? inner : 1;
        const Math::Point p{center.x + rx * scale * std::cos(angle), center.y + ry * scale * std::sin(angle)};
        if (i == 0) path.MoveTo(p);
        else path.LineTo(p);
    }
    path.Close();
    return path;
}

// Paragraph text is its frame; text without one is the box its laid-out
// lines take.
Math::Rect TextBox(const NodeData& data) {
    const Geometry& g = data.geometry;
    // A paragraph frame with zero width or height falls through to the measured lines.
    if (data.objectType == OBJ_PARAGRAPH_TEXT && g.w != 0 && g.h != 0)
        return Math::Rect::FromCorners({g.x, g.y}, {g.x + g.w, g.y + g.h});
    const std::optional<TextExtents> extents = GetTextExtents(data);
    if (!extents) return {};
    const TextExtents::Box& box = extents->logical;
    return Math::Rect::FromCorners({box.left, box.bottom}, {box.right, box.top});
}

}  // namespace

// The order is column by column: the image of the x axis, that of the y axis, then the
// translation.
std::array<double, 6> AffineOf(const MATRIX& m) { return {m.d11, m.d21, m.d12, m.d22, m.tx, m.ty}; }

Curves::Path PathFromNodes(const CurvePath& curve) {
    Curves::Path path;
    Math::Point controls[2];
    int pending = 0;
    for (const CurveNode& node : curve.nodes()) {
        const Math::Point p{node.x, node.y};
        switch (node.kind) {
        case CurveNode::Move:
            path.MoveTo(p);
            pending = 0;
            break;
        case CurveNode::Control:
            // Controls beyond the second are counted but not stored, so the first two shape the
            // curve.
            if (pending < 2) controls[pending] = p;
            ++pending;
            // This continues the loop rather than leaving the switch, which would reset the count
            // before the curve node is reached.
            continue;
        case CurveNode::Curve:
            if (pending >= 2) path.CurveTo(controls[0], controls[1], p);
            else path.LineTo(p);
            break;
        case CurveNode::Line:
            path.LineTo(p);
            break;
        }
        pending = 0;
        if (node.closes) path.Close();
    }
    return path;
}

CurvePath NodesFromPath(const Curves::Path& path) {
    std::vector<CurveNode> nodes;
    for (const Curves::Subpath& subpath : path.subpaths) {
        // Without this, a subpath with no segments would leave a lone move node.
        if (subpath.segments.empty()) continue;
        nodes.push_back(CurveNode::MoveTo(subpath.start.x, subpath.start.y));
        for (const Curves::Segment& segment : subpath.segments) {
            if (segment.kind == Curves::Segment::Kind::Cubic) {
                nodes.push_back(CurveNode::ControlAt(segment.c1.x, segment.c1.y));
                nodes.push_back(CurveNode::ControlAt(segment.c2.x, segment.c2.y));
                nodes.push_back(CurveNode::CurveTo(segment.p.x, segment.p.y));
            } else {
                nodes.push_back(CurveNode::LineTo(segment.p.x, segment.p.y));
            }
        }
        // At least one segment was added, so this marks the subpath's last drawn node, where
        // PathFromNodes looks for it.
        nodes.back().closes = subpath.closed;
    }
    return CurvePath(std::move(nodes));
}

// The default matrix stands in for the world here, so corners are not corrected for any real
// stretch.
Curves::Path ObjectLocalPath(const NodeData& data) { return ObjectLocalPath(data, MATRIX()); }

Curves::Path ObjectWorldPath(const NodeData& data, const MATRIX& world) {
    // The matrix goes in before the transform so that fixed corners are already compensated for
    // it.
    Curves::Path local = ObjectLocalPath(data, world);
    if (world.IsIdentity() || local.subpaths.empty()) return local;
    const std::array<double, 6> m = AffineOf(world);
    return Curves::Transformed(std::move(local), m);
}

Curves::Path ObjectLocalPath(const NodeData& data, const MATRIX& world) {
    if (IsStructuralTreeType(data.treeType) || data.treeType == TREE_GROUP) return {};
    const Geometry& g = data.geometry;
    Curves::Path local;
    switch (data.objectType) {
    case OBJ_RECTANGLE:
        local = RectanglePath(g, world);
        break;
    case OBJ_ELLIPSE:
        local = EllipsePath(g);
        break;
    case OBJ_CURVE:
        local = PathFromNodes(g.path);
        break;
    case OBJ_POLYGON:
        local = PolygonPath(g);
        break;
    case OBJ_ARTISTIC_TEXT:
    case OBJ_PARAGRAPH_TEXT:
        // Text is outlined by its box, not by the shapes of its letters.
        local = Curves::Rectangle(TextBox(data));
        break;
    case OBJ_BITMAP_IMAGE:
    case OBJ_OLE:
        local = Curves::Rectangle(BoxOf(g));
        break;
    default:
        return {};
    }
    return local;
}
