/*
 * Writes a page's drawing, or just its selected part, as an enhanced or a Windows metafile held in
 * memory. WalkDrawing hands objects one by one to DrawingToMetafile, which reduces them to a path
 * with plain colours or to a block of pixels and passes that to a MetafileSink. The two sinks turn
 * it into records of their format through libuemf, and a record that can't be made sets a lasting
 * failure flag. The writers put setup records first, then the drawing, then the end record. They
 * check the flag before filling in header totals, so a failed export gives no bytes at all.
 */
#include "DocEngine/MetafileWriter.h"

#include <uemf.h>
#include <uemf_utf.h>
#include <uwmf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "DocEngine/DrawRenderer.h"
#include "DocEngine/ObjectWorldBounds.h"

namespace {

constexpr std::uint32_t kPen = 1, kBrush = 2;  // the two object slots every shape reuses
// Objects drawn as pixels: their resolution and the most pixels on a side.
constexpr double kRasterDpi = 150;
// Also bounds memory: 4096 by 4096 pixels at 4 bytes is 64 MiB for one object.
constexpr int kRasterMaxSide = 4096;

// Records made by libuemf (malloc'd, their size at offset 4), collected in order.
class RecordList {
public:
    // Takes ownership of the record and frees it once copied. A null record is remembered rather
    // than reported, so callers can append in a row and test Failed once at the end.
    void Append(char* record) {
        if (!record) {
            m_failed = true;
            return;
        }
        std::uint32_t size = 0;
        std::memcpy(&size, record + 4, 4);
        m_bytes.insert(m_bytes.end(), record, record + size);
        std::free(record);
        ++m_records;
    }
    // The end record: no palette entries.
    void AppendEnd() {
        // The five words are the type, the record's size of 20 bytes, no palette entries, their
        // offset of 16, and the size again, which lets a reader find the record from the file's
        // end.
        const std::uint32_t words[5] = {U_EMR_EOF, 20, 0, 16, 20};
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(words);
        m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(words));
        ++m_records;
    }
    // Never reset: one missing record spoils the whole file, even when later ones succeed.
    bool Failed() const noexcept { return m_failed; }
    std::vector<std::uint8_t>& Bytes() noexcept { return m_bytes; }
    std::uint32_t Count() const noexcept { return m_records; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_records = 0;
    bool m_failed = false;
};

// Rounds to the nearest whole unit. NaN becomes 0 and has to be caught first, since clamp would
// let it through to lround; infinities and large values end at the 32-bit limits.
std::int32_t Clamp32(double value) {
    if (!(value == value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::lround(std::clamp(value, low, high)));
}

U_POINTL Point(double x, double y) { return point32_set(Clamp32(x), Clamp32(y)); }

// Takes 0xRRGGBB apart, because metafile colours keep red in the lowest byte: 0xFF8000 is passed
// on as red 255, green 128, blue 0.
U_COLORREF ColourOf(std::uint32_t rgb) { return U_RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// True when the node is selected or lies inside a selected node.
bool InSelection(const CDrawModel& model, WNodeHandle node) {
    // Climbs from the node itself to the root, so the children of a selected group count as
    // selected although they carry no mark of their own.
    for (; node; node = model.GetParent(node))
        if (model.IsSelected(node)) return true;
    return false;
}

// What the renderer draws of one object, for a metafile: a shape with its
// brush and pen on the page, or pixels over a box.
struct MetafileShape {
    ShapePath path;  // page coordinates
    // An empty value means no brush or no pen, which is different from black (0).
    std::optional<std::uint32_t> fill, line;
    double width = 0;
    bool winding = false;
};
// The box is in page coordinates with y up; width and height are the pixel counts spread over it,
// and bgra holds exactly width * height * 4 bytes.
struct MetafilePixels {
    DrawBox box;
    int width = 0, height = 0;
    std::vector<char> bgra;  // bottom row first, with alpha
};

// Draw promises its sinks a shape with a fill or a line, or both, and with a control box, so they
// don't test for these again.
class MetafileSink {
public:
    virtual ~MetafileSink() = default;
    virtual void Shape(const MetafileShape& shape) = 0;
    virtual void Pixels(const MetafilePixels& pixels) = 0;
};

class DrawingToMetafile {
public:
    // The model and the sink are kept by reference and must outlive this object.
    DrawingToMetafile(const CDrawModel& model, MetafileSink& out) : m_model(model), m_out(out), m_renderer(model, Options()) {}

    // Sends at most one shape or one block of pixels to the sink. Hidden nodes, non-objects and
    // groups give nothing.
    void Draw(const WNodeHandle& node) {
        MATRIX world;
        if (!m_renderer.IsDrawn(node, &world)) return;
        const NodeData* data = m_model.GetData(node);
        if (!data || data->treeType != TREE_OBJECT || data->objectType == OBJ_GROUP) return;
        ObjectShape(*data, world, m_path);
        // An object without an outline path can't be described with pen and brush, so the
        // renderer's own picture of it is used.
        if (m_path.IsEmpty()) {
            DrawAsPixels(node, *data, world);
            return;
        }
        MetafileShape shape;
        shape.path = m_path.Transformed(world);
        // Open paths get no brush: a metafile fill would join their ends and paint an area the
        // path doesn't enclose.
        shape.fill = shape.path.HasClosedSubpath() ? FillColour(data->fill) : std::nullopt;
        shape.line = data->outline.IsNone() ? std::nullopt : m_renderer.Colours().ToDisplayRgb(data->outline.color);
        shape.width = data->outline.width;
        shape.winding = data->geometry.nonZeroWinding;
        // Nothing is sent without a colour or without a control box. EmfSink::Shape reads the box
        // unchecked and relies on this test.
        if ((shape.fill || shape.line) && shape.path.ControlBox()) m_out.Shape(shape);
    }

private:
    static RenderOptions Options() {
        RenderOptions options;
        options.includeNonPrintables = false;
        return options;
    }

    std::optional<std::uint32_t> FillColour(const Fill& fill) const {
        if (fill.kind == FILL_UNIFORM) return m_renderer.Colours().ToDisplayRgb(fill.color);
        // Other fills have no metafile brush: their first colour stands for them.
        if (fill.kind == FILL_FOUNTAIN && !fill.fountain().stops.empty())
            return m_renderer.Colours().ToDisplayRgb(fill.fountain().stops.front().color);
        // With no fill colour the shape can still be written as an outline.
        return std::nullopt;
    }

    // The renderer's pixels of the object over its box, with their alpha.
    void DrawAsPixels(const WNodeHandle& node, const NodeData& data, const MATRIX& world) {
        const std::optional<DrawBox> box = ObjectWorldBounds(m_model, node);
        // Written as negated comparisons so that NaN bounds are refused too. A box with no width
        // or height would divide by zero in the scale below.
        if (!box || !(box->maxX > box->minX) || !(box->maxY > box->minY)) return;
        const double width = box->maxX - box->minX, height = box->maxY - box->minY;
        double scale = kRasterDpi / kUnitsPerInch;
        // Pixels per internal unit, the same both ways to keep proportions. A box 10 inches wide
        // takes 1500 pixels at 150 dpi; one 40 inches wide would need 6000, so the side limit
        // lowers its scale to about 102 dpi.
        scale = std::min({scale, kRasterMaxSide / width, kRasterMaxSide / height});
        MetafilePixels out;
        out.box = *box;
        // Very thin objects still get one pixel.
        out.width = std::max(1, int(std::ceil(width * scale)));
        out.height = std::max(1, int(std::ceil(height * scale)));
        const int pw = out.width, ph = out.height;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
        cairo_t* cr = cairo_create(surface);
        cairo_matrix_t toDevice;
        // Maps the box onto the image with y turned over: page y of maxY lands on row 0, and minY
        // on the last row.
        cairo_matrix_init(&toDevice, scale, 0, 0, -scale, -box->minX * scale, box->maxY * scale);
        cairo_set_matrix(cr, &toDevice);
        m_renderer.DrawObject(cr, data, world);
        cairo_destroy(cr);
        // Pending drawing must reach memory before the pixels are read directly.
        cairo_surface_flush(surface);

        // Bottom row first; cairo's premultiplied pixels undone.
        out.bgra.resize(std::size_t(pw) * std::size_t(ph) * 4);
        const unsigned char* rows = cairo_image_surface_get_data(surface);
        // Cairo may pad its rows, so they are stepped by the stride; the output rows are packed at
        // 4 bytes a pixel.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < ph; ++y) {
            // Read as whole 32-bit values, so the shifts find alpha, red, green and blue whatever
            // the machine's byte order.
            const auto* in = reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * stride);
            // Image row 0 is the top, and goes to the last row of the output.
            char* line = out.bgra.data() + std::size_t(ph - 1 - y) * std::size_t(pw) * 4;
            for (int x = 0; x < pw; ++x) {
                const std::uint32_t p = in[x];
                const unsigned a = p >> 24;
                // Clear pixels are white, for players that leave alpha out.
                auto un = [a](unsigned c) { return char(a ? std::min(255u, (c * 255 + a / 2) / a) : 255); };
                // Stored as blue, green, red, alpha. Half-transparent white arrives as 128 with
                // alpha 128, and (128 * 255 + 64) / 128 gives 255 back.
                line[4 * x] = un(p & 0xFF), line[4 * x + 1] = un((p >> 8) & 0xFF), line[4 * x + 2] = un((p >> 16) & 0xFF);
                line[4 * x + 3] = char(a);
            }
        }
        cairo_surface_destroy(surface);
        m_out.Pixels(out);
    }

    const CDrawModel& m_model;
    MetafileSink& m_out;
    DrawRenderer m_renderer;
    ShapePath m_path;
};

// Objects reach the sink in the walk's order, which becomes the painting order in the file.
void WalkDrawing(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly, MetafileSink& sink) {
    DrawingToMetafile drawing(model, sink);
    for (DrawingWalk walk(model, page); walk.Current(); walk.Next())
        if (!selectionOnly || InSelection(model, walk.Current())) drawing.Draw(walk.Current());
}

class EmfSink : public MetafileSink {
public:
    explicit EmfSink(RecordList& out) : m_out(out) {}

