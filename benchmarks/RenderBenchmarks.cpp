// Drawing a page of 10,000 mixed shapes (closed Bézier curves, rounded
// rectangles, text, fountain fills), antialiased, through the renderer
// against the same cairo and pango calls made directly; and the view's
// raster drawn through the display classes against the aliased spans they
// used to paint.
#include <benchmark/benchmark.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DocEngine/DisplayClasses.h"
#include "DocEngine/DrawRenderer.h"
#include "Raster/RIPDraw.h"

namespace {

// 10,000 shapes at 100 to a row make 100 rows, and at 10 units a cell they cover a square of 1000
// by 1000 units, as many as the image has pixels a side. Change one of these and the others have
// to follow, or the shapes run off the image or leave part of it blank.
constexpr int kShapes = 10000;
constexpr int kImageSide = 1000;
constexpr double kCell = 10;  // document units per shape
constexpr int kPerRow = 100;

// The shapes as plain numbers, for the direct calls.
struct Shape {
    int kind;  // 0 curve, 1 rounded rectangle, 2 text, 3 fountain
    double x, y;
    std::uint32_t colour;
};

// Nothing here is random, so the renderer and the direct calls get the same drawing. Shape 250 is
// a text (250 % 4 = 2) at x = 50 * 10 = 500, y = 2 * 10 = 20. The colour product is unsigned, so
// it wraps without overflow, and the mask keeps 24 bits: shape 1 gets 0x3779B1.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    for (int i = 0; i < kShapes; ++i)
        shapes.push_back({i % 4, (i % kPerRow) * kCell, (i / kPerRow) * kCell, (i * 2654435761u) & 0xFFFFFF});
    return shapes;
}

// The model's version of a shape. Its sizes are repeated as literals in DrawDirectly, and the
// comparison holds only while the two agree. The box, fill and half-unit black outline are set for
// every kind first, and the cases then replace what differs.
NodeData Node(const Shape& s) {
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.x = s.x, data.geometry.y = s.y, data.geometry.w = 8, data.geometry.h = 8;
    data.fill = Fill::Uniform(s.colour);
    data.outline = Outline::Solid(0.5, 0);
    switch (s.kind) {
    case 0:
        data.objectType = OBJ_CURVE;
        // One Bézier segment and a straight line back to the start. The controls lie 9 units up,
        // but the curve itself peaks at 0.75 * 9 = 6.75, so it stays within its cell.
        data.geometry.path = std::vector<CurveNode>{CurveNode::MoveTo(s.x, s.y), CurveNode::ControlAt(s.x + 3, s.y + 9),
                                                    CurveNode::ControlAt(s.x + 6, s.y + 9), CurveNode::CurveTo(s.x + 8, s.y),
                                                    CurveNode::LineTo(s.x, s.y)};
        data.geometry.path.CloseLast();
        break;
    case 1:
        data.geometry.radii.fill(2);
        break;
    case 2:
        data.objectType = OBJ_ARTISTIC_TEXT;
        // A text carries its colour in its own base style, so the fill and outline set above are
        // taken away again; the direct version paints bare glyphs too.
        data.fill = Fill::None();
        data.outline = Outline();
        data.geometry.text.edit().text = L"Text";
        data.geometry.text.edit().base.size = 4;
        data.geometry.text.edit().base.color = MakeRgbColorSpec(s.colour);
        break;
    default: {
        FountainFill fountain;
        fountain.stops = {{0, MakeRgbColorSpec(s.colour)}, {1, MakeRgbColorSpec(0xFFFFFF)}};
        data.fill = Fill::Fountain(fountain);
        break;
    }
    }
    return data;
}

// Adds every shape to the active layer inside one BeginChanges and EndChanges pair. The caller
// owns the model and must keep it alive while a renderer draws from it.
std::unique_ptr<CDrawModel> Drawing(const std::vector<Shape>& shapes) {
    auto model = std::make_unique<CDrawModel>();
    model->BeginChanges();
    for (const Shape& s : shapes) model->CreateNode(model->GetActiveLayer(), Node(s));
    model->EndChanges();
    return model;
}

