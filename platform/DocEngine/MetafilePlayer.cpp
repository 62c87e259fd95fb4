#include "DocEngine/MetafilePlayer.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "DocEngine/RenderPath.h"
#include "Utilities/ByteReader.h"

namespace {

// A play that has read this many records, 1,048,576, without reaching the end counts as damaged.
constexpr std::uint32_t kMaxRecords = 1u << 20;
constexpr std::uint32_t kMaxPoints = 1u << 20;  // in one record
// Both limits are needed: 16384 by 16384 would be 2^28 pixels, four times what the next constant
// admits, and 2^26 pixels already take 256 MiB at four bytes each.
constexpr int kMaxBitmapSide = 1 << 14;
constexpr std::uint64_t kMaxBitmapPixels = std::uint64_t(1) << 26;
// A cosmetic pen (one device pixel) becomes a thin outline of this width.
constexpr double kHairline = 762;

// An affine transform for row vectors: x' = x * m11 + y * m21 + dx and y' = x * m12 + y * m22 +
// dy. A default one is the identity.
struct Xform {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    // Order matters: a scale by 2 then a shift by 5 gives dx = 0 * 1 + 0 * 0 + 5 = 5 and takes x =
    // 3 to 11; the shift first gives dx = 5 * 2 = 10 and takes it to 16.
    Xform Then(const Xform& b) const {  // this, then b
        return {m11 * b.m11 + m12 * b.m21, m11 * b.m12 + m12 * b.m22, m21 * b.m11 + m22 * b.m21,
                m21 * b.m12 + m22 * b.m22, dx * b.m11 + dy * b.m21 + b.dx, dx * b.m12 + dy * b.m22 + b.dy};
    }
};

// Until a file selects something, the defaults here and in Brush outline shapes with a black pen
// one device pixel wide and fill them with white.
struct Pen {
    bool none = false;
    double width = 0;  // logical units; 0: one device pixel
    std::uint32_t rgb = 0;
};
struct Brush {
    bool none = false;
    std::uint32_t rgb = 0xFFFFFF;
};

// The state that a save record copies whole and a restore record puts back. Pen and brush are held
// by value, so deleting an object from its table leaves a selected or saved one intact.
struct DcState {
    std::uint32_t mapMode = U_MM_TEXT;
    double winOrgX = 0, winOrgY = 0, winExtX = 1, winExtY = 1;
    double vpOrgX = 0, vpOrgY = 0, vpExtX = 1, vpExtY = 1;
    Xform world;
    Pen pen;
    Brush brush;
    bool winding = false;
};

// Document coordinates stay finite and within reach of every page, whatever
// scale a damaged file sets up.
double Sane(double v) {
    constexpr double kFar = 1e12;
    // v == v fails only for NaN, which std::clamp would not catch; it becomes 0. Infinities end at
    // plus or minus 1e12.
    return v == v ? std::clamp(v, -kFar, kFar) : 0.0;
}

std::uint32_t RgbOf(std::uint32_t colorref) {
    // A COLORREF holds red in its lowest byte, the document colour in the highest of three:
    // 0x0000FF, pure red, becomes 0xFF0000.
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

// What every player shares: the objects it makes from shapes and bitmaps,
// in document coordinates of the player's mapping, with its pen and brush.
class MetafileObjects {
public:
    MetafileObjects(CDrawModel& model, const WNodeHandle& parent) : m_model(model), m_parent(parent) {}
    virtual ~MetafileObjects() = default;

protected:
    virtual PathPoint ToDocument(PathPoint p) const = 0;
    virtual const Pen& CurrentPen() const = 0;
    virtual const Brush& CurrentBrush() const = 0;
    virtual bool Winding() const = 0;
    double ToDocumentLength(double logical) const {
        // The difference of two mapped points cancels any offset, and hypot keeps the length under
        // rotation. The measure is taken along logical x: if 1 unit maps to 254, a width of 10
        // gives 2540.
        const PathPoint a = ToDocument({0, 0}), b = ToDocument({logical, 0});
        return std::hypot(b.x - a.x, b.y - a.y);
    }

    void Emit(std::vector<CurveNode> nodes, bool fill, bool stroke) {
        if (nodes.empty()) return;
        // Pen and brush are read now, when the shape is painted. With a null brush and a null pen
        // no node is made, since it would show nothing.
        const bool filled = fill && !CurrentBrush().none;
        const bool stroked = stroke && !CurrentPen().none;
        if (!filled && !stroked) return;
        NodeData data;
        data.treeType = TREE_OBJECT;
        data.objectType = OBJ_CURVE;
        data.geometry.nonZeroWinding = Winding();
        data.geometry.path = CurvePath(std::move(nodes));
        if (filled) data.fill = Fill::Uniform(CurrentBrush().rgb);
        if (stroked) {
            // A width of 0, or one that shrinks to 0 through the mapping, falls back to the
            // hairline, so a visible pen does not end up with an outline of no width.
            const double width = CurrentPen().width > 0 ? ToDocumentLength(CurrentPen().width) : 0;
            data.outline = Outline::Solid(width > 0 ? width : kHairline, CurrentPen().rgb);
        }
        m_model.CreateNode(m_parent, data);
    }
    void AddPoly(std::vector<CurveNode>& nodes, const std::vector<PathPoint>& points, bool close, bool bezier) {
        if (points.empty()) return;
        // The first point is the move, so in a Bézier run the indexes divisible by 3 are curve
        // ends and the others controls: 7 points give a move and two segments, with ends at 3 and
        // 6.
        const PathPoint first = ToDocument(points[0]);
        nodes.push_back(CurveNode::MoveTo(first.x, first.y));
        for (std::size_t i = 1; i < points.size(); ++i) {
            const PathPoint p = ToDocument(points[i]);
            const bool control = bezier && (i % 3) != 0;
            nodes.push_back(control ? CurveNode::ControlAt(p.x, p.y)
                                    : bezier ? CurveNode::CurveTo(p.x, p.y) : CurveNode::LineTo(p.x, p.y));
        }
        // With 6 points, indexes 4 and 5 are controls without an end and are dropped. The move
        // stays in any case, so nodes.back() below is valid.
        if (bezier) TrimToWholeCurves(nodes);
        if (close) nodes.back().closes = true;
    }
    // A Bézier run cut short ends at its last whole segment.
    static void TrimToWholeCurves(std::vector<CurveNode>& nodes) {
        while (!nodes.empty() && nodes.back().kind == CurveNode::Control) nodes.pop_back();
    }
    // A rectangle or the ellipse it holds, filled and stroked.
    void Box(double l, double t, double r, double b, bool ellipse) {
        if (ellipse) {
            Ellipse(l, t, r, b);
            return;
        }
        std::vector<CurveNode> nodes;
        AddPoly(nodes, {{l, t}, {r, t}, {r, b}, {l, b}}, true, false);
        Emit(std::move(nodes), true, true);
    }
    void Ellipse(double l, double t, double r, double b) {
        // The usual factor for drawing a quarter circle as one cubic. Thirteen points make a move
        // and four segments. For the box 0, 0 to 200, 100 the radii are 100 and 50, and the first
        // control is at y = 50 + 0.5523 * 50 = 77.6.
        const double k = 0.5522847498;
        const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
        const std::vector<PathPoint> points = {
            {r, cy},          {r, cy + k * ry}, {cx + k * rx, b}, {cx, b},          {cx - k * rx, b},
            {l, cy + k * ry}, {l, cy},          {l, cy - k * ry}, {cx - k * rx, t}, {cx, t},
            {cx + k * rx, t}, {r, cy - k * ry}, {r, cy}};
        std::vector<CurveNode> nodes;
        AddPoly(nodes, points, true, true);
        Emit(std::move(nodes), true, true);
    }

    // A device-independent bitmap (header at `bmiAt`, rows at `bitsAt`) over
    // the corners; false for a damaged one. Only uncompressed true-colour
    // rows are taken: other bitmaps are skipped.
    bool AddBitmap(const ByteReader& in, std::uint64_t bmiAt, std::uint64_t bmiSize, std::uint64_t bitsAt,
                   std::uint64_t bitsSize, std::uint32_t usage, PathPoint a, PathPoint b) {
        std::uint32_t rawWidth = 0, rawHeightBits = 0, planesBits = 0, compression = 0;
        // Fields of the 40-byte bitmap header: width at 4, height at 8, planes and bit count
        // sharing the four bytes at 12, compression at 16. Answering false makes the whole play
        // fail, while true also covers bitmaps that are skipped.
        if (bmiSize < 40 || !in.U32(bmiAt + 4, rawWidth) || !in.U32(bmiAt + 8, rawHeightBits) ||
            !in.U32(bmiAt + 12, planesBits) || !in.U32(bmiAt + 16, compression) || !in.Has(bitsAt, bitsSize))
            return false;
        // The height is signed. Held as a double, even the smallest 32-bit value has a magnitude,
        // which an int could not represent.
        const double width = double(std::int32_t(rawWidth)), rawHeight = double(std::int32_t(rawHeightBits));
        const unsigned bits = planesBits >> 16;
        const double height = std::fabs(rawHeight);
        if (compression != U_BI_RGB || (bits != 24 && bits != 32) || usage != U_DIB_RGB_COLORS) return true;
        // The sides are tested before the product, so the conversion to 64 bits gets small
        // positive numbers.
        if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
            std::uint64_t(width) * std::uint64_t(height) > kMaxBitmapPixels)
            return true;
        const int w = int(width), h = int(height);
        // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
        // so 16 bytes with the last one unused.
        const std::uint64_t row = (std::uint64_t(w) * bits + 31) / 32 * 4;
        // Together with the Has test above, this keeps each pixel view below inside the data, so p
        // may be indexed without a further check.
        if (row * std::uint64_t(h) > bitsSize) return false;
        std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
        bool anyAlpha = false;
        for (int y = 0; y < h; ++y) {
            const int source = rawHeight < 0 ? y : h - 1 - y;  // rows bottom first unless the height is negative
            const std::uint64_t base = bitsAt + std::uint64_t(source) * row;
            for (int x = 0; x < w; ++x) {
                const std::string_view p = in.View(base + std::uint64_t(x) * (bits / 8), bits / 8);
                const auto bl = std::uint8_t(p[0]), g = std::uint8_t(p[1]), r = std::uint8_t(p[2]);
                const std::uint8_t al = bits == 32 ? std::uint8_t(p[3]) : 0xFF;
                anyAlpha = anyAlpha || (bits == 32 && al != 0);
                // Source bytes come as blue, green, red, alpha; the stored pixel is 0xRRGGBBAA.
                pixels[std::size_t(y) * w + x] = std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(bl) << 8 | al;
            }
        }
        // A 32-bit bitmap whose alpha is all zero is opaque: most writers leave it unset.
        if (bits == 32 && !anyAlpha)
            for (std::uint32_t& p : pixels) p |= 0xFF;
        NodeData data;
        data.treeType = TREE_OBJECT;
        data.objectType = OBJ_BITMAP_IMAGE;
        data.geometry.x = std::min(a.x, b.x);
        data.geometry.y = std::min(a.y, b.y);
        data.geometry.w = std::fabs(b.x - a.x);
        data.geometry.h = std::fabs(b.y - a.y);
        BitmapContent& content = data.geometry.bitmap.edit();
        content.pixelWidth = w;
        content.pixelHeight = h;
        content.pixels = std::move(pixels);
        // A destination without width or height is no damage: nothing is added and the play goes
        // on.
        if (data.geometry.w > 0 && data.geometry.h > 0) m_model.CreateNode(m_parent, data);
        return true;
    }

    CDrawModel& m_model;
    WNodeHandle m_parent;
};

class EmfPlayer : public MetafileObjects {
public:
    EmfPlayer(CDrawModel& model, const WNodeHandle& parent, const ByteReader& in, const MetafileRect& placement)
        : MetafileObjects(model, parent), m_in(in), m_placement(placement) {}