    void Shape(const MetafileShape& shape) override {
        const ShapePath& path = shape.path;
        const auto box = path.ControlBox();
        const U_RECTL bounds = rectl_set(Point(box->left, box->top), Point(box->right, box->bottom));
        if (shape.line) {
            // A geometric pen has its width in logical units and so scales with the drawing; a
            // cosmetic one would not. The width is at least 1.
            PU_EXTLOGPEN pen = extlogpen_set(U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_FLAT | U_PS_JOIN_MITER,
                                             std::uint32_t(std::max<std::int32_t>(1, Clamp32(shape.width))),
                                             U_BS_SOLID, ColourOf(*shape.line), 0, 0, nullptr);
            m_out.Append(U_EMREXTCREATEPEN_set(kPen, nullptr, 0, nullptr, pen));
            // The record holds its own copy of the pen description.
            std::free(pen);
            m_out.Append(U_EMRSELECTOBJECT_set(kPen));
        } else {
            // The stock null pen is chosen explicitly, so the shape doesn't depend on what a
            // player has selected.
            m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        }
        if (shape.fill) {
            m_out.Append(U_EMRCREATEBRUSHINDIRECT_set(kBrush, logbrush_set(U_BS_SOLID, ColourOf(*shape.fill), 0)));
            m_out.Append(U_EMRSELECTOBJECT_set(kBrush));
        } else {
            m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_BRUSH));
        }
        // Decides how overlapping subpaths fill: alternate leaves a hole where two overlap,
        // winding can fill it. It must be set before the path is painted.
        m_out.Append(U_EMRSETPOLYFILLMODE_set(shape.winding ? U_WINDING : U_ALTERNATE));
        // The drawing records up to the end of the path only build it; nothing is painted until
        // the fill or stroke record that follows.
        m_out.Append(U_EMRBEGINPATH_set());
        for (const ShapePath::Op& op : path.ops()) {
            switch (op.kind) {
            case ShapePath::Op::Move: m_out.Append(U_EMRMOVETOEX_set(Point(op.p[0].x, op.p[0].y))); break;
            case ShapePath::Op::Line: m_out.Append(U_EMRLINETO_set(Point(op.p[0].x, op.p[0].y))); break;
            case ShapePath::Op::Curve: {
                const U_POINTL points[3] = {Point(op.p[0].x, op.p[0].y), Point(op.p[1].x, op.p[1].y),
                                            Point(op.p[2].x, op.p[2].y)};
                // The curve starts at the current point left by the previous record, so two
                // control points and the end are enough.
                m_out.Append(U_EMRPOLYBEZIERTO_set(bounds, 3, points));
                break;
            }
            case ShapePath::Op::Close: m_out.Append(U_EMRCLOSEFIGURE_set()); break;
            }
        }
        m_out.Append(U_EMRENDPATH_set());
        if (shape.fill && shape.line) m_out.Append(U_EMRSTROKEANDFILLPATH_set(bounds));
        else if (shape.fill) m_out.Append(U_EMRFILLPATH_set(bounds));
        else m_out.Append(U_EMRSTROKEPATH_set(bounds));
        // Both slots are deselected before deletion, because an object in use can't be deleted
        // properly. The next shape then creates its pen and brush in the same slots.
        m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_BRUSH));
        if (shape.line) m_out.Append(U_EMRDELETEOBJECT_set(kPen));
        if (shape.fill) m_out.Append(U_EMRDELETEOBJECT_set(kBrush));
    }

    void Pixels(const MetafilePixels& pixels) override {
        const DrawBox& box = pixels.box;
        // The library's call takes a writable pointer, so a copy of the const pixels is passed.
        std::vector<char> bgra = pixels.bgra;
        const U_BITMAPINFOHEADER header =
            bitmapinfoheader_set(pixels.width, pixels.height, 1, 32, U_BI_RGB, std::uint32_t(bgra.size()), 0, 0, 0, 0);
        PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
        const U_RECTL bounds = rectl_set(Point(box.minX, box.maxY), Point(box.maxX, box.minY));
        // The destination's height is negative: logical y grows upwards and
        // the rows go from the bottom.
        m_out.Append(U_EMRSTRETCHDIBITS_set(bounds, Point(box.minX, box.maxY),
                                            Point(box.maxX - box.minX, -(box.maxY - box.minY)), point32_set(0, 0),
                                            point32_set(pixels.width, pixels.height), U_DIB_RGB_COLORS, U_SRCCOPY,
                                            info, std::uint32_t(bgra.size()), bgra.data()));
        // The info block comes from malloc and is freed here after the record has been made from
        // it.
        std::free(info);
    }