// Document units (y up) of the shapes' square onto the image.
void SetPageMatrix(cairo_t* cr) {
    const double scale = kImageSide / (kPerRow * kCell);
    cairo_matrix_t m;
    // Cairo's y runs down, so y is negated and shifted by the image height: with a scale of 1, the
    // point (500, 20) lands on pixel position (500, 980).
    cairo_matrix_init(&m, scale, 0, 0, -scale, 0, kImageSide);
    cairo_set_matrix(cr, &m);
}

// Splits 0xRRGGBB into the 0 to 1 range cairo expects: 0x3779B1 becomes 55/255, 121/255 and
// 177/255.
void Rgb(cairo_t* cr, std::uint32_t c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Strokes and then clears the current path, which is why callers fill with cairo_fill_preserve
// first. It also replaces the source, so the fill colour must be set again for the next shape.
void StrokeHalfUnit(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

// The same drawing by hand: one path, fill and stroke per shape, one pango layout per text.
void DrawDirectly(cairo_t* cr, const std::vector<Shape>& shapes, PangoContext* context) {
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    // An absolute size is counted in pango units, PANGO_SCALE to one unit of the layout, so the 4
    // points are turned into document units first. The 4 has to match the text size in Node.
    pango_font_description_set_absolute_size(font, DocUnits::FromPoints(4) * PANGO_SCALE);
    for (const Shape& s : shapes) {
        // The text case moves the current point, and cairo_restore does not bring back an earlier
        // path, so whatever is left is dropped before the next shape.
        cairo_new_path(cr);
        switch (s.kind) {
        case 0:
            cairo_move_to(cr, s.x, s.y);
            cairo_curve_to(cr, s.x + 3, s.y + 9, s.x + 6, s.y + 9, s.x + 8, s.y);
            cairo_close_path(cr);
            Rgb(cr, s.colour);
            cairo_fill_preserve(cr);
            StrokeHalfUnit(cr);
            break;
        case 1: {
            // k is how far each control point lies from the end of its straight edge, 1.1046 for a
            // radius of 2. The first corner runs from (x + 6, y) to (x + 8, y + 2) with controls
            // (x + 7.1046, y) and (x + 8, y + 0.8954).
            const double r = 2, k = 0.5522847498 * r;
            cairo_move_to(cr, s.x + r, s.y);
            cairo_line_to(cr, s.x + 8 - r, s.y);
            cairo_curve_to(cr, s.x + 8 - r + k, s.y, s.x + 8, s.y + r - k, s.x + 8, s.y + r);
            cairo_line_to(cr, s.x + 8, s.y + 8 - r);
            cairo_curve_to(cr, s.x + 8, s.y + 8 - r + k, s.x + 8 - r + k, s.y + 8, s.x + 8 - r, s.y + 8);
            cairo_line_to(cr, s.x + r, s.y + 8);
            cairo_curve_to(cr, s.x + r - k, s.y + 8, s.x, s.y + 8 - r + k, s.x, s.y + 8 - r);
            cairo_line_to(cr, s.x, s.y + r);
            cairo_curve_to(cr, s.x, s.y + r - k, s.x + r - k, s.y, s.x + r, s.y);
            cairo_close_path(cr);
            Rgb(cr, s.colour);
            cairo_fill_preserve(cr);
            StrokeHalfUnit(cr);
            break;
        }
        case 2: {
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, font);
            pango_layout_set_text(layout, "Text", -1);
            cairo_save(cr);
            cairo_translate(cr, s.x, s.y);
            // The page matrix points y up, which would draw the glyphs upside down. This flips
            // them back around the shape's corner, and the save and restore keep the flip from the
            // shapes that follow.
            cairo_scale(cr, 1, -1);
            // Pango draws a layout from its top left, so the start is raised by the baseline's
            // depth to set the baseline on s.y.
            cairo_move_to(cr, 0, -pango_layout_get_baseline(layout) / double(PANGO_SCALE));
            Rgb(cr, s.colour);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
            g_object_unref(layout);
            break;
        }
        default: {
            cairo_rectangle(cr, s.x, s.y, 8, 8);
            cairo_pattern_t* gradient = cairo_pattern_create_linear(s.x, s.y, s.x + 8, s.y);
            cairo_pattern_add_color_stop_rgb(gradient, 0, ((s.colour >> 16) & 0xFF) / 255.0,
                                             ((s.colour >> 8) & 0xFF) / 255.0, (s.colour & 0xFF) / 255.0);
            cairo_pattern_add_color_stop_rgb(gradient, 1, 1, 1, 1);
            cairo_pattern_set_extend(gradient, CAIRO_EXTEND_PAD);
            cairo_set_source(cr, gradient);
            // The context holds its own reference to the gradient, so ours can go at once; the
            // stroke's new source then releases the last one.
            cairo_pattern_destroy(gradient);
            cairo_fill_preserve(cr);
            StrokeHalfUnit(cr);
            break;
        }
        }
    }
    pango_font_description_free(font);
}

// The context is made from the surface, so surface must stay declared before cr: members are
// initialised in that order.
struct Canvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kImageSide, kImageSide);
    cairo_t* cr = cairo_create(surface);
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void Clear() {
        // The page matrix is set once, before the timed loop, so clearing must put it back, along
        // with the source colour.
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_restore(cr);
    }
};

