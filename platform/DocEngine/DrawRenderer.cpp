/*
 * Draws a page or a single object onto a cairo context whose matrix, on entry, maps page units to
 * device pixels. DrawPage steps through the tree with DrawingWalk, master page first, and gives
 * each node to DrawNode, which asks IsDrawn for visibility and the world matrix. DrawInFrames then
 * clips to the enclosing containers, and DrawObject picks the routine for the object's type. A
 * lens goes back through DrawObjectsBeneath, so drawing is recursive: m_path and m_drawnNode are
 * shared between the lens and what lies beneath it, and the nested pass has to save and restore
 * them.
 */
#include "DocEngine/DrawRenderer.h"

#include "DocEngine/BitmapEffects.h"
#include "DocEngine/BitmapMask.h"
#include "DocEngine/CairoPixels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/IntAncPropMgr.h"
#include "DocEngine/LensCalls.h"
#include "DocEngine/MasterLayerPages.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/RenderFills.h"
#include "DocEngine/RenderLens.h"
#include "DocEngine/RenderOutline.h"
#include "DocEngine/RenderPath.h"
#include "DocEngine/RollOverPreview.h"
#include "DocEngine/TextCallbacks.h"
#include "DocEngine/TextFieldRanges.h"
#include "DocEngine/TextLayout.h"
#include "TransientDraw/PenStyle.h"

namespace {

// The pixels a bitmap's effects make of its own; empty when none ran.
std::vector<std::uint32_t> EffectResult(const NodeData& data) {
    // Works on a copy of the pixels, so the document's own bitmap stays as it was. An empty result
    // tells DrawBitmap to use the stored pixels, whether the stack was empty or the effects
    // failed.
    const BitmapEffectStack stack = GetBitmapEffects(data);
    if (stack.empty()) return {};
    const BitmapContent& bitmap = data.geometry.bitmap.get();
    std::vector<std::uint32_t> pixels = bitmap.pixels.get();
    if (!ApplyBitmapEffects(stack, pixels, bitmap.pixelWidth, bitmap.pixelHeight)) return {};
    return pixels;
}

constexpr std::uint32_t kWireColour = 0x000000;
constexpr std::uint32_t kBitmapBoxColour = 0x808080;
constexpr int kLargestBitmapSide = 32767;  // cairo's image limit
// The root's property that holds the document's packaged colour context.

struct DeviceBox {
    // In device pixels, with x0 <= x1 and y0 <= y1 once ToDevice has filled it.
    double x0, y0, x1, y1;
};

// All four corners are mapped, since under a rotation or skew two opposite ones don't bound the
// result. With the matrix (x, y) -> (-y, x), the box 0..4 by 0..2 becomes x -2..0 and y 0..4.
DeviceBox ToDevice(const cairo_matrix_t& m, double left, double bottom, double right, double top) {
    // Starts inside out, so that the first corner sets all four sides.
    DeviceBox box{1e300, 1e300, -1e300, -1e300};
    for (double x : {left, right})
        for (double y : {bottom, top}) {
            const double dx = m.xx * x + m.xy * y + m.x0, dy = m.yx * x + m.yy * y + m.y0;
            box.x0 = std::min(box.x0, dx), box.x1 = std::max(box.x1, dx);
            box.y0 = std::min(box.y0, dy), box.y1 = std::max(box.y1, dy);
        }
    return box;
}

// An object with transparency draws into a group as large as its device
// box, painted with the object's opacity when the group ends.
class TranslucentGroup {
public:
    // The clip bounds the group's surface to whole pixels around the box. The extra 1 makes up for
    // what floor takes off the near side: x0 = 10.6, x1 = 20.2 and margin 2 start at 8 and are
    // ceil(13.6) + 1 = 15 wide, reaching 23, past the 22.2 needed. Without transparency m_cr stays
    // null and neither constructor nor destructor touches the context.
    TranslucentGroup(cairo_t* cr, int transparency, const DeviceBox& box, double margin)
        : m_cr(transparency > 0 ? cr : nullptr), m_alpha(1 - std::clamp(transparency, 0, 100) / 100.0) {
        if (!m_cr) return;
        cairo_save(cr);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_identity_matrix(cr);
        // A path left on the context would otherwise become part of the clip.
        cairo_new_path(cr);
        cairo_rectangle(cr, std::floor(box.x0 - margin), std::floor(box.y0 - margin), std::ceil(box.x1 - box.x0 + 2 * margin) + 1,
                        std::ceil(box.y1 - box.y0 + 2 * margin) + 1);
        cairo_clip(cr);
        // The caller's matrix returns before the group begins, so drawing inside it uses the same
        // coordinates as without a group.
        cairo_set_matrix(cr, &m);
        cairo_push_group(cr);
    }
    // Relies on saves and restores being balanced inside the group. The final restore takes off
    // the clip set in the constructor.
    ~TranslucentGroup() {
        if (!m_cr) return;
        cairo_pop_group_to_source(m_cr);
        cairo_paint_with_alpha(m_cr, m_alpha);
        cairo_restore(m_cr);
    }
    // A copy would end the same group twice.
    TranslucentGroup(const TranslucentGroup&) = delete;
    TranslucentGroup& operator=(const TranslucentGroup&) = delete;

private:
    cairo_t* m_cr;
    // Opacity from 0 to 1: a transparency of 30 gives 0.7.
    double m_alpha;
};

// The order matters: cairo applies the first operand first, so a point goes from the object to the
// page by world and from there to the device.
cairo_matrix_t Then(const MATRIX& world, const cairo_matrix_t& toDevice) {
    cairo_matrix_t m = ToCairo(world);
    cairo_matrix_multiply(&m, &m, &toDevice);
    return m;
}

// Hairlines lie on pixel centres, so that level and upright ones are crisp.
cairo_matrix_t HairlineShift(cairo_matrix_t m) {
    // Only the translation changes, so the shift is half a device pixel whatever the scale or
    // rotation. A one-pixel line centred on a pixel's edge would be smeared over two pixels.
    m.x0 += 0.5, m.y0 += 0.5;
    return m;
}

// Strokes the path already on the context. Cairo keeps path points in device space, so the
// identity matrix leaves the shape alone and makes the width one pixel at any zoom. The path is
// used up: save and restore don't cover it.
void StrokeHairline(cairo_t* cr, std::uint32_t rgb) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_dash(cr, nullptr, 0, 0);
    SetSourceRgb(cr, rgb);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The box is placed as a path through the object's matrix, so a rotated or skewed object gets a
// rotated or skewed frame and not an upright one.
void BoxHairline(cairo_t* cr, const Geometry& g, const cairo_matrix_t& objectToDevice, std::uint32_t rgb) {
    ShapePath box;
    box.MoveTo(g.x, g.y), box.LineTo(g.x + g.w, g.y), box.LineTo(g.x + g.w, g.y + g.h), box.LineTo(g.x, g.y + g.h);
    box.Close();
    PlacePath(cr, box, HairlineShift(objectToDevice));
    StrokeHairline(cr, rgb);
}

// A two-by-two device pixel checker, for the pattern display mode.
cairo_pattern_t* Checker() {
    // An alpha-only tile, because it is used as a mask: the two opaque pixels on one diagonal let
    // the source through and the other two block it. The caller owns the returned pattern and
    // destroys it.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2);
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    // Rows are stride bytes apart, which for a tile two pixels wide is more than 2, so the second
    // row starts at data[stride].
    const int stride = cairo_image_surface_get_stride(tile);
    data[0] = 0xFF, data[1] = 0, data[stride] = 0, data[stride + 1] = 0xFF;
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference to the tile.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    // Smoothing would blur the opaque and clear pixels into an even half tone.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    return pattern;
}

}  // namespace