    bool Play(std::string& error) {
        if (!ReadHeader(error)) return false;
        std::uint64_t at = 0;
        for (std::uint32_t count = 0; at < m_in.Size(); ++count) {
            std::uint32_t type = 0, size = 0;
            // A record counts its own 8-byte head in size, so the minimum of 8 also guarantees
            // that the loop moves forward.
            if (count >= kMaxRecords || !m_in.U32(at, type) || !m_in.U32(at + 4, size) || size < 8 || size % 4 ||
                !m_in.Has(at, size)) {
                error = "The metafile's records are damaged.";
                return false;
            }
            // The field readers below take offsets from the record's start and check them against
            // m_size, so both must be set before Record runs.
            m_at = at;
            m_size = size;
            const std::string_view record = m_in.View(at, size);
            // libuemf checks the inner sizes of the records read here; the
            // others are skipped unread.
            if (Interprets(type) && !U_emf_record_safe(record.data())) {
                error = "The metafile holds a damaged record.";
                return false;
            }
            if (type == U_EMR_EOF) return true;
            if (!Record(type)) {
                error = "The metafile holds a damaged record.";
                return false;
            }
            at += size;
        }
        return true;  // a file without its end record: what it drew stays
    }

private:
    // Lists the types whose fields Record reads. A type handled there but absent here would be
    // read without libuemf's check; records without fields, such as begin-path and save, need
    // none.
    static bool Interprets(std::uint32_t type) {
        switch (type) {
        case U_EMR_POLYGON: case U_EMR_POLYLINE: case U_EMR_POLYBEZIER: case U_EMR_POLYGON16:
        case U_EMR_POLYLINE16: case U_EMR_POLYBEZIER16: case U_EMR_POLYPOLYGON: case U_EMR_POLYPOLYLINE:
        case U_EMR_POLYPOLYGON16: case U_EMR_POLYPOLYLINE16: case U_EMR_POLYBEZIERTO: case U_EMR_POLYLINETO:
        case U_EMR_POLYBEZIERTO16: case U_EMR_POLYLINETO16: case U_EMR_MOVETOEX: case U_EMR_LINETO:
        case U_EMR_RECTANGLE: case U_EMR_ELLIPSE: case U_EMR_SETMAPMODE: case U_EMR_SETPOLYFILLMODE:
        case U_EMR_SETWINDOWORGEX: case U_EMR_SETWINDOWEXTEX: case U_EMR_SETVIEWPORTORGEX:
        case U_EMR_SETVIEWPORTEXTEX: case U_EMR_SETWORLDTRANSFORM: case U_EMR_MODIFYWORLDTRANSFORM:
        case U_EMR_RESTOREDC: case U_EMR_CREATEPEN: case U_EMR_EXTCREATEPEN: case U_EMR_CREATEBRUSHINDIRECT:
        case U_EMR_SELECTOBJECT: case U_EMR_DELETEOBJECT: case U_EMR_STRETCHDIBITS: return true;
        default: return false;
        }
    }