void BM_RendererMixedPage(benchmark::State& state) {
    const auto model = Drawing(Shapes());
    Canvas canvas;
    SetPageMatrix(canvas.cr);
    for (auto _ : state) {
        canvas.Clear();
        // A new renderer each pass, so its setup is timed with the drawing, while building the
        // model is not.
        DrawRenderer(*model, {}).DrawPage(canvas.cr, model->GetPage(1));
        cairo_surface_flush(canvas.surface);
    }
}

void BM_DirectCairoMixedPage(benchmark::State& state) {
    const std::vector<Shape> shapes = Shapes();
    // The drawing is made though unused, so that both runs start from the
    // same state of the heap (it slows later allocations alike).
    const auto model = Drawing(shapes);
    // The context and its font options are made once, outside the timing, and must be set before
    // the first layout is created from it. Hinting and rounding are off, so glyphs keep their
    // fractional positions.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    Canvas canvas;
    SetPageMatrix(canvas.cr);
    for (auto _ : state) {
        canvas.Clear();
        DrawDirectly(canvas.cr, shapes, context);
        cairo_surface_flush(canvas.surface);
    }
    g_object_unref(context);
}

// ---- the view's raster: the display classes against the old spans ----

// `count` boxes on a grid over the image's square, filled and outlined.
std::unique_ptr<CDrawModel> Boxes(int count) {
    // 10,000 boxes give 100 a row in cells of 10 units, and 400 give 20 a row in cells of 50. A
    // count that is no square, such as 10, gives 4 a row and leaves the last row short.
    const int perRow = int(std::ceil(std::sqrt(double(count))));
    const double cell = kPerRow * kCell / perRow;
    auto model = std::make_unique<CDrawModel>();
    model->BeginChanges();
    for (int i = 0; i < count; ++i) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = (i % perRow) * cell, data.geometry.y = (i / perRow) * cell;
        data.geometry.w = data.geometry.h = cell * 0.8;
        data.fill = Fill::Uniform((i * 2654435761u) & 0xFFFFFF);
        data.outline = Outline::Solid(0.5, 0);
        model->CreateNode(model->GetActiveLayer(), data);
    }
    model->EndChanges();
    return model;
}

WOffScreenViewImage::ImageAttributes ViewAttributes() {
    // Top is 1000 and bottom 0, as document y points up; at 1000 pixels a side, one unit is one
    // pixel.
    return {{0, LONG(kPerRow * kCell), LONG(kPerRow * kCell), 0}, kImageSide, kImageSide, 1};
}

void BM_DisplayClassesBoxes(benchmark::State& state) {
    const auto model = Boxes(int(state.range(0)));
    WOffScreenViewImage image;
    image.SetImageAttributes(ViewAttributes());
    image.ConvertToType(1);
    for (auto _ : state) {
        // The white background is painted inside the timing here and in BM_OldSpansBoxes alike, so
        // the two differ only in how the boxes are drawn.
        RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF);
        CNormalDisplay display(model.get(), nullptr, nullptr, &image);
        display.SetPage(model->GetPage(1));
        display.StartDisplay(nullptr);
        display.DoDisplay(nullptr);
        display.EndDisplay(nullptr);
    }
}