// Without a root or the property, the result is a default-made context.
ColorContext GetModelColorContext(const CDrawModel& model) {
    ColorContext context;
    if (const NodeData* root = model.GetData(model.GetRoot())) {
        const auto& properties = root->properties.get();
        if (auto found = properties.find(kColorContextProperty); found != properties.end())
            ColorContext::Unpackage(found->second, context);
    }
    return context;
}

// Mind the order: left, bottom, right, top, with y growing upwards.
PageArea GetPageArea(const CDrawModel& model, const WNodeHandle& page) {
    const ZoomRect r = PageRect(model, page);
    return {r.left, r.bottom, r.right, r.top};
}

// Begins at the given node if it is in the model and isn't the page itself; otherwise at the first
// drawable position, the master's content or, if it has none, the page's.
DrawingWalk::DrawingWalk(const CDrawModel& model, const WNodeHandle& page, const WNodeHandle& from)
    : m_model(model), m_page(page), m_master(model.GetMasterPage()), m_pageIndex(model.GetPageIndex(page)) {
    // When the master page itself is drawn it must not also come as its own background, or its
    // objects would be visited twice.
    if (m_master == m_page) m_master = WNodeHandle();
    if (from && from != page && model.Contains(from)) {
        m_node = from;
        // A start inside the master goes on through the rest of the master and then the page; a
        // start on the page never goes back to the master.
        m_inMaster = m_master && model.GetPageOf(from) == m_master;
        return;
    }
    m_inMaster = m_master && model.GetFirstChild(m_master);
    if (m_inMaster) SkipHiddenMasterLayers(model.GetNextInTree(m_master, m_master));
    else m_node = model.GetNextInTree(page, page);
}

// Does nothing once the walk has ended, when Current is null.
void DrawingWalk::Next() {
    if (!m_node) return;
    if (m_inMaster) SkipHiddenMasterLayers(m_model.GetNextInTree(m_node, m_master));
    else m_node = m_model.GetNextInTree(m_node, m_page);
}

// Only direct children of the master are tested. Moving on to the next sibling, not the next node
// in the tree, is what passes over the layer's contents, and the loop repeats because several such
// layers can follow each other.
void DrawingWalk::SkipHiddenMasterLayers(WNodeHandle node) {
    // A master layer for the even or the odd pages is left out, with all it
    // holds, on the pages of the other kind.
    while (node && m_model.GetParent(node) == m_master && !IsShownOnPage(m_model, node, m_pageIndex))
        node = m_model.GetNext(node);
    // A null node here means the master is used up, and the walk crosses over to the page's first
    // node.
    m_node = node;
    if (!m_node) {
        m_inMaster = false;
        m_node = m_model.GetNextInTree(m_page, m_page);
    }
}

DrawRenderer::DrawRenderer(const CDrawModel& model, RenderOptions options)
    : m_model(model), m_options(options), m_colours(GetModelColorContext(model)) {}