    // ---- reading a record's fields ----
    bool U32(std::uint64_t offset, std::uint32_t& v) const { return offset + 4 <= m_size && m_in.U32(m_at + offset, v); }
    bool I32(std::uint64_t offset, double& v) const {
        std::uint32_t raw = 0;
        if (!U32(offset, raw)) return false;
        v = double(std::int32_t(raw));
        return true;
    }
    bool F32(std::uint64_t offset, double& v) const {
        std::uint32_t raw = 0;
        if (!U32(offset, raw)) return false;
        // The bits are copied, not converted. NaN and infinity become 0 so they cannot spread
        // through the world transform.
        float f;
        std::memcpy(&f, &raw, 4);
        v = std::isfinite(f) ? double(f) : 0.0;
        return true;
    }
    bool Pair(std::uint64_t offset, double& x, double& y) const { return I32(offset, x) && I32(offset + 4, y); }
    // A point of 32 bits (8 bytes) or 16 bits (4 bytes).
    bool PointAt(std::uint64_t offset, bool small, PathPoint& p) const {
        if (!small) return Pair(offset, p.x, p.y);
        if (offset + 4 > m_size) return false;
        p.x = m_in.I16Or0(m_at + offset);
        p.y = m_in.I16Or0(m_at + offset + 2);
        return true;
    }
    bool Points(std::uint64_t offset, std::uint32_t count, bool small, std::vector<PathPoint>& out) const {
        const std::uint64_t step = small ? 4 : 8;
        // The 64-bit product cannot wrap, and the length is tested before resize, so a damaged
        // count cannot ask for memory the record does not back.
        if (count > kMaxPoints || offset + std::uint64_t(count) * step > m_size) return false;
        out.resize(count);
        for (std::uint32_t i = 0; i < count; ++i)
            if (!PointAt(offset + i * step, small, out[i])) return false;
        return true;
    }

    bool ReadHeader(std::string& error) {
        std::uint32_t type = 0, size = 0, signature = 0;
        // 88 bytes cover the fields read here, up to the millimetre size at 80, which is why the
        // Pair results below need no test.
        if (!m_in.U32(0, type) || type != U_EMR_HEADER || !m_in.U32(4, size) || size < 88 || !m_in.Has(0, size) ||
            !m_in.U32(40, signature) || signature != U_ENHMETA_SIGNATURE) {
            error = "The data are not an enhanced metafile.";
            return false;
        }
        m_at = 0, m_size = size;
        double devX = 0, devY = 0, mmX = 0, mmY = 0;
        Pair(8 + 16, m_frame.left, m_frame.top);
        Pair(8 + 24, m_frame.right, m_frame.bottom);
        Pair(72, devX, devY);
        Pair(80, mmX, mmY);
        // Hundredths of a millimetre per device pixel.
        m_hmmPerPixelX = devX > 0 && mmX > 0 ? mmX * 100 / devX : 100.0 / 3.78;
        m_hmmPerPixelY = devY > 0 && mmY > 0 ? mmY * 100 / devY : 100.0 / 3.78;
        const double fw = m_frame.right - m_frame.left, fh = m_frame.bottom - m_frame.top;
        // Document units per hundredth of a millimetre. A frame without width or height falls back
        // to 100, so no division by zero occurs.
        m_scaleX = fw != 0 ? double(m_placement.right - m_placement.left) / fw : 100.0;
        m_scaleY = fh != 0 ? double(m_placement.bottom - m_placement.top) / fh : 100.0;
        return true;
    }