private:
    RecordList& m_out;
};


// Windows metafiles have 16-bit coordinates: logical units are internal
// units times a scale that fits the area, y down from the area's top.
class WmfSink : public MetafileSink {
public:
    WmfSink(const MetafileArea& area, double scale) : m_area(area), m_scale(scale) {
        // Windows metafile objects are numbered by a handle table rather than fixed slots. If it
        // can't be made, m_handles stays null and Append marks the file as failed.
        wmf_htable_create(16, 16, &m_handles);
    }
    ~WmfSink() override { wmf_htable_free(&m_handles); }

    // Owns and frees the record like RecordList::Append, but the size is the first field here and
    // counts 16-bit words, hence the doubling. The largest size is kept for the file header.
    void Append(char* record) {
        if (!record || !m_handles) {
            m_failed = true;
            std::free(record);
            return;
        }
        std::uint32_t words = 0;
        std::memcpy(&words, record, 4);
        m_bytes.insert(m_bytes.end(), record, record + std::size_t(words) * 2);
        m_largest = std::max(m_largest, words);
        std::free(record);
    }
    bool Failed() const noexcept { return m_failed; }
    std::vector<std::uint8_t>& Bytes() noexcept { return m_bytes; }
    std::uint32_t Largest() const noexcept { return m_largest; }
    // The table's peak rather than its present use, since Release has given back the pens and
    // brushes by the time the header is written.
    std::uint16_t Objects() const noexcept { return m_handles ? std::uint16_t(m_handles->peak) : 0; }

