/*
 * Builds paths as lists of moves, lines, cubics and closes, and puts them on a cairo context
 * within a frame of 2^20 device pixels. Placing first tests the path's control box under the
 * device matrix, unless the caller vouches for it. A path that fits goes through Emit op by op and
 * keeps its curves; one that does not goes through PlaceCut, which flattens it in device space and
 * cuts it at the frame. PlacePath and PlaceDevicePath share both routes and differ in the matrix
 * they leave behind.
 */
#include "DocEngine/RenderPath.h"

#include <algorithm>
#include <cmath>

#include "DocEngine/ObjectPath.h"

namespace {

// Device coordinates beyond this are cut: cairo keeps them in 24.8 fixed point.
constexpr double kGuard = 1 << 20;

// An empty list counts as not open, so the first LineTo or CurveTo starts a subpath just as one
// after a Close does.
bool OpenAt(const std::vector<ShapePath::Op>& ops) { return !ops.empty() && ops.back().kind != ShapePath::Op::Close; }

}  // namespace

void ShapePath::LineTo(double x, double y) {
    // With no open subpath the point only becomes a start: LineTo(5, 5) on an empty path records
    // Move(5, 5) and no segment.
    if (!OpenAt(m_ops)) return MoveTo(x, y);
    m_ops.push_back({Op::Line, {{x, y}}});
}

void ShapePath::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    // The first control point serves as the start, as cairo_curve_to does without a current point.
    if (!OpenAt(m_ops)) MoveTo(x1, y1);
    m_ops.push_back({Op::Curve, {{x1, y1}, {x2, y2}, {x3, y3}}});
}

void ShapePath::Close() {
    // A Close on an empty path or straight after another Close is dropped, so a recorded Close
    // ends a subpath that has at least its Move.
    if (OpenAt(m_ops)) m_ops.push_back({Op::Close, {}});
}

bool ShapePath::HasClosedSubpath() const {
    return std::any_of(m_ops.begin(), m_ops.end(), [](const Op& op) { return op.kind == Op::Close; });
}

bool ShapePath::HasOpenSubpath() const {
    for (size_t i = 0; i < m_ops.size(); ++i) {
        // A subpath ends where the next op is a Move or the list runs out. A lone Move therefore
        // counts as an open subpath.
        const bool last = i + 1 == m_ops.size() || m_ops[i + 1].kind == Op::Move;
        if (last && m_ops[i].kind != Op::Close) return true;
    }
    return false;
}

ShapePath ShapePath::Transformed(const MATRIX& m) const {
    ShapePath out = *this;
    out.Transform(m);
    return out;
}

void ShapePath::Transform(const MATRIX& m) {
    if (m.IsIdentity()) return;
    // Both new coordinates are computed from the old point before it is assigned, so y does not
    // see the changed x. Unused slots of p are transformed too, which is harmless as they are not
    // read.
    for (Op& op : m_ops)
        for (PathPoint& p : op.p) p = {m.ApplyX(p.x, p.y), m.ApplyY(p.x, p.y)};
}

std::optional<ShapePath::Box> ShapePath::ControlBox() const {
    std::optional<Box> box;
    for (const Op& op : m_ops) {
        // A Close has no points; counting its zeroed slots would stretch the box to the origin.
        const int count = op.kind == Op::Curve ? 3 : op.kind == Op::Close ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            const PathPoint& p = op.p[i];
            // The first point seeds the box, so a path far from the origin does not include it. A
            // cubic stays within the hull of its four points, so the box bounds the curve as well,
            // though not always tightly.
            if (!box) box = Box{p.x, p.y, p.x, p.y};
            box->left = std::min(box->left, p.x), box->right = std::max(box->right, p.x);
            box->bottom = std::min(box->bottom, p.y), box->top = std::max(box->top, p.y);
        }
    }
    return box;
}

void AppendPath(ShapePath& out, const Curves::Path& path) {
    for (const Curves::Subpath& subpath : path.subpaths) {
        out.MoveTo(subpath.start.x, subpath.start.y);
        for (const Curves::Segment& segment : subpath.segments) {
            if (segment.kind == Curves::Segment::Kind::Cubic)
                out.CurveTo(segment.c1.x, segment.c1.y, segment.c2.x, segment.c2.y, segment.p.x, segment.p.y);
            else out.LineTo(segment.p.x, segment.p.y);
        }
        if (subpath.closed) out.Close();
    }
}

void AppendCurvePath(ShapePath& path, const CurvePath& curve) { AppendPath(path, PathFromNodes(curve)); }

void ObjectShape(const NodeData& data, const MATRIX& world, ShapePath& path) {
    // Cleared before the switch, so object types without a path here leave it empty instead of
    // keeping the previous object's shape.
    path.ops().clear();
    // Text, bitmaps and the like draw their own way; these draw their path.
    switch (data.objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
    case OBJ_POLYGON:
    case OBJ_CURVE:
        AppendPath(path, ObjectLocalPath(data, world));
        break;
    default:
        break;
    }
}

