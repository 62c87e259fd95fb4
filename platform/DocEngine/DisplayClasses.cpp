/*
 * Draws a page into the raster of an off-screen image, whole or in slices. StartDisplay settles
 * the first node, and each DoDisplay lays a cairo canvas over the raster, walks on from that node
 * and remembers where it stopped. EndDisplay closes the object to further drawing.
 * GetNodeToDisplayAfter is static and has no display to ask, so an interrupted DoDisplay leaves it
 * a record of the node and page.
 */
#include "DocEngine/DisplayClasses.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Raster/RIPImage.h"

namespace {

// The page the latest display drew each resumable node on, so that the node
// after the last master-layer object is the first of that page.
struct LastDrawn {
    WNodeHandle node, page;
};
// One record for each thread, overwritten whenever a drawing on that thread is interrupted.
thread_local LastDrawn g_lastDrawn;

// A cairo context over a raster's pixels (premultiplied 0xAARRGGBB, top row
// first), or over a scratch image copied back when the layout differs; kept
// within the raster's clip rectangle.
class RasterCanvas {
public:
    explicit RasterCanvas(RIPImage* raster) : m_raster(raster) {
        SkBitmap& bitmap = RIPGetBitmap(raster);
        const int w = bitmap.width(), h = bitmap.height();
        auto* pixels = static_cast<unsigned char*>(bitmap.getPixels());
        // Cairo can draw straight into the raster only if the row lengths agree: 100 pixels need
        // 400 bytes, so a raster with rows of 416 goes through the scratch image.
        const bool direct = size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) == bitmap.rowBytes();
        if (direct) {
            m_surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h, int(bitmap.rowBytes()));
        } else {
            m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            m_scratch = true;
            // The present pixels are brought over first, because drawing blends with them and a
            // resumed display adds to what earlier slices drew.
            Copy(pixels, bitmap.rowBytes(), cairo_image_surface_get_data(m_surface), cairo_image_surface_get_stride(m_surface), w, h);
            cairo_surface_mark_dirty(m_surface);
        }
        m_cr = cairo_create(m_surface);
        RIPRect clip;
        // Both ends of the rectangle are included, hence the added ones. In a raster 100 rows
        // high, rows 10 to 19 from the bottom become 10 rows starting at row 80 from the top. It
        // is set before the document matrix, while units are still pixels, and cairo keeps it in
        // place when the matrix changes.
        if (RIPGetClipRect(raster, &clip)) {
            // Raster rows count from the bottom; the surface's from the top.
            cairo_rectangle(m_cr, clip.x0, h - 1 - clip.y1, clip.x1 - clip.x0 + 1, clip.y1 - clip.y0 + 1);
            cairo_clip(m_cr);
        }
    }
    ~RasterCanvas() {
        // The order matters: the drawing is finished and flushed before the scratch pixels are
        // copied back, and the surface that owns them goes last. A direct surface does not own its
        // pixels, so the raster keeps them.
        cairo_destroy(m_cr);
        cairo_surface_flush(m_surface);
        if (m_scratch) {
            SkBitmap& bitmap = RIPGetBitmap(m_raster);
            Copy(cairo_image_surface_get_data(m_surface), cairo_image_surface_get_stride(m_surface),
                 static_cast<unsigned char*>(bitmap.getPixels()), bitmap.rowBytes(), bitmap.width(), bitmap.height());
        }
        cairo_surface_destroy(m_surface);
    }
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    cairo_t* Context() const noexcept { return m_cr; }
    // A surface that failed passes its error on to the context, so this one status covers both.
    bool IsUsable() const { return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS; }

private:
    static void Copy(const unsigned char* from, size_t fromStride, unsigned char* to, size_t toStride, int w, int h) {
        if (!from || !to) return;
        // Only the pixels of a row are copied, since the padding after them may differ between the
        // two sides.
        for (int y = 0; y < h; ++y) std::memcpy(to + y * toStride, from + y * fromStride, size_t(w) * 4);
    }

    RIPImage* m_raster;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    bool m_scratch = false;
};

}  // namespace

CScreenDisplay2::CScreenDisplay2(CDrawModel* document, void*, void*, WOffScreenViewImage* image)
    : m_document(document), m_image(image) {}

bool CScreenDisplay2::IsValid() const {
    // No method clears m_ended, so once ended a display stays invalid and a new one is needed.
    return m_document && m_image && m_image->GetRaster() && m_document->Contains(m_page) && !m_ended;
}

bool CScreenDisplay2::StartDisplay(__CGIDC* dc) {
    m_dc = dc;
    m_started = true;
    if (!m_document || !m_document->Contains(m_page)) return IsValid();
    // Without a usable start node, drawing begins at the first node of the page's drawing order.
    if (!m_next || !m_document->Contains(m_next) || m_next == m_page) {
        m_next = DrawingWalk(*m_document, m_page).Current();
    } else {
        // A node of another page's drawing: where the master layers end.
        const WNodeHandle page = m_document->GetPageOf(m_next);
        // The page's own nodes then follow, or nothing when the master page itself is being drawn.
        // A start node on the drawn page or the master page is kept as it is.
        if (page != m_page && page != m_document->GetMasterPage())
            m_next = m_page == m_document->GetMasterPage() ? WNodeHandle() : m_document->GetNextInTree(m_page, m_page);
    }
    return IsValid();
}

