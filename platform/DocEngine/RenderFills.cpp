#include "DocEngine/RenderFills.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "DocEngine/CairoPixels.h"
#include "Math/Units.h"

namespace {

// Used where a colour has no display value but something should still be seen.
constexpr std::uint32_t kStandInColour = 0xC0C0C0;
// More bands than this cannot be told apart.
constexpr int kMostSteps = 999;
// Largest side of a pattern tile in pixels.
constexpr int kLargestTile = 4096;

// Channels run from 0 to 1, as cairo takes them.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Red is in the high byte: 0xFF8000 gives 1, about 0.502 and 0. Bits above the low 24 are ignored.
Rgb ToRgb(std::uint32_t rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A fountain's colours by position, with its steps as bands.
class Ramp {
public:
    // Stops whose colour cannot be converted are left out, so the ramp may end up empty. Positions
    // are clamped to 0 to 1, which At and the cairo offsets count on.
    Ramp(const FountainFill& fountain, const ColorConverter& colours) : m_steps(std::clamp(fountain.steps, 0, kMostSteps)) {
        m_stops.reserve(fountain.stops.size());
        for (const ColorStop& stop : fountain.stops)
            if (auto rgb = colours.ToDisplayRgb(stop.color))
                m_stops.push_back({std::clamp(stop.position, 0.0, 1.0), ToRgb(*rgb)});
        // By position, equal ones in their order (a few stops: insertion).
        for (size_t i = 1; i < m_stops.size(); ++i)
            for (size_t j = i; j > 0 && m_stops[j].position < m_stops[j - 1].position; --j) std::swap(m_stops[j], m_stops[j - 1]);
    }
    // At reads the first and last stop without a test, so an empty ramp must be turned away first,
    // as FillFountain does.
    bool IsEmpty() const { return m_stops.empty(); }

    Rgb At(double t) const {
        t = std::clamp(t, 0.0, 1.0);
        // Snaps t to its band and spreads the bands so that the first shows the start colour and
        // the last the end colour. With 5 steps, 0.5 falls in band 2 and reads 2 / 4 = 0.5, while
        // 0.1 reads 0. The minimum keeps t = 1 in the last band. With 0 or 1 steps the ramp is
        // smooth.
        if (m_steps > 1) t = std::min(std::floor(t * m_steps), m_steps - 1.0) / (m_steps - 1);
        // Ahead of the first stop its colour simply continues, as the last stop's does at the
        // other end.
        if (t <= m_stops.front().position) return m_stops.front().colour;
        for (size_t i = 1; i < m_stops.size(); ++i)
            if (t <= m_stops[i].position) {
                // Two stops at one position make a jump: exactly there the earlier colour holds,
                // and just past it the later one begins. Callers sampling next to a jump therefore
                // nudge t to the side they want.
                const double span = m_stops[i].position - m_stops[i - 1].position;
                return Mix(m_stops[i - 1].colour, m_stops[i].colour, span > 0 ? (t - m_stops[i - 1].position) / span : 1);
            }
        return m_stops.back().colour;
    }

    // Positions where the colour bends or jumps, 0 and 1 included.
    std::vector<double> Breaks() const {
        // Four steps give 0, 0.25, 0.5, 0.75 and 1; a smooth ramp gives its stop positions
        // instead.
        std::vector<double> at{0, 1};
        if (m_steps > 1)
            for (int i = 1; i < m_steps; ++i) at.push_back(double(i) / m_steps);
        else
            for (const Stop& stop : m_stops) at.push_back(stop.position);
        std::sort(at.begin(), at.end());
        // unique drops only neighbouring repeats, which is why the list is sorted first.
        at.erase(std::unique(at.begin(), at.end()), at.end());
        return at;
    }

    // Stops on a cairo gradient whose offset o shows position map(o).
    void AddTo(cairo_pattern_t* gradient, bool reversed) const {
        auto add = [&](double offset, const Rgb& c) { cairo_pattern_add_color_stop_rgb(gradient, offset, c.r, c.g, c.b); };
        // Each band becomes two stops of one colour, at its start and its end. Where bands meet,
        // two stops share an offset and the colour changes sharply.
        if (m_steps > 1) {
            // Equal offsets keep the order added: bands go in offset order.
            for (int k = 0; k < m_steps; ++k) {
                const int i = reversed ? m_steps - 1 - k : k;
                // Sampled in the middle of the band, where rounding cannot tip it into the next
                // one.
                const Rgb c = At((i + 0.5) / m_steps);
                double a = double(i) / m_steps, b = double(i + 1) / m_steps;
                // Mirrors the band: of 4, the last spans 0.75 to 1 and lands on 0 to 0.25.
                if (reversed) std::swap(a, b), a = 1 - a, b = 1 - b;
                add(a, c);
                add(b, c);
            }
            return;
        }
        // The reversed case walks the stops backwards, so offsets still rise and a jump between
        // equal positions is mirrored too.
        if (!reversed)
            for (const Stop& stop : m_stops) add(stop.position, stop.colour);
        else
            for (auto stop = m_stops.rbegin(); stop != m_stops.rend(); ++stop) add(1 - stop->position, stop->colour);
    }

private:
    struct Stop {
        double position;
        Rgb colour;
    };
    std::vector<Stop> m_stops;
    int m_steps;
};

void SetSource(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Takes over the caller's reference. The context keeps its own once the pattern is its source, so
// the pattern can be released before the fill. The path is preserved for the outline.
void FillWithPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_fill_preserve(cr);
}

struct FountainFrame {
    double cx, cy;        // the centre, offset included
    double radius;        // the farthest corner from the centre
    double angle;         // radians
};

FountainFrame FrameOf(const FountainFill& f, const ShapePath::Box& box) {
    const double w = box.right - box.left, h = box.top - box.bottom;
    // The centre's offset is a percentage of the box: in a box 200 wide, centerX 25 moves it 50 to
    // the right of the middle.
    FountainFrame frame{(box.left + box.right) / 2 + f.centerX / 100 * w, (box.bottom + box.top) / 2 + f.centerY / 100 * h,
                        0, f.angle * M_PI / 180};
    // Measured to all four corners, since with a shifted centre they are no longer equally far
    // away.
    for (double x : {box.left, box.right})
        for (double y : {box.bottom, box.top}) frame.radius = std::max(frame.radius, std::sqrt((x - frame.cx) * (x - frame.cx) + (y - frame.cy) * (y - frame.cy)));
    return frame;
}

void FillLinear(cairo_t* cr, const FountainFill& f, const Ramp& ramp, const ShapePath::Box& box) {
    const FountainFrame frame = FrameOf(f, box);
    const double dx = std::cos(frame.angle), dy = std::sin(frame.angle);
    // Starts beyond any real value, so the first corner sets both ends.
    double low = 1e300, high = -1e300;
    for (double x : {box.left, box.right})
        for (double y : {box.bottom, box.top}) {
            // The corner's distance along the fountain's direction. The least and greatest of
            // these make the gradient just long enough to cross the box at any angle.
            const double along = (x - frame.cx) * dx + (y - frame.cy) * dy;
            low = std::min(low, along), high = std::max(high, along);
        }
    // The pad takes its percentage off both ends: 10 on a length of 200 removes 20 from each. The
    // limit of 49 keeps some length between them.
    const double pad = std::clamp(f.edgePad, 0, 49) / 100.0 * (high - low);
    low += pad, high -= pad;
    // A box without extent in this direction would make both end points equal, so a tiny length is
    // kept.
    if (high - low < 1e-9) high = low + 1e-9;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(frame.cx + low * dx, frame.cy + low * dy,
                                                            frame.cx + high * dx, frame.cy + high * dy);
    ramp.AddTo(gradient, false);
    // Beyond the end points, in the pads, the end colours continue.
    cairo_pattern_set_extend(gradient, CAIRO_EXTEND_PAD);
    FillWithPattern(cr, gradient);
}

void FillRadial(cairo_t* cr, const FountainFill& f, const Ramp& ramp, const ShapePath::Box& box) {
    const FountainFrame frame = FrameOf(f, box);
    const double pad = std::clamp(f.edgePad, 0, 49) / 100.0 * frame.radius;
    // The pad is cut from both the centre and the rim. The outer circle is kept a little larger
    // than the inner one, even for a box without size.
    cairo_pattern_t* gradient =
        cairo_pattern_create_radial(frame.cx, frame.cy, pad, frame.cx, frame.cy, std::max(frame.radius - pad, pad + 1e-9));
    // Cairo counts offsets from the inner circle outwards, while position 0 of the ramp belongs at
    // the rim.
    ramp.AddTo(gradient, true);
    cairo_pattern_set_extend(gradient, CAIRO_EXTEND_PAD);
    FillWithPattern(cr, gradient);
}

// Corners are numbered in the order the patch's outline visits them: 0 at the move, then one for
// each line.
void MeshCorner(cairo_pattern_t* mesh, int corner, const Rgb& c) {
    cairo_mesh_pattern_set_corner_color_rgb(mesh, corner, c.r, c.g, c.b);
}

// Wedges round the centre, each shading from its first edge's colour to its last's.
cairo_pattern_t* ConicalMesh(const FountainFill& f, const Ramp& ramp, const ShapePath::Box& box) {
    const FountainFrame frame = FrameOf(f, box);
    constexpr int kWedges = 96;
    // Straight outer edges still reach past every corner.
    const double reach = frame.radius / std::cos(M_PI / kWedges) + 1;
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    for (int i = 0; i < kWedges; ++i) {
        const double t0 = double(i) / kWedges, t1 = double(i + 1) / kWedges;
        const double a0 = frame.angle + 2 * M_PI * t0, a1 = frame.angle + 2 * M_PI * t1;
        // Bands of a stepped fountain keep their colour across the wedge.
        const Rgb c0 = ramp.At(t0 + 1e-9), c1 = ramp.At(t1 - 1e-9);
        cairo_mesh_pattern_begin_patch(mesh);
        // The patch begins and ends at the centre, so its four sides close to a triangle. Corners
        // 0 and 1 lie on the first edge and take c0; corners 2 and 3 lie on the last edge and take
        // c1.
        cairo_mesh_pattern_move_to(mesh, frame.cx, frame.cy);
        cairo_mesh_pattern_line_to(mesh, frame.cx + reach * std::cos(a0), frame.cy + reach * std::sin(a0));
        cairo_mesh_pattern_line_to(mesh, frame.cx + reach * std::cos(a1), frame.cy + reach * std::sin(a1));
        cairo_mesh_pattern_line_to(mesh, frame.cx, frame.cy);
        MeshCorner(mesh, 0, c0), MeshCorner(mesh, 1, c0), MeshCorner(mesh, 2, c1), MeshCorner(mesh, 3, c1);
        cairo_mesh_pattern_end_patch(mesh);
    }
    return mesh;
}

// Square rings from the outside in, one per stretch between the ramp's
// bends; the pad's outer and inner parts take the end colours.
void PaintSquare(cairo_t* cr, const FountainFill& f, const Ramp& ramp, const ShapePath::Box& box) {
    // Paints over the whole clip and uses up the current path, so the caller must clip to the
    // shape and keep a copy of the path.
    const FountainFrame frame = FrameOf(f, box);
    const double ux = std::cos(frame.angle), uy = std::sin(frame.angle);
    double half = 0;
    for (double x : {box.left, box.right})
        for (double y : {box.bottom, box.top}) {
            // The corner in axes turned by the fountain's angle. The greatest distance on either
            // axis is half the side of the turned square that covers the box.
            const double u = (x - frame.cx) * ux + (y - frame.cy) * uy, v = -(x - frame.cx) * uy + (y - frame.cy) * ux;
            half = std::max({half, std::abs(u), std::abs(v)});
        }
    const double pad = std::clamp(f.edgePad, 0, 49) / 100.0 * half;
    const double outer = half - pad, inner = pad;
    auto point = [&](double u, double v) { return PathPoint{frame.cx + u * ux - v * uy, frame.cy + u * uy + v * ux}; };
    // Position 0 is the outer square and 1 the inner: with a half side of 100 and a pad of 10, it
    // runs from 90 to 10 and 0.5 gives 50.
    auto sizeAt = [&](double t) { return outer - t * (outer - inner); };
    // The start colour goes over everything first, which covers the area outside the outermost
    // ring.
    SetSource(cr, ramp.At(0));
    cairo_paint(cr);
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    const double corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const std::vector<double> breaks = ramp.Breaks();
    for (size_t b = 0; b + 1 < breaks.size(); ++b) {
        const double s0 = sizeAt(breaks[b]), s1 = sizeAt(breaks[b + 1]);
        // Nudged inwards from both ends, so a ring beginning or ending at a jump takes the colours
        // of its own stretch.
        const Rgb c0 = ramp.At(breaks[b] + 1e-9), c1 = ramp.At(breaks[b + 1] - 1e-9);
        for (int side = 0; side < 4; ++side) {
            const double* p = corners[side];
            const double* q = corners[(side + 1) % 4];
            // A ring is four patches, one a side. Each runs along the outer edge from a to c and
            // back along the inner edge from d to e, so corners 0 and 1 are outer and 2 and 3
            // inner.
            const PathPoint a = point(p[0] * s0, p[1] * s0), c = point(q[0] * s0, q[1] * s0);
            const PathPoint d = point(q[0] * s1, q[1] * s1), e = point(p[0] * s1, p[1] * s1);
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, a.x, a.y);
            cairo_mesh_pattern_line_to(mesh, c.x, c.y);
            cairo_mesh_pattern_line_to(mesh, d.x, d.y);
            cairo_mesh_pattern_line_to(mesh, e.x, e.y);
            MeshCorner(mesh, 0, c0), MeshCorner(mesh, 1, c0), MeshCorner(mesh, 2, c1), MeshCorner(mesh, 3, c1);
            cairo_mesh_pattern_end_patch(mesh);
        }
    }
    cairo_set_source(cr, mesh);
    cairo_pattern_destroy(mesh);
    cairo_paint(cr);
    // The rings stop at the inner square, and its hole takes the end colour. Without a pad they
    // close to a point and no hole is left.
    if (inner > 0) {
        cairo_new_path(cr);
        const PathPoint first = point(inner, inner);
        cairo_move_to(cr, first.x, first.y);
        for (int side = 1; side < 4; ++side) {
            const PathPoint p = point(corners[side][0] * inner, corners[side][1] * inner);
            cairo_line_to(cr, p.x, p.y);
        }
        SetSource(cr, ramp.At(1));
        cairo_fill(cr);
    }
}

void FillFountain(cairo_t* cr, const FountainFill& f, const ShapePath::Box& box, const ColorConverter& colours) {
    const Ramp ramp(f, colours);
    // No stop had a usable colour: nothing is painted and the path stays as it was.
    if (ramp.IsEmpty()) return;
    switch (f.type) {
    case FountainFill::Radial:
        return FillRadial(cr, f, ramp, box);
    case FountainFill::Conical:
        return FillWithPattern(cr, ConicalMesh(f, ramp, box));
    case FountainFill::Square: {
        // The rings paint within the shape; the shape's path stays for the outline.
        cairo_path_t* shape = cairo_copy_path(cr);
        cairo_save(cr);
        // Clipping consumes the path, which is why it was copied beforehand.
        cairo_clip(cr);
        PaintSquare(cr, f, ramp, box);
        cairo_restore(cr);
        // cairo_restore lifts the clip but does not bring back a path, so whatever remains is
        // dropped and the copy is put in its place.
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        cairo_path_destroy(shape);
        return;
    }
    default:
        return FillLinear(cr, f, ramp, box);
    }
}

// A tile of pixels (0xRRGGBBAA, or for two colours 0 background and
// anything else foreground) as a premultiplied cairo image; null when the
// pixels do not match the size.
cairo_surface_t* TileSurface(const PatternFill& p, bool twoColour, const ColorConverter& colours) {
    const auto& pixels = p.pixels.get();
    // The sizes are checked before the allocation and the pixel count must match exactly, so the
    // loops below stay inside both buffers.
    if (p.pixelWidth <= 0 || p.pixelHeight <= 0 || p.pixelWidth > kLargestTile || p.pixelHeight > kLargestTile ||
        pixels.size() != size_t(p.pixelWidth) * p.pixelHeight)
        return nullptr;
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.pixelWidth, p.pixelHeight);
    // Cairo reports failure through the surface's status rather than a null pointer, and even a
    // failed surface is released.
    if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(tile);
        return nullptr;
    }
    // A foreground without a display value becomes opaque black; a background without one leaves
    // its pixels fully transparent.
    const std::uint32_t fore = colours.ToDisplayRgb(p.foreground).value_or(0) | 0xFF000000u;
    const auto back = colours.ToDisplayRgb(p.background);
    const std::uint32_t backPixel = back ? *back | 0xFF000000u : 0;
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards, or
    // it may go on using stale contents.
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < p.pixelHeight; ++y) {
        // Rows are found by the stride in bytes, which cairo chooses and which may exceed the
        // width times four.
        auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < p.pixelWidth; ++x) {
            const std::uint32_t v = pixels[size_t(y) * p.pixelWidth + x];
            if (twoColour) {
                row[x] = v ? fore : backPixel;
                continue;
            }
            row[x] = ToCairoPixel(v);
        }
    }
    cairo_surface_mark_dirty(tile);
    return tile;
}