    // ---- coordinates: logical, page (world transform), device, frame, document ----
    const Pen& CurrentPen() const override { return m_dc.pen; }
    const Brush& CurrentBrush() const override { return m_dc.brush; }
    bool Winding() const override { return m_dc.winding; }
    // Applies the world transform, then the map mode to reach hundredths of a millimetre, then the
    // frame-to-placement scale. The final y is negated because frame and placement count downwards
    // and the document upwards.
    PathPoint ToDocument(PathPoint p) const override {
        const Xform& w = m_dc.world;
        const double px = p.x * w.m11 + p.y * w.m21 + w.dx, py = p.x * w.m12 + p.y * w.m22 + w.dy;
        double hx = 0, hy = 0;  // hundredths of a millimetre, y down
        const double mm = MetricUnit();
        if (mm > 0) {
            hx = (px - m_dc.winOrgX) * mm + m_dc.vpOrgX * m_hmmPerPixelX;
            // The fixed metric modes count y upwards, hence the minus before the window part; the
            // viewport origin is in pixels and keeps its sign.
            hy = -(py - m_dc.winOrgY) * mm + m_dc.vpOrgY * m_hmmPerPixelY;
        } else {
            double dx = px, dy = py;
            if (m_dc.mapMode == U_MM_ANISOTROPIC || m_dc.mapMode == U_MM_ISOTROPIC) {
                // With a window extent of 1000 and a viewport extent of 500, a point 200 from the
                // window origin lands 100 pixels from the viewport origin. A zero window extent
                // counts as scale 1.
                dx = (px - m_dc.winOrgX) * (m_dc.winExtX != 0 ? m_dc.vpExtX / m_dc.winExtX : 1) + m_dc.vpOrgX;
                dy = (py - m_dc.winOrgY) * (m_dc.winExtY != 0 ? m_dc.vpExtY / m_dc.winExtY : 1) + m_dc.vpOrgY;
            }
            hx = dx * m_hmmPerPixelX;
            hy = dy * m_hmmPerPixelY;
        }
        const double x = double(m_placement.left) + (hx - m_frame.left) * m_scaleX;
        const double y = double(m_placement.top) + (hy - m_frame.top) * m_scaleY;
        return {Sane(x), Sane(-y)};
    }
    // Hundredths of a millimetre per logical unit of the fixed metric modes; 0 otherwise.
    double MetricUnit() const {
        switch (m_dc.mapMode) {
        case U_MM_LOMETRIC: return 10;
        case U_MM_HIMETRIC: return 1;
        case U_MM_LOENGLISH: return 25.4;
        case U_MM_HIENGLISH: return 2.54;
        // A twip is 1/1440 inch, and an inch is 2540 hundredths of a millimetre.
        case U_MM_TWIPS: return 2540.0 / 1440;
        default: return 0;
        }
    }

    // ---- objects ----
    // Continues the path from the current position.
    void PathTo(const std::vector<PathPoint>& points, bool bezier) {
        // An empty path starts at the current position, mapped with the transform in force now.
        if (m_path.empty()) {
            const PathPoint p = ToDocument(m_position);
            m_path.push_back(CurveNode::MoveTo(p.x, p.y));
        }
        // Only whole triples count for curves: 7 points use 6. The starting point is not in the
        // list, so the ends are at indexes 2 and 5, unlike AddPoly, where they are at 3 and 6.
        const std::size_t usable = bezier ? points.size() / 3 * 3 : points.size();
        for (std::size_t i = 0; i < usable; ++i) {
            const PathPoint p = ToDocument(points[i]);
            const bool control = bezier && (i % 3) != 2;
            m_path.push_back(control ? CurveNode::ControlAt(p.x, p.y)
                                     : bezier ? CurveNode::CurveTo(p.x, p.y) : CurveNode::LineTo(p.x, p.y));
        }
        if (usable) m_position = points[usable - 1];
    }
    // The objects table: pens and brushes by slot.
    void SelectObject(std::uint32_t index) {
        // The high bit marks stock objects, which exist without a create record. Stock numbers not
        // listed change nothing.
        if (index & 0x80000000u) {
            switch (index) {
            case U_WHITE_BRUSH: m_dc.brush = {false, 0xFFFFFF}; break;
            case U_LTGRAY_BRUSH: m_dc.brush = {false, 0xC0C0C0}; break;
            case U_GRAY_BRUSH: m_dc.brush = {false, 0x808080}; break;
            case U_DKGRAY_BRUSH: m_dc.brush = {false, 0x404040}; break;
            case U_BLACK_BRUSH: m_dc.brush = {false, 0}; break;
            case U_NULL_BRUSH: m_dc.brush = {true, 0}; break;
            case U_WHITE_PEN: m_dc.pen = {false, 0, 0xFFFFFF}; break;
            case U_BLACK_PEN: m_dc.pen = {false, 0, 0}; break;
            case U_NULL_PEN: m_dc.pen = {true, 0, 0}; break;
            default: break;
            }
            return;
        }
        if (auto pen = m_pens.find(index); pen != m_pens.end()) m_dc.pen = pen->second;
        if (auto brush = m_brushes.find(index); brush != m_brushes.end()) m_dc.brush = brush->second;
    }

    bool Bitmap() {
        std::uint32_t offBmi = 0, cbBmi = 0, offBits = 0, cbBits = 0, usage = 0;
        double xDest = 0, yDest = 0, cxDest = 0, cyDest = 0;
        if (!Pair(24, xDest, yDest) || !U32(48, offBmi) || !U32(52, cbBmi) || !U32(56, offBits) || !U32(60, cbBits) ||
            !U32(64, usage) || !Pair(72, cxDest, cyDest))
            return false;
        // Offsets in the record count from its start, so m_at is added only for the reader. The
        // sums are 64-bit and cannot wrap.
        if (cbBmi < 40 || std::uint64_t(offBmi) + cbBmi > m_size || std::uint64_t(offBits) + cbBits > m_size)
            return false;
        const PathPoint a = ToDocument({xDest, yDest}), b = ToDocument({xDest + cxDest, yDest + cyDest});
        return AddBitmap(m_in, m_at + offBmi, cbBmi, m_at + offBits, cbBits, usage, a, b);
    }

