/*
 * Paints one page onto a cairo context as vectors. DrawPageVectors maps document units onto
 * points, then walks the tree below the page and paints objects in walk order. For each shown
 * object it combines the matrices of the node and its parents, then either paints a bitmap or
 * traces an outline that it fills and strokes. The helpers work in document units on top of that
 * mapping and restore the context state they change, so one object's transform never reaches the
 * next.
 */
#include "Filter/PdfPageDrawing.h"

#include <cmath>
#include <cstdint>

namespace {

// Takes 0xRRGGBB and gives cairo fractions: 0xFF8000 becomes 1.0, about 0.502 and 0.
void SetColour(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// Climbs to the page, leaving the page itself out, so a hidden or unprintable parent hides what it
// holds. A node without data counts as hidden.
bool IsShown(const CDrawModel& model, const WNodeHandle& node, const WNodeHandle& page) {
    for (WNodeHandle n = node; n && n != page; n = model.GetParent(n)) {
        const NodeData* data = model.GetData(n);
        if (!data || (data->flags & NODE_HIDDEN) || !(data->flags & NODE_PRINTABLE)) return false;
    }
    return true;
}

// The node's own matrix comes first and the outermost parent's last; turning the order round would
// move objects inside transformed groups.
MATRIX WorldMatrix(const CDrawModel& model, const WNodeHandle& node, const WNodeHandle& page) {
    MATRIX world;
    for (WNodeHandle n = node; n && n != page; n = model.GetParent(n))
        if (const NodeData* data = model.GetData(n)) world = world.Then(data->matrix);
    return world;
}

// The object's outline as a path in document coordinates, under `world`.
// False for objects that have no path.
bool ObjectPath(cairo_t* cr, const NodeData& data, const MATRIX& world, bool& closed) {
    const Geometry& g = data.geometry;
    cairo_matrix_t object;
    // Cairo takes the matrix by columns, hence d21 before d12: x becomes d11 * x + d12 * y + tx.
    cairo_matrix_init(&object, world.d11, world.d21, world.d12, world.d22, world.tx, world.ty);
    cairo_save(cr);
    cairo_transform(cr, &object);
    closed = true;
    bool made = true;
    switch (data.objectType) {
    case OBJ_RECTANGLE:
        cairo_rectangle(cr, g.x, g.y, g.w, g.h);
        break;
    case OBJ_ELLIPSE:
        // A zero scale cannot be inverted and would put the context into an error state, losing
        // everything drawn afterwards.
        if (g.w == 0 || g.h == 0) {
            made = false;
            break;
        }
        // The unit circle is stretched over the box: x 10, y 20, width 40, height 20 gives centre
        // (30, 30) and radii 20 and 10.
        cairo_translate(cr, g.x + g.w / 2, g.y + g.h / 2);
        cairo_scale(cr, g.w / 2, g.h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        break;
    case OBJ_CURVE: {
        closed = g.path.AllClosed();
        double control[4] = {};
        int controls = 0;
        bool started = false;
        for (const CurveNode& n : g.path.nodes()) {
            // Control nodes precede the end point they shape. The first two are kept; further ones
            // are only counted.
            if (n.kind == CurveNode::Control) {
                if (controls < 2) control[controls * 2] = n.x, control[controls * 2 + 1] = n.y;
                ++controls;
                continue;
            }
            // The first end point starts the path whatever its kind. A curve node with fewer than
            // two controls becomes a straight line.
            if (!started || n.kind == CurveNode::Move) cairo_move_to(cr, n.x, n.y);
            else if (n.kind == CurveNode::Curve && controls >= 2)
                cairo_curve_to(cr, control[0], control[1], control[2], control[3], n.x, n.y);
            else cairo_line_to(cr, n.x, n.y);
            started = true;
            controls = 0;
        }
        if (!started) made = false;
        else if (closed) cairo_close_path(cr);
        break;
    }
    case OBJ_PARAGRAPH_TEXT: {
        // Text shows as its box, as on screen, until text layout comes.
        const double w = g.w > 0 ? g.w : DocUnits::FromPoints(g.text->base.size) * 0.6 * g.text->text.GetLength();
        const double h = g.h > 0 ? g.h : DocUnits::FromPoints(g.text->base.size);
        cairo_rectangle(cr, g.x, g.y, w, h);
        closed = false;
        break;
    }
    default:
        made = false;
        break;
    }
    // The path keeps its place; strokes are drawn in page units.
    cairo_restore(cr);
    return made;
}

void DrawBitmap(cairo_t* cr, const Geometry& g, const MATRIX& world) {
    const auto& pixels = g.bitmap->pixels.get();
    // The sign checks come before the cast to size_t, where a negative width would turn into a
    // huge count.
    if (g.bitmap->pixelWidth <= 0 || g.bitmap->pixelHeight <= 0 || pixels.size() != size_t(g.bitmap->pixelWidth) * g.bitmap->pixelHeight ||
        g.w == 0 || g.h == 0)
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, g.bitmap->pixelWidth, g.bitmap->pixelHeight);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < g.bitmap->pixelHeight; ++y) {
        // Rows are found by the stride in bytes, which cairo may make larger than four times the
        // width.
        auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < g.bitmap->pixelWidth; ++x) {
            const std::uint32_t p = pixels[size_t(y) * g.bitmap->pixelWidth + x];
            const std::uint32_t a = p & 0xFF;
            // Pixels arrive as 0xRRGGBBAA and cairo wants premultiplied ARGB; adding 127 rounds to
            // nearest. Red 200 at alpha 128 gives 25727 / 255 = 100.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre((p >> 24) & 0xFF) << 16) | (pre((p >> 16) & 0xFF) << 8) | pre((p >> 8) & 0xFF);
        }
    }
    cairo_surface_mark_dirty(image);
    cairo_matrix_t object;
    cairo_matrix_init(&object, world.d11, world.d21, world.d12, world.d22, world.tx, world.ty);
    cairo_save(cr);
    cairo_transform(cr, &object);
    // Pixel row 0 is the top of the box (document y grows upwards).
    cairo_translate(cr, g.x, g.y + g.h);
    cairo_scale(cr, g.w / g.bitmap->pixelWidth, -g.h / g.bitmap->pixelHeight);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the pattern that setting the source has just created, so it must
    // follow that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

}  // namespace