// What the display classes painted before the renderer: even-odd spans
// sampled at pixel centres and one-pixel lines, aliased.
void OldSpans(RIPImage* raster, const CDrawModel& model, const WOffScreenViewImage& image) {
    const int height = RIPGetHeight(raster), width = RIPGetWidth(raster);
    const double sx = image.ScaleX(), sy = image.ScaleY();
    const auto& logical = image.GetImageAttributes().logical;
    std::vector<double> crossings;
    for (WNodeHandle node = model.GetNextInTree(model.GetPage(1), model.GetPage(1)); node;
         node = model.GetNextInTree(node, model.GetPage(1))) {
        const NodeData* data = model.GetData(node);
        // The walk also meets nodes that are not objects, such as the layer, which have nothing to
        // paint. Only x, y, w and h are read from an object, which is enough for what Boxes makes.
        if (data->treeType != TREE_OBJECT) continue;
        const Geometry& g = data->geometry;
        const double px[4] = {g.x, g.x + g.w, g.x + g.w, g.x}, py[4] = {g.y, g.y, g.y + g.h, g.y + g.h};
        double dx[4], dy[4];
        for (int i = 0; i < 4; ++i) dx[i] = (px[i] - logical.left) * sx, dy[i] = (py[i] - logical.top) * sy;
        const std::uint32_t rgb = ColorToRgb(data->fill.color);
        // COLORREF keeps red in its low byte, the reverse of the packed rgb: 0x3779B1 turns into
        // 0xB17937.
        const COLORREF fill = RGB(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb));
        const double top = *std::min_element(dy, dy + 4), bottom = *std::max_element(dy, dy + 4);
        for (int y = std::max(0, int(std::floor(top))); y <= std::min(height - 1, int(std::ceil(bottom))); ++y) {
            const double cy = y + 0.5;
            crossings.clear();
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                // An edge counts only if exactly one end is at or before the row's centre. That
                // skips horizontal edges, which would divide by zero below, and counts a shared
                // corner once, so crossings come in pairs.
                if ((dy[i] <= cy) == (dy[j] <= cy)) continue;
                crossings.push_back(dx[i] + (cy - dy[i]) * (dx[j] - dx[i]) / (dy[j] - dy[i]));
            }
            std::sort(crossings.begin(), crossings.end());
            // Written as i + 1 < size because size() - 1 would wrap round on a row with no
            // crossings.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // A pixel belongs to the span if its centre does: crossings at 10 and 18 give x0 =
                // 10 and x1 = 18, so pixels 10 to 17 are filled. A span that covers no centre,
                // such as 10.6 to 11.4, gives x0 = x1 and is dropped.
                const int x0 = std::max(0, int(std::ceil(crossings[i] - 0.5)));
                const int x1 = std::min(width, int(std::ceil(crossings[i + 1] - 0.5)));
                if (x1 > x0) RIPFastSolidRect(raster, {x0, height - 1 - y, x1 - 1, height - 1 - y}, fill);
            }
        }
        // The outline comes after the fill so that it stays on top, and it is one pixel wide
        // whatever width the node's outline has.
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            RIPLine(raster, int(std::floor(dx[i])), height - 1 - int(std::floor(dy[i])), int(std::floor(dx[j])),
                    height - 1 - int(std::floor(dy[j])), 0);
        }
    }
}

void BM_OldSpansBoxes(benchmark::State& state) {
    const auto model = Boxes(int(state.range(0)));
    WOffScreenViewImage image;
    image.SetImageAttributes(ViewAttributes());
    image.ConvertToType(1);
    for (auto _ : state) {
        RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF);
        OldSpans(image.GetRaster(), *model, image);
    }
}

}  // namespace

BENCHMARK(BM_RendererMixedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectCairoMixedPage)->Unit(benchmark::kMillisecond);
// 10,000 boxes of 8 pixels, and 400 of 40.
BENCHMARK(BM_DisplayClassesBoxes)->Arg(10000)->Arg(400)->Unit(benchmark::kMillisecond);
// The same counts as the display classes get, so the times can be compared pair by pair.
BENCHMARK(BM_OldSpansBoxes)->Arg(10000)->Arg(400)->Unit(benchmark::kMillisecond);