    // With the area's left at 1000, its top at 5000 and a scale of 10, the point (2500, 4000)
    // becomes (150, 100). Points far outside stop at the 16-bit limits instead of wrapping round.
    U_POINT16 At(double x, double y) const {
        return point16_set(Clamp16((x - m_area.left) / m_scale), Clamp16((m_area.top - y) / m_scale));
    }

    void Shape(const MetafileShape& shape) override {
        // No curves in this format: each segment becomes sixteen lines.
        std::vector<std::vector<U_POINT16>> parts;
        // Runs in step with parts: closed[i] tells whether parts[i] was closed.
        std::vector<bool> closed;
        // The current point in page coordinates, kept unrounded because the next curve starts from
        // it.
        PathPoint last{0, 0};
        for (const ShapePath::Op& op : shape.path.ops()) {
            switch (op.kind) {
            case ShapePath::Op::Move:
                parts.push_back({At(op.p[0].x, op.p[0].y)});
                closed.push_back(false);
                last = op.p[0];
                break;
            case ShapePath::Op::Line:
                // A segment before the first move has no part to join and is dropped.
                if (parts.empty()) break;
                parts.back().push_back(At(op.p[0].x, op.p[0].y));
                last = op.p[0];
                break;
            case ShapePath::Op::Curve:
                if (parts.empty()) break;
                // Starts at 1 because the starting point is already in the part. At i = 8 the four
                // points weigh 1/8, 3/8, 3/8 and 1/8; at i = 16 the result is the curve's end.
                for (int i = 1; i <= 16; ++i) {
                    const double t = i / 16.0, u = 1 - t;
                    const double x = u * u * u * last.x + 3 * u * u * t * op.p[0].x + 3 * u * t * t * op.p[1].x + t * t * t * op.p[2].x;
                    const double y = u * u * u * last.y + 3 * u * u * t * op.p[0].y + 3 * u * t * t * op.p[1].y + t * t * t * op.p[2].y;
                    parts.back().push_back(At(x, y));
                }
                last = op.p[2];
                break;
            case ShapePath::Op::Close:
                if (!closed.empty()) closed.back() = true;
                break;
            }
        }
        // A polygon record outlines all its parts as closed, so fill and line can share one record
        // only when no part is open.
        const bool allClosed = std::all_of(closed.begin(), closed.end(), [](bool c) { return c; });
        Append(U_WMRSETPOLYFILLMODE_set(shape.winding ? U_WINDING : U_ALTERNATE));
        if (shape.fill) {
            std::vector<uint16_t> counts;
            std::vector<U_POINT16> points;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Open parts aren't filled, fewer than three points enclose nothing, and the
                // counts in the record are 16 bits.
                if (!closed[i] || parts[i].size() < 3 || parts[i].size() > 0xFFFF) continue;
                counts.push_back(std::uint16_t(parts[i].size()));
                points.insert(points.end(), parts[i].begin(), parts[i].end());
            }
            if (!counts.empty() && counts.size() <= 0xFFFF) {
                // With an open part present, the polygons are filled without a pen and the lines
                // are drawn over them afterwards.
                const std::optional<std::uint32_t> pen = allClosed ? shape.line : std::nullopt;
                Select(pen, shape.width, shape.fill);
                Append(U_WMRPOLYPOLYGON_set(std::uint16_t(counts.size()), counts.data(), points.data()));
                Release();
                // The polygon record has drawn the outline too; going on would draw it twice.
                if (pen) return;
            }
        }
        if (!shape.line) return;
        Select(shape.line, shape.width, std::nullopt);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::vector<U_POINT16> line = parts[i];
            // A polyline doesn't join its ends, so a closed part repeats its first point.
            if (closed[i] && !line.empty()) line.push_back(line.front());
            if (line.size() >= 2 && line.size() <= 0xFFFF) Append(U_WMRPOLYLINE_set(std::uint16_t(line.size()), line.data()));
        }
        Release();
    }

    void Pixels(const MetafilePixels& pixels) override {
        std::vector<char> bgra = pixels.bgra;
        const U_BITMAPINFOHEADER header =
            bitmapinfoheader_set(pixels.width, pixels.height, 1, 32, U_BI_RGB, std::uint32_t(bgra.size()), 0, 0, 0, 0);
        PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
        // Opposite corners in logical units. With y down, the far corner has the larger y, so the
        // height comes out positive, unlike in the enhanced metafile.
        const U_POINT16 corner = At(pixels.box.minX, pixels.box.maxY), far = At(pixels.box.maxX, pixels.box.minY);
        // A record's size is 32 bits of words: bitmaps that would not fit are left out.
        if (bgra.size() < (std::size_t(1) << 30))
            Append(U_WMRSTRETCHDIB_set(corner, point16_set(std::int16_t(far.x - corner.x), std::int16_t(far.y - corner.y)),
                                       point16_set(0, 0), point16_set(std::int16_t(pixels.width), std::int16_t(pixels.height)),
                                       U_DIB_RGB_COLORS, U_SRCCOPY, reinterpret_cast<const U_BITMAPINFO*>(info),
                                       std::uint32_t(bgra.size()), bgra.data()));
        std::free(info);
    }