// world may be null when only the answer is wanted.
bool DrawRenderer::IsDrawn(const WNodeHandle& node, MATRIX* world) const {
    const NodeData* data = m_model.GetData(node);
    return data && IsDrawn(node, *data, world);
}

bool DrawRenderer::IsDrawn(const WNodeHandle& node, const NodeData& data, MATRIX* world) const {
    // Pages and the document are the top of the chain: they count as drawn and give the identity
    // matrix, so world matrices end up in page coordinates.
    if (data.treeType == TREE_PAGE || data.treeType == TREE_DOCUMENT) {
        if (world) *world = MATRIX();
        return true;
    }
    // A roll-over previewed under the pointer shows the previewed state's group.
    const std::optional<bool> previewed =
        m_options.includeNonPrintables ? RollOverPreview::StateGroupShown(m_model, node) : std::nullopt;
    // A roll-over's previewed state overrides the hidden flag both ways: a hidden group can show
    // and a visible one can vanish. StateGroupShown is asked only when non-printing objects are
    // included.
    if (previewed ? !*previewed : (data.flags & NODE_HIDDEN) != 0) return false;
    if (!m_options.includeNonPrintables && !(data.flags & NODE_PRINTABLE)) return false;
    // Symbol and grid layers are left out even when non-printing objects are shown.
    if (data.treeType == TREE_LAYER && (data.layer->symbols || data.layer->grid)) return false;
    // Siblings come one after another: their parent's answer is kept.
    const WNodeHandle parent = m_model.GetParent(node);
    if (!parent || parent != m_parent.node) {
        const NodeData* above = m_model.GetData(parent);
        m_parent.node = parent;
        m_parent.drawn = above && IsDrawn(parent, *above, &m_parent.world);
    }
    if (world) *world = data.matrix.Then(m_parent.world);
    return m_parent.drawn;
}

// False means the node isn't an object or isn't to be drawn. True doesn't promise visible pixels,
// as the object may still lie outside the clip or be fully transparent.
bool DrawRenderer::DrawNode(cairo_t* cr, const WNodeHandle& node) const {
    const NodeData* data = m_model.GetData(node);
    MATRIX world;
    if (!data || data->treeType != TREE_OBJECT || !IsDrawn(node, *data, &world)) return false;
    // Set before drawing, because a lens uses it to know where to stop among the objects beneath
    // and page number fields use it to find their page.
    m_drawnNode = node;
    DrawInFrames(cr, node, *data, world);
    return true;
}

void DrawRenderer::DrawInFrames(cairo_t* cr, const WNodeHandle& node, const NodeData& data, const MATRIX& world) const {
    const std::vector<WNodeHandle> frames = ClippingFrames(m_model, node);
    if (frames.empty()) return DrawObject(cr, data, world);
    // Contents show only inside the frames of their containers.
    cairo_save(cr);
    // Taken once, before the loop: each frame's path is placed from page coordinates with this
    // same matrix.
    cairo_matrix_t toDevice;
    cairo_get_matrix(cr, &toDevice);
    // Each cairo_clip intersects with the clip before it, so contents of nested containers show
    // only where all the frames overlap.
    for (const WNodeHandle& frame : frames) {
        const NodeData& frameData = *m_model.GetData(frame);
        const MATRIX frameWorld = WorldMatrixOf(m_model, frame);
        ShapePath region;
        ObjectShape(frameData, frameWorld, region);
        region.Transform(frameWorld);
        PlacePath(cr, region, toDevice);
        // The clip follows the frame's own winding rule, so a hole in the frame is a hole for its
        // contents too. It has to be set before cairo_clip.
        cairo_set_fill_rule(cr, frameData.geometry.nonZeroWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
    }
    m_clipOf = nullptr;  // the clip's extents are measured again inside
    DrawObject(cr, data, world);
    cairo_restore(cr);
    m_clipOf = nullptr;
}

// Later nodes cover earlier ones, so the master's objects lie beneath the page's. Guidelines come
// last, over everything, and only in a view that includes what doesn't print.
void DrawRenderer::DrawPage(cairo_t* cr, const WNodeHandle& page) const {
    SetDrawnPage(page);
    for (DrawingWalk walk(m_model, page); walk.Current(); walk.Next()) DrawNode(cr, walk.Current());
    if (m_options.includeNonPrintables) DrawGuidelines(cr);
}

// Box and margin are in device pixels. Touching the clip counts as meeting it, and so does a box
// with NaN sides, since each comparison is then false.
bool DrawRenderer::MeetsClip(cairo_t* cr, double x0, double y0, double x1, double y1, double margin) const {
    // The extents are kept for as long as the same context is used, which saves a query per
    // object. They are tied to the context's address, so code that changes the clip or ends the
    // context clears m_clipOf.
    if (m_clipOf != cr) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // cairo_clip_extents answers in user space; with the identity matrix that is device
        // pixels.
        cairo_identity_matrix(cr);
        cairo_clip_extents(cr, &m_clip[0], &m_clip[1], &m_clip[2], &m_clip[3]);
        SetMatrix(cr, m);
        m_clipOf = cr;
    }
    return !(x1 + margin < m_clip[0] || x0 - margin > m_clip[2] || y1 + margin < m_clip[1] || y0 - margin > m_clip[3]);
}

