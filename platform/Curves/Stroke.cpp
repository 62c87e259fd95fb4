/*
 * Computes the area a stroke covers. StrokeRegion flattens the path, Dash cuts each polyline into
 * pieces by the lengths from DashLengths, and the pieces go together into one Clipper offset of
 * half the width, whose polygons come back as closed subpaths. Points are rounded to whole units
 * on the way in, so the region's corners have whole coordinates. Refused input gives nullopt, not
 * a partial region.
 */
#include "Curves/Stroke.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

#include "Curves/Flatten.h"

namespace Curves {

namespace {

// Coordinates the integer offset takes safely (its products stay in range).
constexpr double kMaxCoordinate = 1e15;

// One run of points to offset: a whole polyline, which may be closed, or a single dash, which is
// open.
struct Piece {
    std::vector<Math::Point> points;
    bool closed = false;
};

// More dashes than this are refused rather than offset one by one.
constexpr size_t kMaxPieces = 200000;

// The polyline cut into its dashes (open pieces); the whole when solid.
// False when there would be too many pieces.
bool Dash(const Polyline& line, const std::vector<double>& pattern, std::vector<Piece>& out) {
    if (pattern.empty() || line.points.empty()) {
        out.push_back({line.points, line.closed});
        return out.size() <= kMaxPieces;
    }
    std::vector<Math::Point> points = line.points;
    // Repeating the first point lets the pattern run along the closing side as well.
    if (line.closed) points.push_back(points.front());
    size_t index = 0;
    // What remains of the current dash or gap, carried over from segment to segment. With the
    // pattern {4, 2}, a segment of 10 gives dashes from 0 to 4 and from 6 to 10.
    double left = pattern[0];
    bool on = true;
    Piece current{{points.front()}, false};
    for (size_t i = 1; i < points.size(); ++i) {
        Math::Point at = points[i - 1];
        const Math::Point to = points[i];
        double length = Math::Length(to - at);
        // Each dash or gap that ends within this segment.
        while (left <= length) {
            // Testing the length first avoids 0 / 0 when a dash of no length falls on a repeated
            // point.
            const Math::Point cut = length > 0 ? at + (to - at) * (left / length) : at;
            if (on) {
                current.points.push_back(cut);
                out.push_back(std::move(current));
                if (out.size() > kMaxPieces) return false;
            }
            current = Piece{{cut}, false};
            on = !on;
            length -= left;
            at = cut;
            // An entry of 0 moves on without using up length. This loop needs a pattern with a
            // positive sum to get ahead, which DashLengths ensures by returning an empty one
            // otherwise.
            index = (index + 1) % pattern.size();
            left = pattern[index];
        }
        left -= length;
        // A dash that runs on past this corner keeps the corner as a point, so the stroke gets its
        // join there.
        if (on) current.points.push_back(to);
    }
    if (on && current.points.size() >= 2) out.push_back(std::move(current));
    return out.size() <= kMaxPieces;
}

// Dash lengths in document units, an odd pattern doubled; empty when the
// pattern draws solid (nothing off, or nothing at all).
std::vector<double> DashLengths(const StrokeStyle& style) {
    std::vector<double> lengths;
    double period = 0, off = 0;
    for (double dash : style.dashes) {
        lengths.push_back(std::isfinite(dash) ? std::max(0.0, dash) * style.width : 0);
        period += lengths.back();
        if (lengths.size() % 2 == 0) off += lengths.back();
    }
    if (lengths.size() % 2 == 1) {
        const size_t n = lengths.size();
        for (size_t i = 0; i < n; ++i) lengths.push_back(lengths[i]);
        // Over the doubled pattern each length is off exactly once, so the off total equals the
        // single period: {3} becomes {3, 3} with 3 off.
        off = period;
    }
    if (!(period > 0) || !(off > 0)) return {};
    return lengths;
}

ClipperLib::EndType EndOf(const Piece& piece, StrokeStyle::Cap cap) {
    if (piece.closed) return ClipperLib::etClosedLine;
    switch (cap) {
    case StrokeStyle::Cap::Round: return ClipperLib::etOpenRound;
    case StrokeStyle::Cap::Square: return ClipperLib::etOpenSquare;
    case StrokeStyle::Cap::Butt: break;
    }
    return ClipperLib::etOpenButt;
}

ClipperLib::JoinType JoinOf(StrokeStyle::Join join) {
    switch (join) {
    case StrokeStyle::Join::Round: return ClipperLib::jtRound;
    case StrokeStyle::Join::Bevel: return ClipperLib::jtSquare;
    case StrokeStyle::Join::Miter: break;
    }
    return ClipperLib::jtMiter;
}

}  // namespace

std::optional<Path> StrokeRegion(const Path& path, const StrokeStyle& style, double tolerance) {
    if (!(style.width > 0) || !std::isfinite(style.width) || !(tolerance > 0)) return std::nullopt;
    std::vector<Piece> pieces;
    const std::vector<double> pattern = DashLengths(style);
    for (const Polyline& line : Flatten(path, tolerance))
        if (!Dash(line, pattern, pieces)) return std::nullopt;

    // Clipper measures the miter limit in offsets, here half the width, which gives the same ratio
    // as the miter's length over the width. The tolerance also bounds how coarsely round joins and
    // caps are cut.
    ClipperLib::ClipperOffset offset(std::max(2.0, style.miterLimit), tolerance);
    for (const Piece& piece : pieces) {
        ClipperLib::Path polygon;
        for (const Math::Point& p : piece.points) {
            // Tested before llround, which has no defined result for a value that does not fit;
            // NaN is refused here too.
            if (!(std::abs(p.x) < kMaxCoordinate) || !(std::abs(p.y) < kMaxCoordinate)) return std::nullopt;
            polygon.emplace_back(ClipperLib::cInt(std::llround(p.x)), ClipperLib::cInt(std::llround(p.y)));
        }
        // A dash of no length still shows its round or square cap.
        if (polygon.size() == 2 && polygon[0] == polygon[1] && !piece.closed) polygon.pop_back();
        if (!polygon.empty()) offset.AddPath(polygon, JoinOf(style.join), EndOf(piece, style.cap));
    }
    ClipperLib::Paths solution;
    try {
        offset.Execute(solution, style.width / 2);
    } catch (const ClipperLib::clipperException&) {
        return std::nullopt;
    }
    Path region;
    // A closed outline gives an outer contour and a hole wound the other way, so the non-zero rule
    // leaves the middle empty.
    for (const ClipperLib::Path& polygon : solution) {
        if (polygon.size() < 3) continue;
        region.MoveTo({double(polygon[0].X), double(polygon[0].Y)});
        for (size_t i = 1; i < polygon.size(); ++i) region.LineTo({double(polygon[i].X), double(polygon[i].Y)});
        region.Close();
    }
    return region;
}

}  // namespace Curves