    bool Record(std::uint32_t type) {
        std::vector<PathPoint> points;
        std::uint32_t n = 0, value = 0;
        switch (type) {
        case U_EMR_POLYGON: case U_EMR_POLYLINE: case U_EMR_POLYBEZIER:
        case U_EMR_POLYGON16: case U_EMR_POLYLINE16: case U_EMR_POLYBEZIER16: {
            // The 16-bit variants have higher type numbers than the 32-bit ones, so one comparison
            // separates them.
            const bool small = type >= U_EMR_POLYBEZIER16;
            if (!U32(24, n) || !Points(28, n, small, points)) return false;
            const bool polygon = type == U_EMR_POLYGON || type == U_EMR_POLYGON16;
            const bool bezier = type == U_EMR_POLYBEZIER || type == U_EMR_POLYBEZIER16;
            // Inside a path bracket the shape is only collected; painting waits for a fill or
            // stroke record.
            if (m_inPath) {
                AddPoly(m_path, points, polygon, bezier);
                if (!points.empty()) m_position = points.back();
                return true;
            }
            std::vector<CurveNode> nodes;
            AddPoly(nodes, points, polygon, bezier);
            Emit(std::move(nodes), polygon, true);
            return true;
        }
        case U_EMR_POLYPOLYGON: case U_EMR_POLYPOLYLINE: case U_EMR_POLYPOLYGON16: case U_EMR_POLYPOLYLINE16: {
            const bool small = type == U_EMR_POLYPOLYGON16 || type == U_EMR_POLYPOLYLINE16;
            std::uint32_t polys = 0, total = 0;
            if (!U32(24, polys) || !U32(28, total) || polys > kMaxPoints) return false;
            std::vector<std::uint32_t> counts(polys);
            std::uint64_t sum = 0;
            for (std::uint32_t i = 0; i < polys; ++i) {
                if (!U32(32 + 4ull * i, counts[i])) return false;
                sum += counts[i];
            }
            // The counts must add up to total, since the slices below are cut from points without
            // further checks. Counts 3 and 4 with total 7 put the points at 32 + 8 = 40 and give
            // slices 0 to 2 and 3 to 6.
            if (sum != total || !Points(32 + 4ull * polys, total, small, points)) return false;
            const bool polygon = type == U_EMR_POLYPOLYGON || type == U_EMR_POLYPOLYGON16;
            std::vector<CurveNode> nodes;
            std::size_t start = 0;
            for (std::uint32_t count : counts) {
                AddPoly(nodes, std::vector<PathPoint>(points.begin() + start, points.begin() + start + count), polygon,
                        false);
                start += count;
            }
            if (m_inPath) m_path.insert(m_path.end(), nodes.begin(), nodes.end());
            else Emit(std::move(nodes), polygon, true);
            return true;
        }
        case U_EMR_POLYBEZIERTO: case U_EMR_POLYLINETO: case U_EMR_POLYBEZIERTO16: case U_EMR_POLYLINETO16: {
            const bool small = type == U_EMR_POLYBEZIERTO16 || type == U_EMR_POLYLINETO16;
            if (!U32(24, n) || !Points(28, n, small, points)) return false;
            const bool bezier = type == U_EMR_POLYBEZIERTO || type == U_EMR_POLYBEZIERTO16;
            if (m_inPath) {
                PathTo(points, bezier);
            } else {
                // AddPoly takes its move from the first point, so the current position is put in
                // front; for curves this also lines up the ends on multiples of 3.
                points.insert(points.begin(), m_position);
                std::vector<CurveNode> nodes;
                AddPoly(nodes, points, false, bezier);
                Emit(std::move(nodes), false, true);
                if (points.size() > 1) m_position = points.back();
            }
            return true;
        }
        case U_EMR_MOVETOEX: {
            PathPoint p;
            if (!PointAt(8, false, p)) return false;
            m_position = p;
            if (m_inPath) {
                const PathPoint d = ToDocument(p);
                m_path.push_back(CurveNode::MoveTo(d.x, d.y));
            }
            return true;
        }
        case U_EMR_LINETO: {
            PathPoint p;
            if (!PointAt(8, false, p)) return false;
            if (m_inPath) PathTo({p}, false);
            else {
                std::vector<CurveNode> nodes;
                AddPoly(nodes, {m_position, p}, false, false);
                Emit(std::move(nodes), false, true);
                m_position = p;
            }
            return true;
        }
        case U_EMR_RECTANGLE: case U_EMR_ELLIPSE: {
            double l = 0, t = 0, r = 0, b = 0;
            if (!Pair(8, l, t) || !Pair(16, r, b)) return false;
            Box(l, t, r, b, type == U_EMR_ELLIPSE);
            return true;
        }
        // Begin discards a path that was not painted; end only closes the bracket, and the nodes
        // wait in m_path for a paint record.
        case U_EMR_BEGINPATH: m_inPath = true; m_path.clear(); return true;
        case U_EMR_ENDPATH: m_inPath = false; return true;
        case U_EMR_CLOSEFIGURE:
            if (!m_path.empty()) m_path.back().closes = true;
            return true;
        case U_EMR_FILLPATH: case U_EMR_STROKEPATH: case U_EMR_STROKEANDFILLPATH: {
            std::vector<CurveNode> nodes = std::move(m_path);
            // A moved-from vector has no specified content, so it is cleared explicitly before the
            // next path.
            m_path.clear();
            // A move that starts nothing is dropped; so is a lone trailing move.
            while (!nodes.empty() && nodes.back().kind == CurveNode::Move) nodes.pop_back();
            Emit(std::move(nodes), type != U_EMR_STROKEPATH, type != U_EMR_FILLPATH);
            return true;
        }
        case U_EMR_SETMAPMODE: return U32(8, m_dc.mapMode);
        case U_EMR_SETPOLYFILLMODE:
            if (!U32(8, value)) return false;
            m_dc.winding = value == U_WINDING;
            return true;
        case U_EMR_SETWINDOWORGEX: return Pair(8, m_dc.winOrgX, m_dc.winOrgY);
        case U_EMR_SETWINDOWEXTEX: return Pair(8, m_dc.winExtX, m_dc.winExtY);
        case U_EMR_SETVIEWPORTORGEX: return Pair(8, m_dc.vpOrgX, m_dc.vpOrgY);
        case U_EMR_SETVIEWPORTEXTEX: return Pair(8, m_dc.vpExtX, m_dc.vpExtY);
        case U_EMR_SETWORLDTRANSFORM: case U_EMR_MODIFYWORLDTRANSFORM: {
            Xform x;
            if (!F32(8, x.m11) || !F32(12, x.m12) || !F32(16, x.m21) || !F32(20, x.m22) || !F32(24, x.dx) ||
                !F32(28, x.dy))
                return false;
            // Left multiply applies the new matrix before the current one. With a current shift of
            // 100 and a new scale of 2, x = 3 goes to 6 and then 106; right multiply gives 103 * 2
            // = 206. Identity ignores the matrix in the record, and other modes leave the
            // transform alone.
            if (type == U_EMR_SETWORLDTRANSFORM) m_dc.world = x;
            else if (!U32(32, value)) return false;
            else if (value == U_MWT_IDENTITY) m_dc.world = Xform();
            else if (value == U_MWT_LEFTMULTIPLY) m_dc.world = x.Then(m_dc.world);
            else if (value == U_MWT_RIGHTMULTIPLY) m_dc.world = m_dc.world.Then(x);
            return true;
        }
        case U_EMR_SAVEDC:
            // Saves beyond 1024 are ignored, which bounds the memory a file can claim.
            if (m_saved.size() < 1024) m_saved.push_back(m_dc);
            return true;
        case U_EMR_RESTOREDC: {
            double relative = 0;
            if (!I32(8, relative)) return false;
            // Relative -1 takes the last save, -2 the one before it and discards the newer: with 3
            // saves, resize leaves 2, the second becomes current and 1 remains. Positive values
            // and depths beyond the stack are ignored.
            if (relative < 0 && -relative <= double(m_saved.size())) {
                m_saved.resize(m_saved.size() - std::size_t(-relative - 1));
                m_dc = m_saved.back();
                m_saved.pop_back();
            }
            return true;
        }
        case U_EMR_CREATEPEN: {
            std::uint32_t index = 0, style = 0, colour = 0;
            double width = 0;
            if (!U32(8, index) || !U32(12, style) || !I32(16, width) || !U32(24, colour)) return false;
            // Of the style only the null pen is kept apart; dashes are drawn as solid lines. The
            // width's sign is dropped, and its y part at 20 is not read.
            m_pens[index] = Pen{(style & 0xF) == U_PS_NULL, std::fabs(width), RgbOf(colour)};
            return true;
        }
        case U_EMR_EXTCREATEPEN: {
            std::uint32_t index = 0, style = 0, width = 0, colour = 0;
            if (!U32(8, index) || !U32(28, style) || !U32(32, width) || !U32(40, colour)) return false;
            const bool geometric = (style & U_PS_GEOMETRIC) != 0;
            // Cosmetic pens get width 0 whatever the record says, which Emit turns into the
            // hairline.
            m_pens[index] = Pen{(style & 0xF) == U_PS_NULL, geometric ? double(width) : 0.0, RgbOf(colour)};
            return true;
        }
        case U_EMR_CREATEBRUSHINDIRECT: {
            std::uint32_t index = 0, style = 0, colour = 0;
            if (!U32(8, index) || !U32(12, style) || !U32(16, colour)) return false;
            // Styles other than null become a plain fill of the record's colour, hatches included.
            m_brushes[index] = Brush{style == U_BS_NULL, RgbOf(colour)};
            return true;
        }
        case U_EMR_SELECTOBJECT:
            if (!U32(8, value)) return false;
            SelectObject(value);
            return true;
        case U_EMR_DELETEOBJECT:
            if (!U32(8, value)) return false;
            // Erasing a missing key does nothing, so the index may belong to either table or to
            // neither.
            m_pens.erase(value);
            m_brushes.erase(value);
            return true;
        case U_EMR_STRETCHDIBITS: return Bitmap();
        default: return true;  // records that draw nothing we keep (text, clipping, palettes)
        }
    }