// Tiles from the box's corner, shifted by the offset; row 0 of a tile is its top.
bool FillTiles(cairo_t* cr, const PatternFill& p, bool twoColour, const ShapePath::Box& box, const ColorConverter& colours) {
    cairo_surface_t* tile = TileSurface(p, twoColour, colours);
    if (!tile) return false;
    // A tile without a size of its own takes that of its pixels as screen pixels.
    const double tw = p.tileWidth > 0 ? p.tileWidth : DocUnits::FromScreenPixels(p.pixelWidth);
    const double th = p.tileHeight > 0 ? p.tileHeight : DocUnits::FromScreenPixels(p.pixelHeight);
    cairo_matrix_t toUser;
    // Maps tile pixels to drawing units. The negative scale flips the rows: with the box's bottom
    // at 0 and a height of 50, pixel row 0 lies at 50 and the tile ends at 0. Offsets are
    // percentages of a tile, so 50 shifts by half of one.
    cairo_matrix_init_translate(&toUser, box.left + p.offsetX / 100 * tw, box.bottom + th + p.offsetY / 100 * th);
    cairo_matrix_scale(&toUser, tw / p.pixelWidth, -th / p.pixelHeight);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference to the surface.
    cairo_surface_destroy(tile);
    // A cairo pattern matrix leads from the drawing to the pattern, so the mapping has to be
    // turned round; one with no inverse fails the fill.
    if (cairo_matrix_invert(&toUser) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern);
        return false;
    }
    cairo_pattern_set_matrix(pattern, &toUser);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    // Nearest keeps the two colours of a simple pattern unmixed when scaled, while bitmaps are
    // smoothed.
    cairo_pattern_set_filter(pattern, twoColour ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    FillWithPattern(cr, pattern);
    return true;
}

