#include "DocEngine/MetafileWriter.h"

#include <uemf.h>
#include <uemf_utf.h>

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
constexpr int kRasterMaxSide = 4096;

// Records made by libuemf (malloc'd, their size at offset 4), collected in order.
class RecordList {
public:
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
        const std::uint32_t words[5] = {U_EMR_EOF, 20, 0, 16, 20};
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(words);
        m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(words));
        ++m_records;
    }
    bool Failed() const noexcept { return m_failed; }
    std::vector<std::uint8_t>& Bytes() noexcept { return m_bytes; }
    std::uint32_t Count() const noexcept { return m_records; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_records = 0;
    bool m_failed = false;
};

std::int32_t Clamp32(double value) {
    if (!(value == value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::lround(std::clamp(value, low, high)));
}

U_POINTL Point(double x, double y) { return point32_set(Clamp32(x), Clamp32(y)); }

U_COLORREF ColourOf(std::uint32_t rgb) { return U_RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// True when the node is selected or lies inside a selected node.
bool InSelection(const CDrawModel& model, WNodeHandle node) {
    for (; node; node = model.GetParent(node))
        if (model.IsSelected(node)) return true;
    return false;
}

class EmfShapes {
public:
    EmfShapes(const CDrawModel& model, RecordList& out) : m_model(model), m_out(out), m_renderer(model, Options()) {}

    void Draw(const WNodeHandle& node) {
        MATRIX world;
        if (!m_renderer.IsDrawn(node, &world)) return;
        const NodeData* data = m_model.GetData(node);
        if (!data || data->treeType != TREE_OBJECT || data->objectType == OBJ_GROUP) return;
        ObjectShape(*data, world, m_path);
        if (m_path.IsEmpty()) {
            DrawAsPixels(node, *data, world);
            return;
        }
        DrawShape(*data, m_path.Transformed(world));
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
        return std::nullopt;
    }

    void DrawShape(const NodeData& data, const ShapePath& path) {
        const std::optional<std::uint32_t> fill = path.HasClosedSubpath() ? FillColour(data.fill) : std::nullopt;
        const std::optional<std::uint32_t> line =
            data.outline.IsNone() ? std::nullopt : m_renderer.Colours().ToDisplayRgb(data.outline.color);
        if (!fill && !line) return;
        const auto box = path.ControlBox();
        if (!box) return;
        const U_RECTL bounds = rectl_set(Point(box->left, box->top), Point(box->right, box->bottom));

        if (line) {
            PU_EXTLOGPEN pen = extlogpen_set(U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_FLAT | U_PS_JOIN_MITER,
                                             std::uint32_t(std::max<std::int32_t>(1, Clamp32(data.outline.width))),
                                             U_BS_SOLID, ColourOf(*line), 0, 0, nullptr);
            m_out.Append(U_EMREXTCREATEPEN_set(kPen, nullptr, 0, nullptr, pen));
            std::free(pen);
            m_out.Append(U_EMRSELECTOBJECT_set(kPen));
        } else {
            m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        }
        if (fill) {
            m_out.Append(U_EMRCREATEBRUSHINDIRECT_set(kBrush, logbrush_set(U_BS_SOLID, ColourOf(*fill), 0)));
            m_out.Append(U_EMRSELECTOBJECT_set(kBrush));
        } else {
            m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_BRUSH));
        }
        m_out.Append(U_EMRSETPOLYFILLMODE_set(data.geometry.nonZeroWinding ? U_WINDING : U_ALTERNATE));
        m_out.Append(U_EMRBEGINPATH_set());
        for (const ShapePath::Op& op : path.ops()) {
            switch (op.kind) {
            case ShapePath::Op::Move: m_out.Append(U_EMRMOVETOEX_set(Point(op.p[0].x, op.p[0].y))); break;
            case ShapePath::Op::Line: m_out.Append(U_EMRLINETO_set(Point(op.p[0].x, op.p[0].y))); break;
            case ShapePath::Op::Curve: {
                const U_POINTL points[3] = {Point(op.p[0].x, op.p[0].y), Point(op.p[1].x, op.p[1].y),
                                            Point(op.p[2].x, op.p[2].y)};
                m_out.Append(U_EMRPOLYBEZIERTO_set(bounds, 3, points));
                break;
            }
            case ShapePath::Op::Close: m_out.Append(U_EMRCLOSEFIGURE_set()); break;
            }
        }
        m_out.Append(U_EMRENDPATH_set());
        if (fill && line) m_out.Append(U_EMRSTROKEANDFILLPATH_set(bounds));
        else if (fill) m_out.Append(U_EMRFILLPATH_set(bounds));
        else m_out.Append(U_EMRSTROKEPATH_set(bounds));
        m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        m_out.Append(U_EMRSELECTOBJECT_set(U_NULL_BRUSH));
        if (line) m_out.Append(U_EMRDELETEOBJECT_set(kPen));
        if (fill) m_out.Append(U_EMRDELETEOBJECT_set(kBrush));
    }

    // The renderer's pixels of the object over its box, with their alpha.
    void DrawAsPixels(const WNodeHandle& node, const NodeData& data, const MATRIX& world) {
        const std::optional<DrawBox> box = ObjectWorldBounds(m_model, node);
        if (!box || !(box->maxX > box->minX) || !(box->maxY > box->minY)) return;
        const double width = box->maxX - box->minX, height = box->maxY - box->minY;
        double scale = kRasterDpi / kUnitsPerInch;
        scale = std::min({scale, kRasterMaxSide / width, kRasterMaxSide / height});
        const int pw = std::max(1, int(std::ceil(width * scale))), ph = std::max(1, int(std::ceil(height * scale)));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
        cairo_t* cr = cairo_create(surface);
        cairo_matrix_t toDevice;
        cairo_matrix_init(&toDevice, scale, 0, 0, -scale, -box->minX * scale, box->maxY * scale);
        cairo_set_matrix(cr, &toDevice);
        m_renderer.DrawObject(cr, data, world);
        cairo_destroy(cr);
        cairo_surface_flush(surface);

        // Bottom row first; cairo's premultiplied pixels undone.
        std::vector<char> pixels(std::size_t(pw) * std::size_t(ph) * 4);
        const unsigned char* rows = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < ph; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * stride);
            char* out = pixels.data() + std::size_t(ph - 1 - y) * std::size_t(pw) * 4;
            for (int x = 0; x < pw; ++x) {
                const std::uint32_t p = in[x];
                const unsigned a = p >> 24;
                auto un = [a](unsigned c) { return char(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
                out[4 * x] = un(p & 0xFF), out[4 * x + 1] = un((p >> 8) & 0xFF), out[4 * x + 2] = un((p >> 16) & 0xFF);
                out[4 * x + 3] = char(a);
            }
        }
        cairo_surface_destroy(surface);
        const U_BITMAPINFOHEADER header =
            bitmapinfoheader_set(pw, ph, 1, 32, U_BI_RGB, std::uint32_t(pixels.size()), 0, 0, 0, 0);
        PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
        const U_RECTL bounds = rectl_set(Point(box->minX, box->maxY), Point(box->maxX, box->minY));
        // The destination's height is negative: logical y grows upwards and
        // the rows go from the bottom.
        m_out.Append(U_EMRSTRETCHDIBITS_set(bounds, Point(box->minX, box->maxY), Point(width, -height),
                                            point32_set(0, 0), point32_set(pw, ph), U_DIB_RGB_COLORS, U_SRCCOPY,
                                            info, std::uint32_t(pixels.size()), pixels.data()));
        std::free(info);
    }

    const CDrawModel& m_model;
    RecordList& m_out;
    DrawRenderer m_renderer;
    ShapePath m_path;
};

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(value >> (8 * i));
}

}  // namespace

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
    RecordList out;
    // A reference device of 1/100 mm pixels, so that device units are the frame's.
    const U_RECTL frameRect = rectl_set(point32_set(0, 0), point32_set(frame->width, frame->height));
    std::size_t descriptionLength = 0;
    uint16_t* text = U_Utf8ToUtf16le(description ? description : "", 0, &descriptionLength);
    std::vector<uint16_t> units(text, text + descriptionLength);
    std::free(text);
    units.push_back(0);
    units.push_back(0);  // the description ends with two empty strings
    out.Append(U_EMRHEADER_set(frameRect, frameRect, nullptr, U_CBSTR(units.size()), units.data(),
                               sizel_set(254000, 254000), sizel_set(2540, 2540), 0));
    out.Append(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    out.Append(U_EMRSETWINDOWORGEX_set(point32_set(area.left, area.top)));
    out.Append(U_EMRSETWINDOWEXTEX_set(sizel_set(254000, 254000)));
    out.Append(U_EMRSETVIEWPORTORGEX_set(point32_set(0, 0)));
    out.Append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(2540, -2540)));
    out.Append(U_EMRSETBKMODE_set(U_TRANSPARENT));

    EmfShapes shapes(model, out);
    for (DrawingWalk walk(model, page); walk.Current(); walk.Next())
        if (!selectionOnly || InSelection(model, walk.Current())) shapes.Draw(walk.Current());

    out.AppendEnd();
    if (out.Failed()) return std::nullopt;
    // The header's totals: bytes, records and the object slots used (slot 0 is the file's own).
    std::vector<std::uint8_t>& bytes = out.Bytes();
    PutU32(bytes, 48, std::uint32_t(bytes.size()));
    PutU32(bytes, 52, out.Count());
    bytes[56] = 3, bytes[57] = 0;
    return std::move(bytes);
}