private:
    static std::int16_t Clamp16(double v) {
        // Same rule for NaN and rounding as Clamp32, within 16 bits.
        return v == v ? std::int16_t(std::lround(std::clamp(v, -32768.0, 32767.0))) : std::int16_t(0);
    }
    // Makes and selects a pen and a brush for the next drawing records. A missing colour becomes a
    // null pen or brush, so the player's default ones don't show. Each call needs a Release after
    // the drawing, or the handle table keeps filling up.
    void Select(const std::optional<std::uint32_t>& line, double width, const std::optional<std::uint32_t>& fill) {
        // The pen width is scaled like the coordinates, and a thin line keeps width 1: at scale
        // 93, a width of 50 becomes 1 and one of 930 becomes 10.
        const double logicalWidth = std::clamp(width / m_scale, 1.0, 32767.0);
        Append(wcreatepenindirect_set(&m_pen, m_handles,
                                      U_PEN_set(line ? U_PS_SOLID : U_PS_NULL, std::uint16_t(logicalWidth),
                                                ColourOf(line.value_or(0)))));
        Append(wselectobject_set(m_pen, m_handles));
        Append(wcreatebrushindirect_set(&m_brush, m_handles,
                                        U_WLOGBRUSH_set(fill ? U_BS_SOLID : U_BS_NULL, ColourOf(fill.value_or(0)), 0)));
        Append(wselectobject_set(m_brush, m_handles));
    }
    // The objects go once their drawing is done; the stock ones were never
    // taken, so nothing is selected in their place.
    void Release() {
        Append(wdeleteobject_set(&m_pen, m_handles));
        Append(wdeleteobject_set(&m_brush, m_handles));
    }

    MetafileArea m_area;
    double m_scale;
    WMFHANDLES* m_handles = nullptr;
    // Handles given by the create calls in Select, valid until Release.
    std::uint32_t m_pen = 0, m_brush = 0;
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_largest = 0;
    bool m_failed = false;
};

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
// Low byte first, as the format wants on any machine: 0x0300 is stored as 00 03. The bytes must
// already exist, since nothing is added.
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = std::uint8_t(value), bytes[at + 1] = std::uint8_t(value >> 8);
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(value >> (8 * i));
}

}  // namespace