bool FillHatch(cairo_t* cr, const HatchFill& hatch, const ShapePath::Box& box, const ColorConverter& colours) {
    const auto colour = colours.ToDisplayRgb(hatch.color);
    // Written as "not greater than 0" so that NaN is refused too.
    if (!(hatch.spacing > 0) || !(hatch.lineWidth > 0) || !colour) return false;
    const double cx = (box.left + box.right) / 2, cy = (box.bottom + box.top) / 2;
    // Half the diagonal reaches every corner at any angle; the line width is added so that a line
    // centred just outside still shows its edge.
    const double reach = std::hypot(box.right - box.left, box.top - box.bottom) / 2 + hatch.lineWidth;
    if (reach / hatch.spacing > 1e5) return false;  // too fine to draw line by line
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Without a usable background the gaps between the lines stay unpainted.
    if (auto back = colours.ToDisplayRgb(hatch.background)) {
        SetSourceRgb(cr, *back);
        cairo_paint(cr);
    }
    const double a = hatch.angle * M_PI / 180, dx = std::cos(a), dy = std::sin(a);
    // Starts at a whole multiple of the spacing, so one line passes through the centre: a reach of
    // 25 and a spacing of 10 give lines at -20, -10, 0, 10 and 20.
    for (double offset = -std::floor(reach / hatch.spacing) * hatch.spacing; offset <= reach; offset += hatch.spacing) {
        // Moves from the centre at right angles to the lines; the line then extends by the reach
        // to both sides.
        const double px = cx - dy * offset, py = cy + dx * offset;
        cairo_move_to(cr, px - dx * reach, py - dy * reach);
        cairo_line_to(cr, px + dx * reach, py + dy * reach);
    }
    SetSourceRgb(cr, *colour);
    cairo_set_line_width(cr, hatch.lineWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The stroke has used up the lines, so the path is empty and ends up holding the shape alone.
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    return true;
}

}  // namespace