void DrawRenderer::DrawObject(cairo_t* cr, const NodeData& data, const MATRIX& world) const {
    const bool wire = m_options.mode == RenderOptions::Mode::Wireframe;
    // A fully transparent object leaves no mark, but wireframe mode ignores transparency and still
    // shows it.
    if (data.transparency >= 100 && !wire) return;
    cairo_matrix_t toDevice;
    cairo_get_matrix(cr, &toDevice);
    const cairo_matrix_t objectToDevice = Then(world, toDevice);
    // Only a shape's outline can show when the matrix collapses the object.
    const bool flat = !IsInvertible(objectToDevice);
    const bool shape = data.objectType == OBJ_RECTANGLE || data.objectType == OBJ_ELLIPSE ||
                       data.objectType == OBJ_POLYGON || data.objectType == OBJ_CURVE;
    // Cairo puts a context into a lasting error state when given a matrix that can't be inverted,
    // so flat text, bitmaps and meshes stop here. Shapes go on because their outline is worked out
    // on the page.
    if (flat && !shape) return;
    const cairo_matrix_t pageToDevice = toDevice;
    if ((data.flags & NODE_PIXEL_ALIGNED) && !wire && !flat) {
        // The corner of the object's box goes to a whole device pixel.
        const Geometry& g = data.geometry;
        const double x = objectToDevice.xx * g.x + objectToDevice.xy * g.y + objectToDevice.x0;
        const double y = objectToDevice.yx * g.x + objectToDevice.yy * g.y + objectToDevice.y0;
        // Overflowing coordinates would put NaN into the matrix; such an object is drawn
        // unaligned.
        if (std::isfinite(x) && std::isfinite(y)) {
            // Moves the whole object by less than a pixel without resizing it: a corner at x =
            // 10.3 shifts by -0.3, one at 10.8 by +0.2.
            toDevice.x0 += std::round(x) - x, toDevice.y0 += std::round(y) - y;
            SetMatrix(cr, toDevice);
        }
    }
    // Worked out again because toDevice may just have moved.
    const cairo_matrix_t alignedToDevice = Then(world, toDevice);
    switch (data.objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
    case OBJ_POLYGON:
    case OBJ_CURVE:
        DrawShape(cr, data, world, toDevice, !flat);
        break;
    case OBJ_ARTISTIC_TEXT:
    case OBJ_PARAGRAPH_TEXT:
        DrawText(cr, data, toDevice, alignedToDevice);
        break;
    case OBJ_BITMAP_IMAGE:
    case OBJ_OLE:  // another program's object: its presentation, or a frame without one
        DrawBitmap(cr, data, alignedToDevice);
        break;
    case OBJ_MESH:
        DrawMesh(cr, data, alignedToDevice);
        break;
    default:
        break;
    }
    // The parts set what they use; the matrix goes back to the page's.
    SetMatrix(cr, pageToDevice);
    // cairo_restore leaves the path alone, so leftovers would run into the next object's path.
    cairo_new_path(cr);
}