cairo_matrix_t ToCairo(const MATRIX& m) {
    cairo_matrix_t c;
    // cairo takes the matrix column by column (xx, yx, xy, yy), hence d21 before d12.
    cairo_matrix_init(&c, m.d11, m.d21, m.d12, m.d22, m.tx, m.ty);
    return c;
}

bool IsInvertible(const cairo_matrix_t& m) {
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
        if (!std::isfinite(v)) return false;
    // As cairo judges it: a determinant that is finite and not zero.
    const double determinant = m.xx * m.yy - m.yx * m.xy;
    // The reciprocal is tested too because a tiny determinant can pass the other checks: 1e-310 is
    // not zero, but 1 / 1e-310 overflows to infinity.
    return determinant != 0 && std::isfinite(determinant) && std::isfinite(1 / determinant);
}

void SetMatrix(cairo_t* cr, const cairo_matrix_t& m) {
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    if (current.xx != m.xx || current.yx != m.yx || current.xy != m.xy || current.yy != m.yy || current.x0 != m.x0 ||
        current.y0 != m.y0)
        cairo_set_matrix(cr, &m);
}

namespace {

PathPoint Device(const cairo_matrix_t& m, const PathPoint& p) {
    return {m.xx * p.x + m.xy * p.y + m.x0, m.yx * p.x + m.yy * p.y + m.y0};
}

// The limits are inclusive, and a NaN coordinate fails the comparison and so counts as outside.
bool InGuard(const PathPoint& p) { return std::abs(p.x) <= kGuard && std::abs(p.y) <= kGuard; }

// A subpath flattened into a polygon.
struct Polyline {
    std::vector<PathPoint> points;
    bool closed = false;
};

void Flatten(const PathPoint& p0, const PathPoint& p1, const PathPoint& p2, const PathPoint& p3,
             std::vector<PathPoint>& out) {
    // The curve is sampled at 64 equal steps of t. p0 is left out because the caller's list
    // already ends with it; the last step has t = 1 and u = 0 and lands on p3.
    constexpr int kSteps = 64;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = double(i) / kSteps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

// Sutherland-Hodgman against one edge of the guard frame; each closed
// subpath is cut on its own, which keeps the winding inside the frame.
std::vector<PathPoint> CutPolygon(const std::vector<PathPoint>& in, int axis, double sign) {
    std::vector<PathPoint> out;
    // The sign folds both sides of an axis into one test: 1 keeps values up to kGuard, -1 keeps
    // values down to -kGuard.
    auto value = [&](const PathPoint& p) { return sign * (axis == 0 ? p.x : p.y); };
    for (size_t i = 0; i < in.size(); ++i) {
        const PathPoint& a = in[i];
        // The index wraps round, so the closing edge from the last point to the first is cut as
        // well.
        const PathPoint& b = in[(i + 1) % in.size()];
        const bool aIn = value(a) <= kGuard, bIn = value(b) <= kGuard;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The ends lie on different sides here, so the divisor is not zero. From x = 0 to x =
            // 2097152, t is 0.5 and the new point sits at x = 1048576, on the frame.
            const double t = (kGuard - value(a)) / (value(b) - value(a));
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

// The parts of a segment inside the frame (Liang-Barsky); false when none.
bool CutSegment(PathPoint& a, PathPoint& b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Each call narrows the kept range t0..t1 for one side. A negative p means the segment enters
    // across that side, a positive p that it leaves; with p zero it runs parallel and q alone
    // decides. From x = -2097152 to 0 the left side gives -1048576 / -2097152, so t0 becomes 0.5
    // and the segment starts at x = -1048576.
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, a.x + kGuard) || !edge(dx, kGuard - a.x) || !edge(-dy, a.y + kGuard) || !edge(dy, kGuard - a.y))
        return false;
    // Both ends are computed from the original a before either is overwritten.
    const PathPoint from{a.x + t0 * dx, a.y + t0 * dy}, to{a.x + t1 * dx, a.y + t1 * dy};
    a = from, b = to;
    return true;
}

// Adds device points, so the context's matrix must be the identity. The ops must begin with a
// Move, since the other kinds work on the last polyline started.
void PlaceCut(cairo_t* cr, const ShapePath& path, const cairo_matrix_t& toDevice, bool closedOnly) {
    std::vector<Polyline> lines;
    PathPoint current{}, start{};
    for (const ShapePath::Op& op : path.ops()) {
        switch (op.kind) {
        case ShapePath::Op::Move:
            current = start = Device(toDevice, op.p[0]);
            lines.push_back({{current}, false});
            break;
        case ShapePath::Op::Line:
            current = Device(toDevice, op.p[0]);
            lines.back().points.push_back(current);
            break;
        case ShapePath::Op::Curve: {
            const PathPoint p3 = Device(toDevice, op.p[2]);
            Flatten(current, Device(toDevice, op.p[0]), Device(toDevice, op.p[1]), p3, lines.back().points);
            current = p3;
            break;
        }
        case ShapePath::Op::Close:
            lines.back().closed = true;
            current = start;
            break;
        }
    }
    for (Polyline& line : lines) {
        if (line.closed) {
            std::vector<PathPoint> polygon = std::move(line.points);
            // Four passes, one for each side of the frame, each cutting what the pass before it
            // left.
            for (int axis = 0; axis < 2; ++axis)
                for (double sign : {1.0, -1.0}) polygon = CutPolygon(polygon, axis, sign);
            // A polygon wholly outside the frame comes back empty, and fewer than three points
            // enclose no area.
            if (polygon.size() < 3) continue;
            cairo_move_to(cr, polygon[0].x, polygon[0].y);
            for (size_t i = 1; i < polygon.size(); ++i) cairo_line_to(cr, polygon[i].x, polygon[i].y);
            cairo_close_path(cr);
        } else if (!closedOnly) {
            // An open line may leave the frame and come back, so it is cut segment by segment and
            // each piece that remains begins with its own move.
            for (size_t i = 0; i + 1 < line.points.size(); ++i) {
                PathPoint a = line.points[i], b = line.points[i + 1];
                if (!CutSegment(a, b)) continue;
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
        }
    }
}

}  // namespace

// Takes the lower corner first, as the extra pixel widens the box only in that order: x1 = 1048575
// still fits, 1048576 does not.
bool FitsGuard(double x0, double y0, double x1, double y1) {
    // A pixel of room for the hairlines' half-pixel shift.
    return InGuard({x0 - 1, y0 - 1}) && InGuard({x1 + 1, y1 + 1});
}

namespace {

// Puts the path's subpaths on the context, each point through `at`.
template <class At>
void Emit(cairo_t* cr, const std::vector<ShapePath::Op>& ops, bool closedOnly, At at) {
    size_t i = 0;
    while (i < ops.size()) {
        // Looks ahead to the next Move, because whether a subpath is closed shows only at its last
        // op and must be known before its first point is added.
        size_t end = i + 1;
        while (end < ops.size() && ops[end].kind != ShapePath::Op::Move) ++end;
        const bool closed = ops[end - 1].kind == ShapePath::Op::Close;
        // An open subpath is skipped for fills.
        if (closed || !closedOnly) {
            for (size_t k = i; k < end; ++k) {
                const ShapePath::Op& op = ops[k];
                if (op.kind == ShapePath::Op::Close) {
                    cairo_close_path(cr);
                    continue;
                }
                const PathPoint a = at(op.p[0]);
                if (op.kind == ShapePath::Op::Move) cairo_move_to(cr, a.x, a.y);
                else if (op.kind == ShapePath::Op::Line) cairo_line_to(cr, a.x, a.y);
                else {
                    const PathPoint b = at(op.p[1]), c = at(op.p[2]);
                    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
                }
            }
        }
        i = end;
    }
}

bool PathFitsGuard(const ShapePath& path, const cairo_matrix_t& toDevice) {
    const auto box = path.ControlBox();
    if (!box) return true;
    // The box's corners on the device bound every point there.
    for (double x : {box->left, box->right})
        for (double y : {box->bottom, box->top})
            if (!InGuard(Device(toDevice, {x, y}))) return false;
    return true;
}

const cairo_matrix_t kIdentity{1, 0, 0, 1, 0, 0};

}  // namespace

void PlacePath(cairo_t* cr, const ShapePath& path, const cairo_matrix_t& toDevice, bool closedOnly, bool fitsGuard) {
    cairo_new_path(cr);
    if (!fitsGuard && !PathFitsGuard(path, toDevice)) {
        // PlaceCut delivers device pixels. cairo transforms points as they are added, so setting
        // toDevice afterwards does not move the path.
        SetMatrix(cr, kIdentity);
        PlaceCut(cr, path, toDevice, closedOnly);
        SetMatrix(cr, toDevice);
        return;
    }
    // The points go in user space under the matrix, as cairo transforms them itself.
    SetMatrix(cr, toDevice);
    Emit(cr, path.ops(), closedOnly, [](const PathPoint& p) { return p; });
}

void PlaceDevicePath(cairo_t* cr, const ShapePath& path, const cairo_matrix_t& toDevice, bool fitsGuard) {
    cairo_new_path(cr);
    // Both branches below add device points, so the identity is set once for them and stays for
    // the caller's stroke.
    SetMatrix(cr, kIdentity);
    if (!fitsGuard && !PathFitsGuard(path, toDevice)) return PlaceCut(cr, path, toDevice, false);
    Emit(cr, path.ops(), false, [&toDevice](const PathPoint& p) { return Device(toDevice, p); });
}