    const ByteReader& m_in;
    MetafileRect m_placement;
    // The picture frame from the header, in hundredths of a millimetre.
    struct {
        double left = 0, top = 0, right = 0, bottom = 0;
    } m_frame;
    double m_hmmPerPixelX = 1, m_hmmPerPixelY = 1, m_scaleX = 100, m_scaleY = 100;
    std::uint64_t m_at = 0, m_size = 0;
    DcState m_dc;
    std::vector<DcState> m_saved;
    std::map<std::uint32_t, Pen> m_pens;
    std::map<std::uint32_t, Brush> m_brushes;
    // In logical units, so a change of mapping also applies to a position set before it.
    PathPoint m_position;
    bool m_inPath = false;
    // Already in document coordinates: points are mapped when recorded, so a transform set before
    // painting does not move them.
    std::vector<CurveNode> m_path;
};


// Windows metafiles: 16-bit records sized in words, objects in the lowest
// free slot of the table; the window (origin and extent) is mapped onto the
// placement rectangle.
class WmfPlayer : public MetafileObjects {
public:
    WmfPlayer(CDrawModel& model, const WNodeHandle& parent, const ByteReader& in, const MetafileRect& placement)
        : MetafileObjects(model, parent), m_in(in), m_placement(placement) {}

    bool Play(std::string& error) {
        std::uint64_t at = 0;
        std::uint32_t key = 0;
        if (m_in.U32(0, key) && key == 0x9AC6CDD7u) {
            // The placeable header gives the picture's box in logical units.
            m_extX = double(m_in.I16Or0(10)) - double(m_in.I16Or0(6));
            m_extY = double(m_in.I16Or0(12)) - double(m_in.I16Or0(8));
            m_orgX = m_in.I16Or0(6), m_orgY = m_in.I16Or0(8);
            at = 22;
        }
        std::uint16_t type = 0, headerWords = 0;
        if (!m_in.U16(at, type) || (type != 1 && type != 2) || !m_in.U16(at + 2, headerWords) || headerWords != 9 ||
            !m_in.Has(at, 18)) {
            error = "The data are not a Windows metafile.";
            return false;
        }
        at += 18;
        for (std::uint32_t count = 0; at < m_in.Size(); ++count) {
            std::uint32_t words = 0;
            std::uint16_t function = 0;
            // Three words are the least a record can have: two for its size and one for the
            // function. Parameters therefore begin at byte 6.
            if (count >= kMaxRecords || !m_in.U32(at, words) || words < 3 || !m_in.Has(at, std::uint64_t(words) * 2) ||
                !m_in.U16(at + 4, function)) {
                error = "The metafile's records are damaged.";
                return false;
            }
            m_at = at, m_size = std::uint64_t(words) * 2;
            if (function == 0) return true;  // the end record
            if (!Record(function)) {
                error = "The metafile holds a damaged record.";
                return false;
            }
            at += m_size;
        }
        return true;
    }

private:
    // Kind Other holds a slot for an object that has no effect on drawing, so the numbering of
    // later objects stays right.
    struct Object {
        enum Kind { Other, PenObject, BrushObject } kind = Other;
        Pen pen;
        Brush brush;
    };