void DrawRenderer::DrawShape(cairo_t* cr, const NodeData& data, const MATRIX& world, const cairo_matrix_t& toDevice,
                             bool fillable) const {
    // m_path is reused from object to object to save allocations. Drawing the objects beneath a
    // lens overwrites it, hence the copies made in the fill below.
    ShapePath& onPage = m_path;
    ObjectShape(data, world, onPage);
    if (onPage.IsEmpty()) return;
    const Geometry& g = data.geometry;
    // Fountains and patterns span the object's box in its own coordinates.
    ShapePath::Box box{std::min(g.x, g.x + g.w), std::min(g.y, g.y + g.h), std::max(g.x, g.x + g.w),
                       std::max(g.y, g.y + g.h)};
    // Taken before the transform, while the path is still in object coordinates. A curve's extent
    // comes from its nodes, not from x, y, w and h; the other shapes may have a negative w or h,
    // which the min and max above put in order.
    if (data.objectType == OBJ_CURVE) box = *onPage.ControlBox();
    onPage.Transform(world);
    // The control points enclose a Bezier curve, so this box may be larger than the shape but
    // never smaller. The path isn't empty here, so there is a box.
    const ShapePath::Box pageBox = *onPage.ControlBox();
    for (double v : {pageBox.left, pageBox.bottom, pageBox.right, pageBox.top})
        if (!std::isfinite(v)) return;
    const OutlineStyle& style = data.outline.style.get();
    // Pixels per page unit, as the square root of the area scale: xx = 2 and yy = -2 give 2. Its
    // inverse is one device pixel in page units.
    const double scale = std::sqrt(std::abs(toDevice.xx * toDevice.yy - toDevice.xy * toDevice.yx));
    // In pixels. An outline 3 units wide at scale 2 with a miter limit of 5 gives 2 + 3 * 2 * 5 =
    // 32. Arrowhead nodes are in outline widths, so they compare directly with the miter limit.
    double margin = 2;
    if (data.outline.width > 0) {
        const double width = style.scaleWithObject ? data.outline.width * world.LinearScale() : data.outline.width;
        // Miters and arrowheads reach out past the path.
        double reach = std::max(1.0, style.miterLimit);
        for (const Arrowhead* head : {&style.start, &style.end})
            if (head->IsSet())
                for (const CurveNode& n : head->path.nodes()) reach = std::max({reach, std::abs(n.x), std::abs(n.y)});
        margin += width * scale * reach;
    }
    const DeviceBox onDevice = ToDevice(toDevice, pageBox.left, pageBox.bottom, pageBox.right, pageBox.top);
    if (!MeetsClip(cr, onDevice.x0, onDevice.y0, onDevice.x1, onDevice.y1, margin)) return;
    const bool fits = FitsGuard(onDevice.x0, onDevice.y0, onDevice.x1, onDevice.y1);
    const bool wire = m_options.mode == RenderOptions::Mode::Wireframe;
    // Has to live until the function returns: its destructor paints fill and outline together, so
    // they don't show through each other.
    const TranslucentGroup group(cr, wire ? 0 : data.transparency, onDevice, margin);

    if (wire) {
        PlaceDevicePath(cr, onPage, HairlineShift(toDevice), fits);
        StrokeHairline(cr, kWireColour);
        return;
    }
    // A lens takes the place of the fill, over what is drawn beneath it.
    KBN_LENS lens;
    // Asked only for a closed shape whose matrix doesn't collapse it, as a lens needs an area to
    // act on.
    const bool hasLens = fillable && onPage.HasClosedSubpath() && LNS_CopyLensFromSpNode(data, lens);
    // A lens that isn't drawn as one, for instance in pattern mode or on an object with
    // transparency, falls back to the object's ordinary fill.
    const bool lensDrawn =
        hasLens && data.transparency == 0 && m_options.mode != RenderOptions::Mode::Pattern && IsDrawnAsLens(lens);
    // A transparency lens lets what lies beneath show through its fill.
    const double fillOpacity = hasLens && lens.kind == LENS_TRANSPARENCY ? TransparencyLensOpacity(lens) : 1;
    const bool filled = fillable && !data.fill.IsNone() && onPage.HasClosedSubpath() && fillOpacity > 0;
    // Whether the fill leaves on the context the whole path the outline needs.
    bool pathPlaced = false;
    // Fill and outline are kept as two steps so that behindFill can swap them at the end. The fill
    // takes one of three ways: a wireframe lens, another drawn lens, or an ordinary fill.
    auto fill = [&] {
        if (lensDrawn && lens.kind == LENS_WIREFRAME) {
            PlacePath(cr, onPage, toDevice, true, fits);
            cairo_set_fill_rule(cr, g.nonZeroWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
            const ShapePath lensPath = onPage;  // the objects beneath reuse the path
            // 1 / scale is one device pixel in page units, the width given to the recoloured
            // outlines.
            DrawWireframeBeneath(cr, lens, 1 / scale);
            onPage = lensPath;
            SetMatrix(cr, toDevice);
            return;
        }
        if (lensDrawn) {
            // The viewpoint defaults to the middle of the shape's device box. One set on the lens
            // is in page coordinates and is mapped to pixels, like the other values passed on.
            double vx = (onDevice.x0 + onDevice.x1) / 2, vy = (onDevice.y0 + onDevice.y1) / 2;
            if (lens.viewpointOn) {
                vx = lens.viewpointX, vy = lens.viewpointY;
                cairo_matrix_transform_point(&toDevice, &vx, &vy);
            }
            PlaceDevicePath(cr, onPage, toDevice, fits);
            cairo_set_fill_rule(cr, g.nonZeroWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
            DrawLens(cr, lens, m_colours, onDevice.x0, onDevice.y0, onDevice.x1, onDevice.y1, vx, vy,
                     [&](cairo_t* image) {
                         const ShapePath lensPath = onPage;  // the objects beneath reuse the path
                         // The image is laid out in device pixels while the objects beneath draw
                         // from page coordinates, so the page's matrix is added here.
                         cairo_transform(image, &toDevice);
                         DrawObjectsBeneath(image);
                         onPage = lensPath;
                         // A later context could be created at the same address and would then be
                         // taken for this one, with stale extents.
                         m_clipOf = nullptr;  // the image's context goes
                     });
            SetMatrix(cr, toDevice);
            return;
        }
        if (!filled) return;
        PlacePath(cr, onPage, toDevice, true, fits);
        cairo_set_fill_rule(cr, g.nonZeroWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        // The path went down in page coordinates, but fountains and patterns are laid out in the
        // object's own box, so the matrix changes before filling. Points already placed don't
        // move.
        const cairo_matrix_t objectToDevice = Then(world, toDevice);
        const bool pattern = m_options.mode == RenderOptions::Mode::Pattern;
        if (pattern || fillOpacity < 1) {
            // The fill as a group, shown through the checker or see-through.
            cairo_save(cr);
            // Keeps the path for FillCurrentPath while limiting the group to the shape's area.
            cairo_clip_preserve(cr);
            cairo_push_group(cr);
            SetMatrix(cr, objectToDevice);
            FillCurrentPath(cr, data.fill, box, m_colours);
            cairo_pop_group_to_source(cr);
            if (pattern) {
                // The checker has to be in device pixels; under the object's matrix its squares
                // would scale and turn with the object.
                cairo_identity_matrix(cr);
                cairo_pattern_t* checker = Checker();
                cairo_mask(cr, checker);
                cairo_pattern_destroy(checker);
            } else {
                cairo_paint_with_alpha(cr, fillOpacity);
            }
            cairo_restore(cr);
        } else {
            SetMatrix(cr, objectToDevice);
            FillCurrentPath(cr, data.fill, box, m_colours);
            // Set only after a plain fill. With an open subpath the filled path isn't the whole
            // one, so StrokeOutline has to place its own. When the outline goes first, this is
            // still false.
            pathPlaced = !onPage.HasOpenSubpath();
        }
    };
    auto outline = [&] {
        StrokeOutline(cr, onPage, data.outline, world, toDevice, m_colours, m_options.thinOutlinesAsHairlines,
                      pathPlaced, fits);
    };
    if (style.behindFill) outline(), fill();
    else fill(), outline();
}

void DrawRenderer::DrawWireframeBeneath(cairo_t* cr, const KBN_LENS& lens, double pixel) const {
    cairo_save(cr);
    // Uses up the lens path the caller has just placed, with the fill rule set there.
    cairo_clip(cr);
    if (lens.face) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    // The objects drawn before the lens, again, each in the lens's colours
    // where its modes ask for them (2), else as it is.
    const std::uint32_t outlineRgb = m_colours.ToDisplayRgb(lens.color1).value_or(0x000000);
    // Changes go to a copy of each object's data. The object's own lens is removed, so it shows as
    // a plain object, and an object without a fill stays without one.
    DrawObjectsBeneath(cr, [&](NodeData& seen) {
        LNS_SetLens(seen, KBN_LENS());
        if (lens.fillMode == 2 && !seen.fill.IsNone()) seen.fill = Fill::Uniform(lens.color2);
        if (lens.outlineMode == 2) seen.outline = Outline::Solid(pixel, outlineRgb);
    });
    cairo_restore(cr);
}

// Replays the walk from its start up to the node being drawn. Without a drawn page nothing is
// painted. A nested lens stops at its own, earlier node, so each level covers fewer objects and
// the recursion ends.
void DrawRenderer::DrawObjectsBeneath(cairo_t* cr, const std::function<void(NodeData&)>& seen) const {
    const WNodeHandle lensNode = m_drawnNode;
    if (m_drawnPage)
        for (DrawingWalk walk(m_model, m_drawnPage); walk.Current() && walk.Current() != lensNode; walk.Next()) {
            const NodeData* data = m_model.GetData(walk.Current());
            MATRIX world;
            if (!data || data->treeType != TREE_OBJECT || !IsDrawn(walk.Current(), *data, &world)) continue;
            // A lens beneath finds what lies beneath it in turn.
            m_drawnNode = walk.Current();
            if (!seen) {
                DrawInFrames(cr, walk.Current(), *data, world);
                continue;
            }
            // The model's data is const and shared with other users, so the callback gets a copy,
            // made only when there is one.
            NodeData changed = *data;
            seen(changed);
            DrawInFrames(cr, walk.Current(), changed, world);
        }
    // Back to the lens, whose outline is still to be drawn.
    m_drawnNode = lensNode;
}

// Asks the application whether the text's rectangle is visible in the view. Where the question
// can't be put (no view document, no application, no reach) the text counts as visible, so doubt
// costs time and never drops text.
bool DrawRenderer::ShowsOnScreen(const NodeData& data, const cairo_matrix_t& objectToDevice, double margin) const {
    CDrawlibDoc* document = m_options.viewDocument;
    CDrawlibApp* app = document ? CDrawlibApp::GetDrawlibApp() : nullptr;
    if (!app) return true;
    // A link's URL joins the document's table once; the table keeps its index.
    if (const QvoString& url = data.extras->url; !url.IsEmpty()) {
        // Done before the visibility test, so the link is entered even if its text is out of view.
        // A negative index means the table doesn't have it yet.
        IntAncPropMgr* anchors = document->GetIntAncPropMgr();
        if (anchors && anchors->FindURLStringIndex(url) < 0) {
            TextUrlIndexParams link{document, url};
            app->TextGetUrlIndex(&link);
        }
    }
    const std::optional<TextExtents::Box> reach = TextFrameReach(data);
    if (!reach) return true;
    const DeviceBox box = ToDevice(objectToDevice, reach->left, reach->bottom, reach->right, reach->top);
    // Clamping keeps the conversion within a 32-bit LONG at extreme zoom.
    auto pixel = [](double v) { return LONG(std::clamp(v, -1e9, 1e9)); };
    // Rounded outwards. A RECT leaves out its right and bottom edge, hence the 1: a right side at
    // 20.3 becomes 22, so pixel 21 still counts.
    TextRectVisibleParams asked{document, RECT{pixel(std::floor(box.x0 - margin)), pixel(std::floor(box.y0 - margin)),
                                               pixel(std::ceil(box.x1 + margin)) + 1, pixel(std::ceil(box.y1 + margin)) + 1}};
    // A call that fails counts as visible.
    return !app->TextIsRectVisible(&asked) || asked.visible;
}

int DrawRenderer::DrawnPageNumber() const {
    // The page being drawn goes first, so that a field on the master page takes the number of the
    // page it appears on. Then come the object's own page and the active page, and the result is
    // at least 1.
    WNodeHandle page = m_drawnPage;
    if (page.IsNull() && !m_drawnNode.IsNull()) page = m_model.GetPageOf(m_drawnNode);
    int number = page.IsNull() ? 0 : m_model.GetPageIndex(page);
    if (number < 1) number = m_model.GetPageIndex(m_model.GetActivePage());
    return std::max(number, 1);
}

void DrawRenderer::DrawText(cairo_t* cr, const NodeData& data, const cairo_matrix_t& toDevice,
                            const cairo_matrix_t& objectToDevice) const {
    const bool wire = m_options.mode == RenderOptions::Mode::Wireframe;
    const double outlineReach =
        data.outline.width > 0
            ? data.outline.width * std::sqrt(std::abs(objectToDevice.xx * objectToDevice.yy - objectToDevice.xy * objectToDevice.yx))
            : 0;
    if (!ShowsOnScreen(data, objectToDevice, 2 + outlineReach)) return;
    // One layout serves all text objects; what it holds is valid until the next Lay.
    if (!m_text) m_text = std::make_unique<TextLayout>();
    TextLayout* layout = m_text.get();
    std::optional<NodeData> numbered;
    // The data is copied only for text with page number fields, and the numbers go into the copy,
    // so the document keeps its fields.
    if (data.geometry.text.IsSet() && HasPageNumberFields(data.geometry.text.get())) {
        numbered = data;
        numbered->geometry.text = WithPageNumbers(data.geometry.text.get(), DrawnPageNumber());
    }
    // In wireframe mode no colours are needed, so none are passed.
    if (!layout->Lay(numbered ? *numbered : data, wire ? nullptr : &m_colours)) return;
    // Known only after Lay. The ink is what the glyphs cover, in object coordinates.
    const TextExtents::Box ink = layout->Extents().ink;
    const DeviceBox onDevice = ToDevice(objectToDevice, ink.left, ink.bottom, ink.right, ink.top);
    if (!MeetsClip(cr, onDevice.x0, onDevice.y0, onDevice.x1, onDevice.y1, 2)) return;
    const TranslucentGroup group(cr, wire ? 0 : data.transparency, onDevice, 2 + outlineReach);
    cairo_save(cr);
    if (wire) {
        const cairo_matrix_t shifted = HairlineShift(objectToDevice);
        SetMatrix(cr, shifted);
        layout->AppendOutlines(cr);
        StrokeHairline(cr, kWireColour);
        cairo_restore(cr);
        return;
    }
    SetMatrix(cr, objectToDevice);
    // Black is in place before the glyphs are shown, so no colour left by an earlier object can
    // reach them.
    SetSourceRgb(cr, 0);
    layout->Show(cr);
    const auto colour = m_colours.ToDisplayRgb(data.outline.color);
    // An outline colour without a display value leaves the text unoutlined.
    if (data.outline.width > 0 && colour) {
        layout->AppendOutlines(cr);
        // Unless it scales with the object, the width is on the page.
        if (!data.outline.style->scaleWithObject) SetMatrix(cr, toDevice);
        cairo_set_line_width(cr, data.outline.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetSourceRgb(cr, *colour);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawRenderer::DrawBitmap(cairo_t* cr, const NodeData& data, const cairo_matrix_t& objectToDevice) const {
    const Geometry& g = data.geometry;
    // A zero side would give cairo_scale a zero factor and put the context into an error state.
    if (g.w == 0 || g.h == 0) return;
    const DeviceBox onDevice = ToDevice(objectToDevice, g.x, g.y, g.x + g.w, g.y + g.h);
    if (!MeetsClip(cr, onDevice.x0, onDevice.y0, onDevice.x1, onDevice.y1, 2)) return;
    const TranslucentGroup group(cr, m_options.mode == RenderOptions::Mode::Wireframe ? 0 : data.transparency, onDevice, 2);
    const BitmapContent& bitmap = g.bitmap.get();
    // Lives as long as the function, because pixels may refer to it.
    const std::vector<std::uint32_t> effected = EffectResult(data);
    const auto& pixels = effected.empty() ? bitmap.pixels.get() : effected;
    // The pixel count has to match the sides exactly, since the copy loop indexes by them. size_t
    // keeps the product from overflowing int. Data that fails gets a frame in place of the
    // picture.
    const bool valid = bitmap.pixelWidth > 0 && bitmap.pixelHeight > 0 && bitmap.pixelWidth <= kLargestBitmapSide &&
                       bitmap.pixelHeight <= kLargestBitmapSide &&
                       pixels.size() == size_t(bitmap.pixelWidth) * size_t(bitmap.pixelHeight);
    if (m_options.mode == RenderOptions::Mode::Wireframe || m_options.mode == RenderOptions::Mode::Draft || !valid) {
        BoxHairline(cr, g, objectToDevice,
                    m_options.mode == RenderOptions::Mode::Wireframe ? kWireColour : kBitmapBoxColour);
        return;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.pixelWidth, bitmap.pixelHeight);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_surface_flush(image);
    unsigned char* out = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The mask is tested on the pixels after the effects, so it sees the changed colours.
    const std::optional<BMPMASKPROP> mask = GetBitmapMask(data);
    const std::optional<BitmapMaskTest> masking = mask ? std::optional<BitmapMaskTest>(*mask) : std::nullopt;
    for (int y = 0; y < bitmap.pixelHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(out + size_t(y) * stride);
        const std::uint32_t* in = pixels.data() + size_t(y) * bitmap.pixelWidth;
        for (int x = 0; x < bitmap.pixelWidth; ++x) {
            const std::uint32_t p = in[x];
            // Pixels carry the colour in the upper 24 bits and alpha in the low byte. The mask is
            // asked about the colour alone, and a pixel it doesn't keep loses its alpha:
            // 0x336699FF is tested as 0x336699 and becomes 0x33669900.
            row[x] = ToCairoPixel(masking && !masking->Keeps(p >> 8) ? p & 0xFFFFFF00u : p);
        }
    }
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    SetMatrix(cr, objectToDevice);
    // Pixel row 0 is the top of the box (document y grows upwards).
    cairo_translate(cr, g.x, g.y + g.h);
    // The unit becomes one bitmap pixel and the negative y turns the rows downwards: 100 rows in a
    // box 50 high give -0.5, so row 0 starts at g.y + 50 and the last ends at g.y.
    cairo_scale(cr, g.w / bitmap.pixelWidth, -g.h / bitmap.pixelHeight);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Without padding, the filter would mix the border pixels with the transparency outside and
    // leave soft edges.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, bitmap.pixelWidth, bitmap.pixelHeight);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

void DrawRenderer::DrawMesh(cairo_t* cr, const NodeData& data, const cairo_matrix_t& objectToDevice) const {
    const MeshFill& mesh = data.fill.details->mesh;
    // Without points there is no box to measure, and the starting extremes would remain.
    if (mesh.points.empty()) return;
    Geometry box;
    double right = -1e300, top = -1e300;
    // The box comes from the mesh's points and not from the object's geometry, so clipping, group
    // and wireframe frame follow what is painted.
    box.x = box.y = 1e300;
    for (const MeshPatch& p : mesh.points)
        box.x = std::min(box.x, p.x), right = std::max(right, p.x), box.y = std::min(box.y, p.y), top = std::max(top, p.y);
    box.w = right - box.x, box.h = top - box.y;
    const DeviceBox onDevice = ToDevice(objectToDevice, box.x, box.y, right, top);
    if (!MeetsClip(cr, onDevice.x0, onDevice.y0, onDevice.x1, onDevice.y1, 2)) return;
    // Comes before the group, so a wireframe frame ignores transparency.
    if (m_options.mode == RenderOptions::Mode::Wireframe) return BoxHairline(cr, box, objectToDevice, kWireColour);
    const TranslucentGroup group(cr, data.transparency, onDevice, 2);
    cairo_save(cr);
    SetMatrix(cr, objectToDevice);
    PaintMesh(cr, mesh, m_colours);
    cairo_restore(cr);
}

// Guidelines are infinite, so each is cut to the clip and drawn in device pixels with a constant
// one-pixel width. Only those under the master page are looked for.
void DrawRenderer::DrawGuidelines(cairo_t* cr) const {
    const WNodeHandle master = m_model.GetMasterPage();
    if (!master) return;
    cairo_matrix_t toDevice;
    cairo_get_matrix(cr, &toDevice);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    // A pixel past the clip each way, so that the ends are whole pixels too.
    x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
    for (WNodeHandle node = m_model.GetFirstChild(master); node; node = m_model.GetNextInTree(node, master)) {
        const NodeData* data = m_model.GetData(node);
        if (!data || data->objectType != OBJ_GUIDELINE) continue;
        const NodeData* layer = m_model.GetData(m_model.GetLayerOf(node));
        MATRIX world;
        if (!IsDrawn(node, &world)) continue;
        const cairo_matrix_t m = Then(world, toDevice);
        // The angle is in degrees. A second point one unit along the line lets the matrix turn and
        // mirror the direction with the position.
        const double radians = data->geometry.angle * M_PI / 180.0;
        double ax = data->geometry.x, ay = data->geometry.y;
        double bx = ax + std::cos(radians), by = ay + std::sin(radians);
        cairo_matrix_transform_point(&m, &ax, &ay);
        cairo_matrix_transform_point(&m, &bx, &by);
        const double dx = bx - ax, dy = by - ay;
        // The line through a and b, cut to the clip (Liang-Barsky).
        double t0 = -1e300, t1 = 1e300;
        // Narrows t0..t1 to where p * t <= q, for one side of the clip. A negative p bounds the
        // entry, a positive one the exit. With p near 0 the line runs parallel to that side and is
        // either wholly inside it or wholly out. For ax = 5, dx = 1 and sides -1 and 101, t runs
        // from -6 to 96.
        auto cut = [&](double p, double q) {
            if (std::abs(p) < 1e-12) return q >= 0;
            const double t = q / p;
            if (p < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            return t0 <= t1;
        };
        if (!cut(-dx, ax - x0) || !cut(dx, x1 - ax) || !cut(-dy, ay - y0) || !cut(dy, y1 - ay)) continue;
        // If the matrix collapses the direction to nothing, no side limits t and the starting
        // values remain; there is no line to draw.
        if (t0 < -1e299 || t1 > 1e299) continue;
        // Pixel centres keep level and upright lines crisp.
        auto centre = [](double v) { return std::floor(v) + 0.5; };
        cairo_move_to(cr, centre(ax + t0 * dx), centre(ay + t0 * dy));
        cairo_line_to(cr, centre(ax + t1 * dx), centre(ay + t1 * dy));
        // Each in its layer's colour and its own pattern (its layer's by default).
        const auto pattern = static_cast<Transient::CPenStyle::PenPattern>(GetGuidelinePenPattern(m_model, node));
        const Transient::DashPattern dashes = Transient::CPenStyle::DashesOf(pattern);
        double lengths[4];
        for (int i = 0; i < dashes.count; ++i) lengths[i] = dashes.lengths[i];
        // A count of 0 makes the line solid, which also clears the dashes of the guideline before.
        cairo_set_dash(cr, lengths, dashes.count, 0);
        cairo_set_line_width(cr, 1);
        SetSourceRgb(cr, layer && layer->treeType == TREE_LAYER ? layer->layer.get().guideColor : kDefaultGuidelineColor);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}