void DrawPageVectors(cairo_t* cr, const CDrawModel& model, const WNodeHandle& page, const ExportArea& area,
                     double pointsPerUnit) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Document units, y up, onto points, y down.
    cairo_scale(cr, pointsPerUnit, -pointsPerUnit);
    // With left 100, top 500 and 2 points per unit, document point (110, 490) shifts to (10, -10)
    // and lands at (20, 20).
    cairo_translate(cr, -area.left, -area.top);
    for (WNodeHandle node = model.GetNextInTree(page, page); node; node = model.GetNextInTree(node, page)) {
        const NodeData* data = model.GetData(node);
        if (!data || data->treeType != TREE_OBJECT || !IsShown(model, node, page)) continue;
        const MATRIX world = WorldMatrix(model, node, page);
        if (data->objectType == OBJ_BITMAP_IMAGE) {
            DrawBitmap(cr, data->geometry, world);
            continue;
        }
        bool closed = true;
        cairo_new_path(cr);
        if (!ObjectPath(cr, *data, world, closed)) continue;
        if (closed && data->fill.kind == FILL_UNIFORM && data->objectType != OBJ_PARAGRAPH_TEXT) {
            SetColour(cr, ColorSpecToRgb(data->fill.color));
            // The path is kept for the stroke, which then lies over the edge of the fill.
            cairo_fill_preserve(cr);
        }
        const bool textBox = data->objectType == OBJ_PARAGRAPH_TEXT;
        if (data->outline.width > 0 || textBox) {
            SetColour(cr, ColorSpecToRgb(textBox ? (data->fill.kind == FILL_UNIFORM ? data->fill.color : CLR_COLORSPEC()) : data->outline.color));
            // A text box without an outline gets a line one point wide: at 2 points per unit, 0.5
            // units.
            cairo_set_line_width(cr, data->outline.width > 0 ? data->outline.width : 1.0 / pointsPerUnit);
            cairo_stroke(cr);
        }
        // An object filled but not stroked still has its path here, and restoring the context
        // would not drop it.
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}