void SetSourceRgb(cairo_t* cr, std::uint32_t rgb, double alpha) {
    const Rgb c = ToRgb(rgb);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void FillCurrentPath(cairo_t* cr, const Fill& fill, const ShapePath::Box& box, const ColorConverter& colours) {
    auto plain = [&](const CLR_COLORSPEC& colour) {
        if (auto rgb = colours.ToDisplayRgb(colour)) {
            SetSourceRgb(cr, *rgb);
            cairo_fill_preserve(cr);
        }
    };
    auto standIn = [&](const CLR_COLORSPEC& colour) {
        SetSourceRgb(cr, colours.ToDisplayRgb(colour).value_or(kStandInColour));
        cairo_fill_preserve(cr);
    };
    switch (fill.kind) {
    case FILL_UNIFORM:
        return plain(fill.color);
    case FILL_FOUNTAIN:
        return FillFountain(cr, fill.details->fountain, box, colours);
    case FILL_TWO_COLOR_PATTERN:
    case FILL_TWO_COLOR_PATTERN_ALT:
        if (!FillTiles(cr, fill.details->pattern, true, box, colours)) standIn(fill.details->pattern.foreground);
        return;
    case FILL_BITMAP_PATTERN:
        if (!FillTiles(cr, fill.details->pattern, false, box, colours)) standIn(CLR_COLORSPEC());
        return;
    case FILL_HATCH:
        if (!FillHatch(cr, fill.details->hatch, box, colours)) standIn(fill.details->hatch.color);
        return;
    case FILL_VECTOR_PATTERN:
        // Vector patterns are not drawn; their foreground colour stands for them.
        return standIn(fill.details->pattern.foreground);
    case FILL_TEXTURE:
    case FILL_POSTSCRIPT:
        return standIn(CLR_COLORSPEC());
    // Any other kind leaves the shape unpainted.
    default:
        return;
    }
}

// Paints the mesh wherever the current clip allows and does not use the path, so a caller that
// wants it kept within a shape clips first.
bool PaintMesh(cairo_t* cr, const MeshFill& mesh, const ColorConverter& colours) {
    // The points are the grid's crossings, one more than the cells each way: 2 rows and 3 columns
    // need 3 * 4 = 12.
    if (mesh.rows <= 0 || mesh.columns <= 0 || mesh.rows > 1000 || mesh.columns > 1000 ||
        mesh.points.size() != size_t(mesh.rows + 1) * size_t(mesh.columns + 1))
        return false;
    cairo_pattern_t* pattern = cairo_pattern_create_mesh();
    auto at = [&](int r, int c) -> const MeshPatch& { return mesh.points[size_t(r) * (mesh.columns + 1) + c]; };
    for (int r = 0; r < mesh.rows; ++r)
        for (int c = 0; c < mesh.columns; ++c) {
            // Taken round the cell rather than row by row, since the outline must not cross
            // itself. Neighbouring cells share points, so their colours meet along the common
            // edge.
            const MeshPatch* corner[4] = {&at(r, c), &at(r, c + 1), &at(r + 1, c + 1), &at(r + 1, c)};
            cairo_mesh_pattern_begin_patch(pattern);
            cairo_mesh_pattern_move_to(pattern, corner[0]->x, corner[0]->y);
            for (int i = 1; i < 4; ++i) cairo_mesh_pattern_line_to(pattern, corner[i]->x, corner[i]->y);
            // A corner without a display colour turns grey, and the rest of the mesh still shades
            // towards it.
            for (int i = 0; i < 4; ++i) MeshCorner(pattern, i, ToRgb(colours.ToDisplayRgb(corner[i]->color).value_or(kStandInColour)));
            cairo_mesh_pattern_end_patch(pattern);
        }
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_paint(cr);
    return true;
}
