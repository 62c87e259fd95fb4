#include "DocEngine/DisplayClasses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Raster/RIPDraw.h"

namespace {

constexpr COLORREF kWireColour = 0x000000;
constexpr COLORREF kBitmapBoxColour = 0x808080;
constexpr COLORREF kGuidelineColour = 0xFF0000;  // blue (0x00BBGGRR)

// 0xRRGGBB as stored in fills and outlines to a COLORREF (red low).
COLORREF ToColorRef(std::uint32_t rgb) { return RGB(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb)); }

struct PointD {
    double x, y;
};

PointD Apply(const MATRIX& m, double x, double y) { return {m.ApplyX(x, y), m.ApplyY(x, y)}; }

// Draws device-pixel shapes into the image's raster (rows from the bottom).
class DevicePainter {
public:
    DevicePainter(WOffScreenViewImage& image, bool pattern)
        : m_image(image), m_raster(image.GetRaster()), m_height(RIPGetHeight(m_raster)), m_pattern(pattern) {}

    // Far-off points are pulled in so that pixel arithmetic stays in range.
    PointD ToDevice(const PointD& p) const {
        constexpr double kFar = 1e7;
        return {std::clamp(m_image.DeviceX(p.x), -kFar, kFar), std::clamp(m_image.DeviceY(p.y), -kFar, kFar)};
    }

    // Pixels x0 <= x < x1 of device row y.
    void Span(int y, int x0, int x1, COLORREF colour) {
        if (x1 <= x0) return;
        const int row = m_height - 1 - y;
        if (!m_pattern) {
            RIPFastSolidRect(m_raster, {x0, row, x1 - 1, row}, colour);
            return;
        }
        for (int x = x0; x < x1; ++x)
            if (((x + y) & 1) == 0) RIPFastSolidRect(m_raster, {x, row, x, row}, colour);
    }

    void Line(const PointD& a, const PointD& b, COLORREF colour) {
        RIPLine(m_raster, int(std::floor(a.x)), m_height - 1 - int(std::floor(a.y)), int(std::floor(b.x)),
                m_height - 1 - int(std::floor(b.y)), colour);
    }

    void Outline(const std::vector<PointD>& polygon, bool closed, COLORREF colour) {
        for (size_t i = 0; i + 1 < polygon.size(); ++i) Line(polygon[i], polygon[i + 1], colour);
        if (closed && polygon.size() > 2) Line(polygon.back(), polygon.front(), colour);
    }

    // Even-odd fill sampled at pixel centres.
    void FillPolygon(const std::vector<PointD>& polygon, COLORREF colour) {
        if (polygon.size() < 3) return;
        double top = polygon[0].y, bottom = polygon[0].y;
        for (const PointD& p : polygon) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        std::vector<double> crossings;
        const int firstRow = std::max(0, int(std::floor(top)));
        const int lastRow = std::min(m_height - 1, int(std::ceil(bottom)));
        for (int y = firstRow; y <= lastRow; ++y) {
            const double cy = y + 0.5;
            crossings.clear();
            for (size_t i = 0; i < polygon.size(); ++i) {
                const PointD& a = polygon[i];
                const PointD& b = polygon[(i + 1) % polygon.size()];
                if ((a.y <= cy) == (b.y <= cy)) continue;
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            const int width = RIPGetWidth(m_raster);
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                Span(y, std::max(0, int(std::ceil(crossings[i] - 0.5))),
                     std::min(width, int(std::ceil(crossings[i + 1] - 0.5))), colour);
        }
    }

private:
    WOffScreenViewImage& m_image;
    RIPImage* m_raster;
    int m_height;
    bool m_pattern;
};

std::vector<PointD> BoxPolygon(const MATRIX& m, double x, double y, double w, double h) {
    return {Apply(m, x, y), Apply(m, x + w, y), Apply(m, x + w, y + h), Apply(m, x, y + h)};
}

std::vector<PointD> EllipsePolygon(const MATRIX& m, const Geometry& g) {
    constexpr int kSteps = 96;
    std::vector<PointD> points;
    points.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const double t = 2 * M_PI * i / kSteps;
        points.push_back(Apply(m, g.x + g.w / 2 * (1 + std::cos(t)), g.y + g.h / 2 * (1 + std::sin(t))));
    }
    return points;
}

}  // namespace

CScreenDisplay2::CScreenDisplay2(CDrawModel* document, void*, void*, WOffScreenViewImage* image)
    : m_document(document), m_image(image) {}

bool CScreenDisplay2::IsValid() const {
    return m_document && m_image && m_image->GetRaster() && m_document->Contains(m_page) && !m_ended;
}