WNodeHandle CScreenDisplay2::GetNodeToDisplayAfter(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model) return {};
    const WNodeHandle page = model->GetPageOf(node);
    const WNodeHandle master = model->GetMasterPage();
    if (page != master || !master) return model->GetNextInTree(node, page);
    // Inside the master layers the next node is found in the tree; only their last node needs to
    // know which page follows.
    if (WNodeHandle next = model->GetNextInTree(node, master)) return next;
    // Without a record of it, the node was drawn on the active page most likely.
    const WNodeHandle drawnOn = g_lastDrawn.node == node ? g_lastDrawn.page : model->GetActivePage();
    if (!drawnOn || drawnOn == master || !model->Contains(drawnOn)) return {};
    return model->GetNextInTree(drawnOn, drawnOn);
}

RenderOptions CScreenDisplay2::Options() const {
    RenderOptions options;
    // Modes 3, 4 and 5 take the default branch and are drawn alike here.
    switch (Mode()) {
    case 0:
    case 1: options.mode = RenderOptions::Mode::Wireframe; break;
    case 2: options.mode = RenderOptions::Mode::Draft; break;
    case 6: options.mode = RenderOptions::Mode::Pattern; break;
    default: options.mode = RenderOptions::Mode::Normal; break;
    }
    options.includeNonPrintables = m_includeNonPrintables;
    options.thinOutlinesAsHairlines = true;
    options.viewDocument = m_viewDocument;
    return options;
}

int CScreenDisplay2::DoDisplay(void*) {
    // A display that cannot draw answers 1, as a complete one does, so a caller that repeats until
    // completion stops.
    if (!m_started || !IsValid()) return 1;
    const double sx = m_image->ScaleX(), sy = m_image->ScaleY();
    // A scale of zero would give a matrix without an inverse, which puts a cairo context into an
    // error state.
    if (sx == 0 || sy == 0) return 1;
    RasterCanvas canvas(m_image->GetRaster());
    if (!canvas.IsUsable()) return 1;
    cairo_t* cr = canvas.Context();
    // Document units onto the image's device pixels (rows from the top).
    const auto& logical = m_image->GetImageAttributes().logical;
    cairo_matrix_t toDevice;
    // The logical left and top edges map to pixel 0: with a scale of 0.5 and a left edge at 100, x
    // = 300 falls on pixel 100.
    cairo_matrix_init(&toDevice, sx, 0, 0, sy, -logical.left * sx, -logical.top * sy);
    cairo_set_matrix(cr, &toDevice);
    const DrawRenderer renderer(*m_document, Options());
    renderer.SetDrawnPage(m_page);
    int drawnInSlice = 0;
    if (m_next) {
        for (DrawingWalk walk(*m_document, m_page, m_next); walk.Current(); walk.Next()) {
            // Only nodes that really drew something use up the slice. The test comes before
            // drawing, so the node kept in m_next is still undrawn and the next call starts with
            // it. If the slice fills on the last node, the walk ends and the page counts as
            // complete.
            if (m_allowAbort && drawnInSlice >= m_nodesPerSlice) {
                m_next = walk.Current();
                g_lastDrawn = {m_last, m_page};
                return 0;
            }
            if (!renderer.DrawNode(cr, walk.Current())) continue;
            m_last = walk.Current();
            ++drawnInSlice;
            ++m_nodesDrawn;
        }
        // With no next node, a further call skips the walk and draws no node twice.
        m_next = WNodeHandle();
    }
    // Guidelines never print: an export that leaves non-printables out has none.
    if (!m_guidelinesDrawn && m_includeNonPrintables && m_document->AreGuidelinesShown()) {
        renderer.DrawGuidelines(cr);
        m_guidelinesDrawn = true;
    }
    return 1;
}

void CScreenDisplay2::EndDisplay(__CGIDC*) {
    m_ended = true;
    m_dc = nullptr;
}

std::unique_ptr<COffScreenImageDisplay> MakeDisplayForMode(int mode, CDrawModel* document, void* view,
                                                           WOffScreenViewImage* image, int enhancedValue) {
    switch (mode) {
    case 1:
        return std::make_unique<CWireFrameDisplay>(document, view, nullptr, image);
    case 3:
        return std::make_unique<CNormalDisplay>(document, view, nullptr, image);
    // Modes 4 and 5 share a class whose Mode() answers 4 for both.
    case 4:
    case 5:
        return std::make_unique<CEnhancedSeparationsDisplay>(document, view, nullptr, image, enhancedValue);
    case 6:
        return std::make_unique<CEnhancedPatternDisplay>(document, view, nullptr, image, enhancedValue);
    default:
        return nullptr;
    }
}