// Size in hundredths of a millimetre, at 100 internal units each: 254000 units give 2540, one
// inch. The sums are done in 64 bits so that far-apart edges don't overflow. An area under 100
// units on a side, or with its edges swapped, gives none.
std::optional<MetafileFrame> FrameOfArea(const MetafileArea& area) {
    const std::int64_t width = (std::int64_t{area.right} - area.left) / 100;
    const std::int64_t height = (std::int64_t{area.top} - area.bottom) / 100;
    if (width <= 0 || height <= 0 || width > std::numeric_limits<std::int32_t>::max() ||
        height > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return MetafileFrame{std::int32_t(width), std::int32_t(height)};
}

std::optional<std::vector<std::uint8_t>> WriteEnhancedMetafile(const CDrawModel& model, const WNodeHandle& page,
                                                               bool selectionOnly, const MetafileArea& area,
                                                               const char* description) {
    const std::optional<MetafileFrame> frame = FrameOfArea(area);
    if (!frame || page.IsNull()) return std::nullopt;
    // Must outlive the sink, which appends to it by reference.
    RecordList out;
    // A reference device of 1/100 mm pixels, so that device units are the frame's.
    const U_RECTL frameRect = rectl_set(point32_set(0, 0), point32_set(frame->width, frame->height));
    std::size_t descriptionLength = 0;
    // A null description is written as an empty one.
    uint16_t* text = U_Utf8ToUtf16le(description ? description : "", 0, &descriptionLength);
    std::vector<uint16_t> units(text, text + descriptionLength);
    std::free(text);
    units.push_back(0);
    units.push_back(0);  // the description ends with two empty strings
    // The device is 254000 pixels over 2540 mm, so 100 pixels make a millimetre. Bounds in pixels
    // and frame in hundredths of a millimetre then have the same numbers, and one rectangle serves
    // for both.
    out.Append(U_EMRHEADER_set(frameRect, frameRect, nullptr, U_CBSTR(units.size()), units.data(),
                               sizel_set(254000, 254000), sizel_set(2540, 2540), 0));
    // Comes before the extents, which a player ignores in the fixed mapping modes.
    out.Append(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    out.Append(U_EMRSETWINDOWORGEX_set(point32_set(area.left, area.top)));
    out.Append(U_EMRSETWINDOWEXTEX_set(sizel_set(254000, 254000)));
    out.Append(U_EMRSETVIEWPORTORGEX_set(point32_set(0, 0)));
    // Against the window's 254000 this makes 100 internal units one device unit, and the minus
    // turns y over: a point 25400 below the area's top lands at device y 254.
    out.Append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(2540, -2540)));
    out.Append(U_EMRSETBKMODE_set(U_TRANSPARENT));

    EmfSink sink(out);
    WalkDrawing(model, page, selectionOnly, sink);

    out.AppendEnd();
    if (out.Failed()) return std::nullopt;
    // The header's totals: bytes, records and the object slots used (slot 0 is the file's own).
    std::vector<std::uint8_t>& bytes = out.Bytes();
    // Known only now that the end record is in. The offsets are those of the fixed header at the
    // start of the bytes, which exists because a failed header record has already returned above.
    PutU32(bytes, 48, std::uint32_t(bytes.size()));
    PutU32(bytes, 52, out.Count());
    // Three slots: 0, the pen and the brush, however many shapes there are.
    bytes[56] = 3, bytes[57] = 0;
    // The name is a reference into the record list, so without the move the whole file would be
    // copied.
    return std::move(bytes);
}