bool CScreenDisplay2::StartDisplay(__CGIDC* dc) {
    m_dc = dc;
    m_started = true;
    if (!m_next || !m_document || !m_document->Contains(m_next)) m_next = m_page;
    if (m_next == m_page) m_next = FirstNode();
    return IsValid();
}

WNodeHandle CScreenDisplay2::FirstNode() const {
    return m_document ? m_document->GetNextInTree(m_page, m_page) : WNodeHandle();
}

WNodeHandle CScreenDisplay2::GetNodeToDisplayAfter(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model) return {};
    return model->GetNextInTree(node, model->GetPageOf(node));
}

bool CScreenDisplay2::IsShown(const WNodeHandle& node) const {
    for (WNodeHandle n = node; n && n != m_page; n = m_document->GetParent(n)) {
        const NodeData* data = m_document->GetData(n);
        if (!data || (data->flags & NODE_HIDDEN)) return false;
        if (!m_includeNonPrintables && !(data->flags & NODE_PRINTABLE)) return false;
    }
    return true;
}

MATRIX CScreenDisplay2::WorldMatrix(const WNodeHandle& node) const {
    MATRIX world;
    for (WNodeHandle n = node; n && n != m_page; n = m_document->GetParent(n))
        if (const NodeData* data = m_document->GetData(n)) world = world.Then(data->matrix);
    return world;
}

int CScreenDisplay2::DoDisplay(void*) {
    if (!m_started || !IsValid()) return 1;
    int drawnInSlice = 0;
    while (m_next) {
        if (m_allowAbort && drawnInSlice >= m_nodesPerSlice) return 0;
        const WNodeHandle node = m_next;
        m_next = m_document->GetNextInTree(node, m_page);
        const NodeData* data = m_document->GetData(node);
        if (!data || data->treeType != TREE_OBJECT || !IsShown(node)) continue;
        DrawObject(*data, WorldMatrix(node));
        m_last = node;
        ++drawnInSlice;
        ++m_nodesDrawn;
    }
    // Guidelines never print: an export that leaves non-printables out has none.
    if (!m_guidelinesDrawn && m_includeNonPrintables) {
        DrawGuidelines();
        m_guidelinesDrawn = true;
    }
    return 1;
}

