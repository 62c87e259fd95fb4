// The renderer's paths: an object's shape as moves, lines, Bézier segments
// and closes in doubles (object or document coordinates), and their placing
// on a cairo context in device space.
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "Curves/Path.h"
#include "DocEngine/DrawTypes.h"

struct PathPoint {
    double x = 0, y = 0;
};

class ShapePath {
public:
    struct Op {
        enum Kind : std::uint8_t { Move, Line, Curve, Close } kind;
        PathPoint p[3];  // Line and Move: p[0]; Curve: two controls, then the end
    };

    void MoveTo(double x, double y) { m_ops.push_back({Op::Move, {{x, y}}}); }
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void Close();

    bool IsEmpty() const noexcept { return m_ops.empty(); }
    const std::vector<Op>& ops() const noexcept { return m_ops; }
    std::vector<Op>& ops() noexcept { return m_ops; }
    bool HasClosedSubpath() const;
    bool HasOpenSubpath() const;
    // The path under the matrix.
    ShapePath Transformed(const MATRIX& m) const;
    void Transform(const MATRIX& m);
    // The box of every point, controls included; null when empty.
    struct Box {
        double left, bottom, right, top;
    };
    std::optional<Box> ControlBox() const;

private:
    std::vector<Op> m_ops;
};

// The object's outline in its own coordinates: rectangles with their
// corners, ellipses, pies and arcs, polygons and stars, curves. `world`
// is the object's matrix onto the page, for corner radii that do not scale
// with the rectangle. Empty for objects without a shape of their own. The
// path given is replaced (its storage reused).
void ObjectShape(const NodeData& data, const MATRIX& world, ShapePath& path);
// A curve's nodes as a path (curves, arrowheads).
void AppendCurvePath(ShapePath& path, const CurvePath& curve);
// A path of the geometry layer as the renderer's.
void AppendPath(ShapePath& out, const Curves::Path& path);

// Puts the path on the context as a new path, its points under `toDevice`
// (user space to device pixels), closed subpaths only when `closedOnly`;
// the context's matrix is `toDevice` afterwards. Far-off parts are cut at a
// guard frame so that device coordinates stay in cairo's range.
// `fitsGuard`: the caller knows every device point lies well within range.
void PlacePath(cairo_t* cr, const ShapePath& path, const cairo_matrix_t& toDevice, bool closedOnly = false,
               bool fitsGuard = false);
// The same, its points put on the device here: the context's matrix is the
// identity afterwards (for strokes measured in device pixels).
void PlaceDevicePath(cairo_t* cr, const ShapePath& path, const cairo_matrix_t& toDevice, bool fitsGuard = false);
// True when a device box lies within the range PlacePath draws without cutting.
bool FitsGuard(double x0, double y0, double x1, double y1);

// cairo's matrix for a MATRIX.
cairo_matrix_t ToCairo(const MATRIX& m);
// True for a matrix of finite numbers that does not collapse the plane
// (cairo refuses any other, and then draws nothing more).
bool IsInvertible(const cairo_matrix_t& m);
// Sets the context's matrix when it differs (a change drops cairo's font
// at that scale, so repeats are avoided).
void SetMatrix(cairo_t* cr, const cairo_matrix_t& m);