std::optional<std::vector<std::uint8_t>> WriteWindowsMetafile(const CDrawModel& model, const WNodeHandle& page,
                                                              bool selectionOnly, const MetafileArea& area) {
    const std::optional<MetafileFrame> frame = FrameOfArea(area);
    if (!frame || page.IsNull()) return std::nullopt;
    const double spanX = double(area.right) - area.left, spanY = double(area.top) - area.bottom;
    // Whole internal units per logical unit, chosen so that the longer side stays within 32000,
    // below the 16-bit limit of 32767. An area of 2100000 by 2970000 gives 92.8, rounded up to 93,
    // and a window of 22580 by 31935.
    const double scale = std::max(1.0, std::ceil(std::max(spanX, spanY) / 32000));
    WmfSink sink(area, scale);
    sink.Append(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    // The origin is 0 because At has already taken the area's corner off the coordinates.
    sink.Append(U_WMRSETWINDOWORG_set(point16_set(0, 0)));
    sink.Append(U_WMRSETWINDOWEXT_set(point16_set(std::int16_t(spanX / scale), std::int16_t(spanY / scale))));
    sink.Append(U_WMRSETBKMODE_set(U_TRANSPARENT));
    WalkDrawing(model, page, selectionOnly, sink);
    // Goes through Append as well, so it counts in the sizes and in the failure check.
    sink.Append(U_WMREOF_set());
    if (sink.Failed()) return std::nullopt;
    // The 18-byte header: a memory metafile of version 3, sizes in words.
    std::vector<std::uint8_t> bytes(18, 0);
    // The header is filled in after the records are added, because its size field covers the whole
    // file, itself included.
    bytes.insert(bytes.end(), sink.Bytes().begin(), sink.Bytes().end());
    PutU16(bytes, 0, 1);
    // The header's own length in words: 18 bytes.
    PutU16(bytes, 2, 9);
    PutU16(bytes, 4, 0x0300);
    PutU32(bytes, 6, std::uint32_t(bytes.size() / 2));
    PutU16(bytes, 10, sink.Objects());
    // The largest single record in words, which lets a player set aside one buffer for reading
    // them all.
    PutU32(bytes, 12, sink.Largest());
    return bytes;
}
