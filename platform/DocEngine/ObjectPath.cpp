#include "DocEngine/ObjectPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Curves/Shapes.h"
#include "Curves/Transform.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180;

Math::Rect BoxOf(const Geometry& g) { return Math::Rect::FromCorners({g.x, g.y}, {g.x + g.w, g.y + g.h}); }

// The radii by the corners of the normalised box: the stored order follows
// the corners (x, y), (x + w, y), (x + w, y + h), (x, y + h).
Curves::CornerRadii RadiiOf(const Geometry& g, double scaleX, double scaleY) {
    std::array<double, 4> r = g.radii;
    if (g.w < 0) std::swap(r[0], r[1]), std::swap(r[2], r[3]);
    if (g.h < 0) std::swap(r[0], r[3]), std::swap(r[1], r[2]);
    const double s = std::sqrt(scaleX * scaleY);
    for (double& radius : r) radius = s > 0 ? radius / s : radius;
    return {r[0], r[1], r[2], r[3]};
}

// Chamfered and scalloped corners: straight cuts, or quarter circles bent
// inwards about the corner.
Curves::Path CutCornerRectangle(const Math::Rect& box, const Curves::CornerRadii& radii, bool scallop) {
    const Math::Point corners[4] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
    const double r[4] = {radii.leftBottom, radii.rightBottom, radii.rightTop, radii.leftTop};
    const double limit = std::min(box.Width(), box.Height()) / 2;
    Curves::Path path;
    for (int i = 0; i < 4; ++i) {
        const Math::Point c = corners[i], prev = corners[(i + 3) % 4], next = corners[(i + 1) % 4];
        const double radius = std::clamp(r[i], 0.0, limit);
        auto toward = [&](Math::Point target) {
            const Math::Point d = target - c;
            const double length = Math::Length(d);
            return length > 0 ? c + d * (radius / length) : c;
        };
        const Math::Point in = toward(prev), out = toward(next);
        if (i == 0) path.MoveTo(in);
        else path.LineTo(in);
        if (radius <= 0) continue;
        if (!scallop) {
            path.LineTo(out);
        } else {
            // A quarter circle about the corner itself, cutting into the box.
            path.CurveTo(in + (out - c) * Curves::kKappa, out + (in - c) * Curves::kKappa, out);
        }
    }
    path.Close();
    return path;
}

Curves::Path RectanglePath(const Geometry& g, double scaleX, double scaleY) {
    const Math::Rect box = BoxOf(g);
    const Curves::CornerRadii radii = RadiiOf(g, g.relativeCorners ? 1 : scaleX, g.relativeCorners ? 1 : scaleY);
    if (g.cornerKind == Geometry::RoundCorner) return Curves::Rectangle(box, radii);
    return CutCornerRectangle(box, radii, g.cornerKind == Geometry::ScallopCorner);
}

// Engine angles are polar (the direction from the centre); the arcs of the
// geometry layer are parametric on the ellipse.
double ParametricAngle(double degrees, double rx, double ry) {
    const double phi = degrees * kDegrees;
    return std::atan2(std::sin(phi) * rx, std::cos(phi) * ry);
}

Curves::Path EllipsePath(const Geometry& g) {
    const Math::Rect box = BoxOf(g);
    const Math::Point center = box.Center();
    const double rx = box.Width() / 2, ry = box.Height() / 2;
    if (g.arcKind == Geometry::FullEllipse) return Curves::Ellipse(center, rx, ry);
    return Curves::Arc(center, rx, ry, ParametricAngle(g.startAngle, rx, ry), ParametricAngle(g.endAngle, rx, ry),
                       g.clockwise ? Curves::ArcDirection::Negative : Curves::ArcDirection::Positive,
                       g.arcKind == Geometry::Pie ? Curves::ArcClosure::Pie : Curves::ArcClosure::Open);
}

// Vertices on the ellipse inscribed in the box, the first at the top; a
// star's inner vertices lie closer in by its sharpness.
Curves::Path PolygonPath(const Geometry& g) {
    Curves::Path path;
    const int sides = std::max<int>(3, g.sides);
    const Math::Rect box = BoxOf(g);
    const Math::Point center = box.Center();
    const double rx = box.Width() / 2, ry = box.Height() / 2;
    const int points = g.star ? 2 * sides : sides;
    const double inner = 1 - std::clamp<int>(g.sharpness, 0, 99) / 100.0;
    for (int i = 0; i < points; ++i) {
        const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * i / points;
        const double scale = g.star && (i % 2) ? inner : 1;
        const Math::Point p{center.x + rx * scale * std::cos(angle), center.y + ry * scale * std::sin(angle)};
        if (i == 0) path.MoveTo(p);
        else path.LineTo(p);
    }
    path.Close();
    return path;
}

// Text without a frame of its own is measured by its characters until the
// layout gives its extents.
Math::Rect TextBox(const Geometry& g) {
    const TextContent& text = g.text.get();
    const double size = DocUnits::FromPoints(text.base.size);
    const double w = g.w != 0 ? g.w : size * 0.6 * text.text.GetLength();
    const double h = g.h != 0 ? g.h : size;
    return Math::Rect::FromCorners({g.x, g.y}, {g.x + w, g.y + h});
}

}  // namespace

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
            if (pending < 2) controls[pending] = p;
            ++pending;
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

Curves::Path ObjectLocalPath(const NodeData& data) { return ObjectWorldPath(data, MATRIX()); }

Curves::Path ObjectWorldPath(const NodeData& data, const MATRIX& world) {
    if (IsStructuralTreeType(data.treeType) || data.treeType == TREE_GROUP) return {};
    const Geometry& g = data.geometry;
    Curves::Path local;
    switch (data.objectType) {
    case OBJ_RECTANGLE:
        local = RectanglePath(g, std::hypot(world.d11, world.d21), std::hypot(world.d12, world.d22));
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
        local = Curves::Rectangle(TextBox(g));
        break;
    case OBJ_BITMAP_IMAGE:
    case OBJ_OLE:
        local = Curves::Rectangle(BoxOf(g));
        break;
    default:
        return {};
    }
    if (world.IsIdentity()) return local;
    const std::array<double, 6> m = AffineOf(world);
    return Curves::Transformed(std::move(local), m);
}