    const Pen& CurrentPen() const override { return m_pen; }
    const Brush& CurrentBrush() const override { return m_brush; }
    bool Winding() const override { return m_winding; }
    PathPoint ToDocument(PathPoint p) const override {
        // Without a window the logical units are pixels of 96 to the inch.
        const double pixel = 254000.0 / 96;
        // An extent of 2000 on a placement 508000 wide gives 254 document units per logical unit,
        // so x = 500 lands 127000 from the left with the origin at 0. A negative extent turns the
        // axis round.
        const double sx = m_extX != 0 ? double(m_placement.right - m_placement.left) / m_extX : pixel;
        const double sy = m_extY != 0 ? double(m_placement.bottom - m_placement.top) / m_extY : pixel;
        const double x = double(m_placement.left) + (p.x - m_orgX) * sx;
        const double y = double(m_placement.top) + (p.y - m_orgY) * sy;
        return {Sane(x), Sane(-y)};
    }

    bool I16(std::uint64_t offset, double& v) const {
        if (offset + 2 > m_size) return false;
        v = m_in.I16Or0(m_at + offset);
        return true;
    }
    bool U16(std::uint64_t offset, std::uint16_t& v) const { return offset + 2 <= m_size && m_in.U16(m_at + offset, v); }
    bool U32(std::uint64_t offset, std::uint32_t& v) const { return offset + 4 <= m_size && m_in.U32(m_at + offset, v); }
    // Points as x, y pairs of 16 bits.
    bool Points(std::uint64_t offset, std::uint32_t count, std::vector<PathPoint>& out) const {
        if (offset + std::uint64_t(count) * 4 > m_size) return false;
        out.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            out[i].x = m_in.I16Or0(m_at + offset + 4ull * i);
            out[i].y = m_in.I16Or0(m_at + offset + 4ull * i + 2);
        }
        return true;
    }
    // Records give y before x.
    bool YX(std::uint64_t offset, double& x, double& y) const { return I16(offset, y) && I16(offset + 2, x); }

    void Take(Object object) {
        // Later records name objects by slot number, which the create record does not state, so
        // the slot must be the one the format implies. With slots 0 to 2 in use and 1 deleted, the
        // next object becomes 1.
        for (std::size_t i = 0; i < m_objects.size(); ++i)
            if (!m_objects[i]) {
                m_objects[i] = object;
                return;
            }
        // Slot numbers are 16 bits wide, so the table stops at 65535 entries.
        if (m_objects.size() < 0xFFFF) m_objects.push_back(object);
    }