// The master page's guidelines lie over every page, across the whole image.
void CScreenDisplay2::DrawGuidelines() {
    const WNodeHandle master = m_document->GetMasterPage();
    if (!master) return;
    DevicePainter painter(*m_image, false);
    const double width = RIPGetWidth(m_image->GetRaster()), height = RIPGetHeight(m_image->GetRaster());
    for (WNodeHandle node = m_document->GetFirstChild(master); node; node = m_document->GetNextInTree(node, master)) {
        const NodeData* data = m_document->GetData(node);
        if (!data || data->objectType != OBJ_GUIDELINE) continue;
        bool hidden = false;
        for (WNodeHandle n = node; n; n = m_document->GetParent(n))
            if (const NodeData* d = m_document->GetData(n); d && (d->flags & NODE_HIDDEN)) hidden = true;
        if (hidden) continue;
        const MATRIX world = WorldMatrix(node);
        const double radians = data->geometry.angle * M_PI / 180.0;
        const PointD a = painter.ToDevice(Apply(world, data->geometry.x, data->geometry.y));
        const PointD b = painter.ToDevice(
            Apply(world, data->geometry.x + std::cos(radians), data->geometry.y + std::sin(radians)));
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The line through a and b, clipped to the image (Liang-Barsky).
        double t0 = -1e300, t1 = 1e300;
        auto clip = [&](double p, double q) {
            if (std::abs(p) < 1e-12) return q >= 0;
            const double t = q / p;
            if (p < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            return t0 <= t1;
        };
        if (!clip(-dx, a.x) || !clip(dx, width - a.x) || !clip(-dy, a.y) || !clip(dy, height - a.y)) continue;
        if (t0 < -1e299 || t1 > 1e299) continue;
        painter.Outline({PointD{a.x + t0 * dx, a.y + t0 * dy}, PointD{a.x + t1 * dx, a.y + t1 * dy}}, false,
                        kGuidelineColour);
    }
}

void CScreenDisplay2::EndDisplay(__CGIDC*) {
    m_ended = true;
    m_dc = nullptr;
}

void CScreenDisplay2::DrawObject(const NodeData& data, const MATRIX& world) {
    const int mode = Mode();
    const bool wire = mode <= 1;
    DevicePainter painter(*m_image, mode == 6);
    const Geometry& g = data.geometry;

    auto toDevice = [&](std::vector<PointD> points) {
        for (PointD& p : points) p = painter.ToDevice(p);
        return points;
    };
    auto paintShape = [&](const std::vector<PointD>& shape, bool closed) {
        const auto device = toDevice(shape);
        if (wire) {
            painter.Outline(device, closed, kWireColour);
            return;
        }
        if (closed && data.fill.kind == FILL_UNIFORM) painter.FillPolygon(device, ToColorRef(ColorSpecToRgb(data.fill.color)));
        if (data.outline.width > 0) painter.Outline(device, closed, ToColorRef(ColorSpecToRgb(data.outline.color)));
    };

    switch (data.objectType) {
    case OBJ_RECTANGLE:
        paintShape(BoxPolygon(world, g.x, g.y, g.w, g.h), true);
        break;
    case OBJ_ELLIPSE:
        paintShape(EllipsePolygon(world, g), true);
        break;
    case OBJ_CURVE: {
        std::vector<PointD> points;
        for (const CurveNode& n : g.path.nodes())
            if (n.kind != CurveNode::Control) points.push_back(Apply(world, n.x, n.y));
        paintShape(points, g.path.AllClosed());
        break;
    }
    case OBJ_PARAGRAPH_TEXT: {
        // Text shows as its box until text layout comes.
        const double w = g.w > 0 ? g.w : DocUnits::FromPoints(g.text->base.size) * 0.6 * g.text->text.GetLength();
        const double h = g.h > 0 ? g.h : DocUnits::FromPoints(g.text->base.size);
        painter.Outline(toDevice(BoxPolygon(world, g.x, g.y, w, h)), true,
                        wire ? kWireColour : ToColorRef(data.fill.kind == FILL_UNIFORM ? ColorSpecToRgb(data.fill.color) : 0));
        break;
    }
    case OBJ_BITMAP_IMAGE: {
        const auto box = toDevice(BoxPolygon(world, g.x, g.y, g.w, g.h));
        const auto& pixels = g.bitmap->pixels.get();
        const bool drawPixels = !wire && mode != 2 && g.bitmap->pixelWidth > 0 && g.bitmap->pixelHeight > 0 &&
                                pixels.size() == size_t(g.bitmap->pixelWidth) * g.bitmap->pixelHeight;
        if (!drawPixels) {
            painter.Outline(box, true, wire ? kWireColour : kBitmapBoxColour);
            break;
        }
        double x0 = box[0].x, x1 = box[0].x, y0 = box[0].y, y1 = box[0].y;
        for (const PointD& p : box) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const bool flipX = box[1].x < box[0].x, flipY = box[3].y < box[0].y;
        const int rasterWidth = RIPGetWidth(m_image->GetRaster()), rasterHeight = RIPGetHeight(m_image->GetRaster());
        const int firstX = std::max(0, int(std::ceil(x0 - 0.5))), endX = std::min(rasterWidth, int(std::ceil(x1 - 0.5)));
        const int firstY = std::max(0, int(std::ceil(y0 - 0.5))), endY = std::min(rasterHeight, int(std::ceil(y1 - 0.5)));
        for (int y = firstY; y < endY; ++y) {
            int sy = int((y + 0.5 - y0) / (y1 - y0) * g.bitmap->pixelHeight);
            sy = std::clamp(flipY ? g.bitmap->pixelHeight - 1 - sy : sy, 0, g.bitmap->pixelHeight - 1);
            for (int x = firstX; x < endX; ++x) {
                int sx = int((x + 0.5 - x0) / (x1 - x0) * g.bitmap->pixelWidth);
                sx = std::clamp(flipX ? g.bitmap->pixelWidth - 1 - sx : sx, 0, g.bitmap->pixelWidth - 1);
                const std::uint32_t rgba = pixels[size_t(sy) * g.bitmap->pixelWidth + sx];
                if ((rgba & 0xFF) == 0) continue;  // transparent
                painter.Span(y, x, x + 1, ToColorRef(rgba >> 8));
            }
        }
        break;
    }
    default:
        break;
    }
}

std::unique_ptr<COffScreenImageDisplay> MakeDisplayForMode(int mode, CDrawModel* document, void* view,
                                                           WOffScreenViewImage* image, int enhancedValue) {
    switch (mode) {
    case 1:
        return std::make_unique<CWireFrameDisplay>(document, view, nullptr, image);
    case 3:
        return std::make_unique<CNormalDisplay>(document, view, nullptr, image);
    case 4:
    case 5:
        return std::make_unique<CEnhancedSeparationsDisplay>(document, view, nullptr, image, enhancedValue);
    case 6:
        return std::make_unique<CEnhancedPatternDisplay>(document, view, nullptr, image, enhancedValue);
    default:
        return nullptr;
    }
}