    // True covers functions that are ignored as well; false ends the play as damaged.
    bool Record(std::uint16_t function) {
        std::vector<PathPoint> points;
        std::uint16_t n = 0;
        switch (function) {
        case 0x0103: return true;  // the map mode: the window maps onto the placement whatever it is
        case 0x0106:
            if (!U16(6, n)) return false;
            m_winding = n == U_WINDING;
            return true;
        case 0x020B: return YX(6, m_orgX, m_orgY);
        case 0x020C: return YX(6, m_extX, m_extY);
        case 0x0214: return YX(6, m_position.x, m_position.y);
        case 0x0213: {
            PathPoint p;
            if (!YX(6, p.x, p.y)) return false;
            std::vector<CurveNode> nodes;
            AddPoly(nodes, {m_position, p}, false, false);
            Emit(std::move(nodes), false, true);
            m_position = p;
            return true;
        }
        case 0x0324: case 0x0325:
            // Count at 6, points from 8. 0x0324 closes and fills the outline, while 0x0325 leaves
            // it open and only strokes it.
            if (!U16(6, n) || !Points(8, n, points)) return false;
            {
                std::vector<CurveNode> nodes;
                AddPoly(nodes, points, function == 0x0324, false);
                Emit(std::move(nodes), function == 0x0324, true);
            }
            return true;
        case 0x0538: {
            std::uint16_t polys = 0;
            if (!U16(6, polys)) return false;
            std::vector<std::uint16_t> counts(polys);
            std::uint64_t total = 0;
            for (std::uint16_t i = 0; i < polys; ++i) {
                if (!U16(8 + 2ull * i, counts[i])) return false;
                total += counts[i];
            }
            // The points begin after the counts, at 8 + 2 * polys: byte 12 for two polygons. The
            // total is checked against the record, so the slices below stay within points.
            if (total > kMaxPoints || !Points(8 + 2ull * polys, std::uint32_t(total), points)) return false;
            std::vector<CurveNode> nodes;
            std::size_t start = 0;
            for (std::uint16_t count : counts) {
                AddPoly(nodes, std::vector<PathPoint>(points.begin() + start, points.begin() + start + count), true, false);
                start += count;
            }
            // All polygons go into one object, so the fill rule decides over overlaps and holes.
            Emit(std::move(nodes), true, true);
            return true;
        }
        case 0x041B: case 0x0418: {
            double l = 0, t = 0, r = 0, b = 0;
            // The corners are stored backwards: bottom, right, top, left.
            if (!I16(6, b) || !I16(8, r) || !I16(10, t) || !I16(12, l)) return false;
            Box(l, t, r, b, function == 0x0418);
            return true;
        }
        case 0x02FA: {
            std::uint16_t style = 0;
            double width = 0;
            std::uint32_t colour = 0;
            // The width is the x of a point; its y at 10 is not read, which puts the colour at 12.
            if (!U16(6, style) || !I16(8, width) || !U32(12, colour)) return false;
            Object pen;
            pen.kind = Object::PenObject;
            pen.pen = Pen{(style & 0xF) == U_PS_NULL, std::fabs(width), RgbOf(colour)};
            Take(pen);
            return true;
        }
        case 0x02FC: {
            std::uint16_t style = 0;
            std::uint32_t colour = 0;
            if (!U16(6, style) || !U32(8, colour)) return false;
            Object brush;
            brush.kind = Object::BrushObject;
            brush.brush = Brush{style == U_BS_NULL, RgbOf(colour)};
            Take(brush);
            return true;
        }
        // Fonts, palettes, patterns and regions take a slot too.
        case 0x02FB: case 0x00F7: case 0x01F9: case 0x0142: case 0x06FF: Take(Object()); return true;
        case 0x012D:
            if (!U16(6, n)) return false;
            if (n < m_objects.size() && m_objects[n]) {
                if (m_objects[n]->kind == Object::PenObject) m_pen = m_objects[n]->pen;
                if (m_objects[n]->kind == Object::BrushObject) m_brush = m_objects[n]->brush;
            }
            return true;
        case 0x01F0:
            if (!U16(6, n)) return false;
            // Emptying the slot, not erasing it, keeps the numbers of the objects behind it and
            // frees it for Take. The selected pen or brush is a copy and goes on drawing.
            if (n < m_objects.size()) m_objects[n].reset();
            return true;
        case 0x0F43: {  // a packed bitmap stretched over the destination
            std::uint16_t usage = 0;
            double destH = 0, destW = 0, yDst = 0, xDst = 0;
            if (!U16(10, usage) || !I16(20, destH) || !I16(22, destW) || !I16(24, yDst) || !I16(26, xDst)) return false;
            std::uint32_t colours = 0;
            // The bitmap header begins at 28, with its count of palette colours 32 bytes in. The
            // rows follow the 40-byte header and 4 bytes per colour: 16 colours put them at 28 +
            // 40 + 64 = 132.
            if (!U32(28 + 32, colours) || colours > 256) return false;
            const std::uint64_t bits = 28 + 40 + 4ull * colours;
            // bits is at least 68, so this test also keeps both subtractions below from wrapping.
            if (bits > m_size) return false;
            return AddBitmap(m_in, m_at + 28, m_size - 28, m_at + bits, m_size - bits, usage, ToDocument({xDst, yDst}),
                             ToDocument({xDst + destW, yDst + destH}));
        }
        default: return true;  // text, clipping and palettes draw nothing we keep
        }
    }

    const ByteReader& m_in;
    MetafileRect m_placement;
    std::uint64_t m_at = 0, m_size = 0;
    double m_orgX = 0, m_orgY = 0, m_extX = 0, m_extY = 0;
    Pen m_pen;
    Brush m_brush;
    bool m_winding = false;
    PathPoint m_position;
    // The index is the slot number; an empty optional is a free slot.
    std::vector<std::optional<Object>> m_objects;
};

std::string_view View(const std::vector<std::uint8_t>& bytes) {
    // Nothing is copied: bytes must outlive the reader and the player that use the view.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// Reads just the frame, in hundredths of a millimetre, without playing. Type and signature are
// tested but not the record size, so PlayEnhancedMetafile may still refuse data accepted here.
std::optional<MetafileRect> ReadEnhancedMetafileFrame(const std::vector<std::uint8_t>& bytes) {
    const ByteReader in(View(bytes));
    std::uint32_t type = 0, signature = 0, v[4] = {};
    if (!in.U32(0, type) || type != U_EMR_HEADER || !in.U32(40, signature) || signature != U_ENHMETA_SIGNATURE)
        return std::nullopt;
    // Left, top, right and bottom lie at 24, 28, 32 and 36.
    for (int i = 0; i < 4; ++i)
        if (!in.U32(24 + 4 * i, v[i])) return std::nullopt;
    return MetafileRect{std::int32_t(v[0]), std::int32_t(v[1]), std::int32_t(v[2]), std::int32_t(v[3])};
}

namespace {
template <typename Player>
bool PlayInto(CDrawModel& model, const WNodeHandle& parent, const std::vector<std::uint8_t>& bytes,
              const MetafileRect& placement, std::string& error) {
    const ByteReader in(View(bytes));
    // The children present before are remembered, since a failed play must remove its own nodes
    // and no others. Players create directly under parent, so comparing that one level finds them
    // all.
    const std::vector<WNodeHandle> before = model.GetChildren(parent);
    // The player keeps a reference to the reader, so the reader has to be declared first and
    // outlive it.
    Player player(model, parent, in, placement);
    if (player.Play(error)) return true;
    // A damaged file leaves nothing of what it drew so far.
    for (const WNodeHandle& child : model.GetChildren(parent))
        if (std::find(before.begin(), before.end(), child) == before.end()) model.DeleteNode(child);
    return false;
}
}  // namespace

bool PlayEnhancedMetafile(CDrawModel& model, const WNodeHandle& parent, const std::vector<std::uint8_t>& bytes,
                          const MetafileRect& placement, std::string& error) {
    return PlayInto<EmfPlayer>(model, parent, bytes, placement, error);
}

bool PlayWindowsMetafile(CDrawModel& model, const WNodeHandle& parent, const std::vector<std::uint8_t>& bytes,
                         const MetafileRect& placement, std::string& error) {
    return PlayInto<WmfPlayer>(model, parent, bytes, placement, error);
}
