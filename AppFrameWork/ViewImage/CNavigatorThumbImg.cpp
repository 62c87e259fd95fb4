/*
 * Draws a small picture of the current page into an off-screen raster, one slice of nodes per
 * DrawStep call, and hands out scaled copies of it. Invalidate collects the part to redraw in
 * m_dirtyRect and asks for a rebuild; the next DrawStep lets Rebuild clear that part or make a new
 * raster, then draws the document over it. An unfinished step leaves m_resumeNode for the next
 * call, so DrawStep has to be called until it returns true. The raster's clip stays on the dirty
 * part between steps, and RenderScaled restores it after lifting it.
 */
#include "AppFrameWork/ViewImage/CNavigatorThumbImg.h"

#include <algorithm>
#include <cmath>

#include "Raster/CgiDC.h"
#include "Raster/RIPDraw.h"
#include "Win32/RectOps.h"

namespace ViewImage {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kShadowGrey = RGB(127, 127, 127);

using Rects::Intersect;
using Rects::IsEmpty;
using Rects::Union;

// A solid fill within the raster's current clip; nothing when they do not meet.
void FillWithinClip(RIPImage* raster, const RIPRect& rect, COLORREF colour) {
    // A raster without a clip takes the whole rectangle; otherwise pixels outside the dirty part
    // keep their drawing.
    RIPRect clip;
    const RIPRect area = RIPGetClipRect(raster, &clip) ? RIPIntersect(rect, clip) : rect;
    if (!area.IsEmpty()) RIPFastSolidRect(raster, area, colour);
}

}  // namespace

// A size of at least 1 keeps the division in ComputeArea and the raster's longer side away from
// zero.
CNavigatorThumbImg::CNavigatorThumbImg(INavigatorView* view, int size) : m_size(std::max(1, size)), m_view(view) {}

CNavigatorThumbImg::~CNavigatorThumbImg() = default;

void CNavigatorThumbImg::Tell(std::list<std::weak_ptr<ThumbListener>>& listeners) {
    // Expired listeners are dropped first; the lock below then keeps a listener alive while it is
    // being called.
    listeners.remove_if([](const std::weak_ptr<ThumbListener>& l) { return l.expired(); });
    for (const auto& weak : listeners)
        if (const auto listener = weak.lock()) (*listener)(QvoString());
}

RECT CNavigatorThumbImg::ComputeArea() {
    RECT area = m_view->GetDisplayArea();
    for (const RECT& page : m_view->GetPageRects()) area = Union(area, page);
    const double longer = std::max(area.right - area.left, area.bottom - area.top);
    // Converts the pixel margin to internal units: with a longer side of 1000000 units and a size
    // of 200, 10 pixels become 50000 units per side, unless the minimum is larger.
    const LONG margin = LONG(std::max(m_marginMinimum, m_marginPixels * longer / m_size));
    return {area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

RIPRect CNavigatorThumbImg::LogicalToPixels(const RECT& r) const {
    if (!m_raster || IsEmpty(m_area)) return {};
    const double sx = double(RIPGetWidth(m_raster)) / (m_area.right - m_area.left);
    const double sy = double(RIPGetHeight(m_raster)) / (m_area.bottom - m_area.top);
    // Rows count from the bottom of the area, which is its lowest y (`top`).
    RIPRect p;
    // Both corners are inclusive, hence the -1 below. At 0.5 pixels per unit, an offset of 3 and a
    // width of 5 give x0 = floor(1.5) = 1 and x1 = 1 - 1 + ceil(2.5) = 3.
    p.x0 = int(std::floor((r.left - m_area.left) * sx));
    p.y0 = int(std::floor((r.top - m_area.top) * sy));
    p.x1 = p.x0 - 1 + int(std::ceil((r.right - r.left) * sx));
    p.y1 = p.y0 - 1 + int(std::ceil((r.bottom - r.top) * sy));
    return RIPIntersect(p, RIPGetBounds(m_raster));
}

bool CNavigatorThumbImg::Rebuild() {
    const RECT area = ComputeArea();
    const WNodeHandle page = m_view->GetCurrentPage();
    const COLORREF canvas = m_view->GetCanvasColour();
    if (m_raster && Rects::Same(area, m_area)) {
        // Another page in the same area can reuse the raster, but then all of it must be drawn
        // again.
        if (page != m_page) {
            m_page = page;
            m_dirtyRect = m_area;
        }
        // Only the part to be drawn again is cleared: the rest keeps its drawing.
        RIPRemoveClip(m_raster);
        const RIPRect dirty = LogicalToPixels(m_dirtyRect);
        if (!dirty.IsEmpty()) RIPFastSolidRect(m_raster, dirty, canvas);
    } else {
        m_area = area;
        m_page = page;
        m_dirtyRect = area;
        const LONG w = area.right - area.left, h = area.bottom - area.top;
        const LONG longer = std::max(w, h), shorter = std::min(w, h);
        // The shorter side keeps the area's proportions: 3000 by 2000 units at size 200 gives 200
        // by 133 pixels. A very thin area still gets one pixel.
        const int shortSide = longer > 0 ? std::max(1, int(double(m_size) * shorter / longer)) : 1;
        const int width = w >= h ? m_size : shortSide;
        const int height = w >= h ? shortSide : m_size;
        RIPImage* raster = RIPCreateImageEx(1, width, height, m_resolution, m_resolution, 2, canvas);
        if (!raster) return false;
        // The image of the raster's coordinates: its top row shows the area's highest y.
        m_previousImage = std::move(m_image);
        m_image = std::make_unique<WOffScreenViewImage>(
            raster, WOffScreenViewImage::ImageAttributes{
                        {double(area.left), double(area.bottom), double(area.right), double(area.top)}, width, height,
                        m_areaFlag});
        m_raster = raster;
    }
    RIPSetClipRect(m_raster, LogicalToPixels(m_dirtyRect));
    DrawPageFrame();
    m_drawn = true;
    m_needsRebuild = false;
    return true;
}

void CNavigatorThumbImg::DrawPageFrame() {
    const std::vector<RECT> pages = m_view->GetPageRects();
    if (pages.empty()) return;
    RECT all{};
    for (const RECT& p : pages) all = Union(all, p);
    const RIPRect frame = LogicalToPixels(all);
    if (frame.IsEmpty()) return;
    // These are differences of inclusive corners, one less than the pixel count, so the outline
    // below is given width + 1 and height + 1.
    const int width = frame.x1 - frame.x0, height = frame.y1 - frame.y0;
    FillWithinClip(m_raster, frame, kWhite);
    if (width >= m_shadowMinWidth) {
        // Rows count from the bottom, so subtracting moves the shadow down. For a frame of x
        // 10..90 and y 20..120 this strip covers x 91..92, y 19..119, and the next one x 12..92 in
        // row 19.
        FillWithinClip(m_raster, {frame.x1 + 1, frame.y0 - m_shadowOffsetY, frame.x1 + m_shadowOffsetX, frame.y1 - m_shadowOffsetY},
                       kShadowGrey);
        FillWithinClip(m_raster, {frame.x0 + m_shadowOffsetX, frame.y0 - m_shadowOffsetY, frame.x1 + m_shadowOffsetX, frame.y0 - 1},
                       kShadowGrey);
    }
    RIPRectangle(m_raster, frame.x0, frame.y0, width + 1, height + 1, kBlack, nullptr);
    if (pages.size() > 1) {
        const RIPRect left = LogicalToPixels(pages.front());
        if (!left.IsEmpty()) RIPLine(m_raster, left.x1, frame.y0, left.x1, frame.y1, kBlack);
    }
}

bool CNavigatorThumbImg::DrawStep(int mode, bool enhanced, bool separations, int lensFlags) {
    if (m_complete) return true;
    Tell(m_startListeners);
    if (m_needsRebuild && !Rebuild()) return false;

    // Rebuild parks the replaced image here, so the old raster lives until the new one has been
    // made.
    m_previousImage.reset();
    m_drawn = false;
    CDrawModel* document = m_view->GetDocumentModel();
    std::unique_ptr<COffScreenImageDisplay> display;
    if (mode == 1)
        display = std::make_unique<CThumbDisplay<CWireFrameDisplay>>(document, nullptr, nullptr, m_image.get());
    else if (mode == 3)
        display = std::make_unique<CThumbDisplay<CNormalDisplay>>(document, nullptr, nullptr, m_image.get());
    else if (enhanced)
        display = std::make_unique<CThumbDisplay<CEnhancedDisplay>>(document, nullptr, nullptr, m_image.get());
    else
        display = std::make_unique<CThumbDisplay<CEnhancedSeparationsDisplay>>(document, nullptr, nullptr,
                                                                               m_image.get(), separations ? 1 : 0);
    display->SetIncludeNonPrintables(true);
    display->SuspendLensEffect(lensFlags != 0);
    display->SetPage(m_page);
    // A null resume node means a fresh start from the page itself.
    display->SetStartNode(m_resumeNode ? m_resumeNode : m_page);
    display->SetAllowAbort(true);
    display->SetDisplayPageBackground(true);
    display->SetNodesPerSlice(m_nodesPerSlice);
    __CGIDC* dc = CgiCreateEmptyCGIDC();
    display->StartDisplay(dc);
    // A resumed step does not pass through Rebuild, so the clip is set here as well.
    RIPSetClipRect(m_raster, LogicalToPixels(m_dirtyRect));
    if (display->IsValid()) {
        if (display->DoDisplay(nullptr)) {
            m_complete = true;
            // Emptied on completion so that the next Invalidate does not add its rectangle to a
            // part already drawn.
            m_dirtyRect = {};
            m_resumeNode = {};
        } else {
            m_resumeNode = CScreenDisplay2::GetNodeToDisplayAfter(display->GetLastNodeDrawn());
        }
    } else {
        // A display that cannot draw counts as complete, which stops the caller from repeating the
        // step without end.
        m_complete = true;
    }
    display->EndDisplay(dc);
    CgiDeleteDC(dc);
    if (!m_complete) return false;
    Tell(m_completeListeners);
    return true;
}

void CNavigatorThumbImg::Invalidate(const RECT* deviceRect) {
    m_needsRebuild = true;
    Tell(m_startListeners);
    // The dirty part will be cleared, so nodes already drawn there are needed again and drawing
    // must restart at the page.
    m_resumeNode = {};
    m_complete = false;
    // Rectangles add up until a drawing completes. Before the first rebuild m_area is still empty,
    // but Rebuild then marks the whole new area.
    m_dirtyRect = deviceRect ? Union(m_dirtyRect, m_view->DeviceToLogical(*deviceRect)) : m_area;
}

void CNavigatorThumbImg::KeepViewInArea() {
    RECT v = m_view->GetVisibleLogicalRect();
    if (v.left > v.right) std::swap(v.left, v.right);
    if (v.top > v.bottom) std::swap(v.top, v.bottom);
    if (!IsEmpty(Intersect(v, m_area))) return;
    // Along each axis the smaller move that brings the view back over the area.
    auto shift = [](LONG lo, LONG hi, LONG areaLo, LONG areaHi) -> LONG {
        // A view at 0..100 and an area at 150..400 give min(51, 400) = 51, so the view moves to
        // 51..151 and overlaps by one unit.
        if (hi <= areaLo) return std::min(areaLo - hi + 1, areaHi - lo);
        if (lo >= areaHi) return -std::min(lo - areaHi + 1, hi - areaLo);
        return 0;
    };
    const LONG dx = shift(v.left, v.right, m_area.left, m_area.right);
    const LONG dy = shift(v.top, v.bottom, m_area.top, m_area.bottom);
    m_view->ZoomToRect({v.left + dx, v.top + dy, v.right + dx, v.bottom + dy});
}

bool CNavigatorThumbImg::RenderScaled(RIPImage** out, const RECT& logical, SIZE pixelSize) {
    *out = nullptr;
    if (!m_raster || IsEmpty(logical) || pixelSize.cx <= 0 || pixelSize.cy <= 0) return false;
    const RECT part = Intersect(logical, m_area);
    if (IsEmpty(part)) return false;
    RIPImage* target = RIPCreateImageEx(1, pixelSize.cx, pixelSize.cy, m_resolution, m_resolution, 2, kWhite);
    if (!target) return false;

    RIPRect source = LogicalToPixels(part);
    source.x1 = std::max(source.x1, source.x0 + m_minimumPixels - 1);
    source.y1 = std::max(source.y1, source.y0 + m_minimumPixels - 1);
    source = RIPIntersect(source, RIPGetBounds(m_raster));
    const double sx = double(pixelSize.cx) / (logical.right - logical.left);
    const double sy = double(pixelSize.cy) / (logical.bottom - logical.top);
    RIPRect into;
    // The part outside the area stays white: for logical x 0..100 at 200 pixels and a part of
    // 25..100, the scale is 2, the blit fills columns 50..199 and columns 0..49 are left alone.
    into.x0 = int(std::floor((part.left - logical.left) * sx));
    into.y0 = int(std::floor((part.top - logical.top) * sy));
    into.x1 = std::max(into.x0 + m_minimumPixels, int(std::ceil((part.right - logical.left) * sx))) - 1;
    into.y1 = std::max(into.y0 + m_minimumPixels, int(std::ceil((part.bottom - logical.top) * sy))) - 1;
    // The clip belongs to a drawing that may be unfinished, so it is lifted for this blit and put
    // back whether or not the blit succeeds.
    RIPRemoveClip(m_raster);
    const bool blitted = RIPStretchBlit(target, into, m_raster, source, true);
    RIPSetClipRect(m_raster, LogicalToPixels(m_dirtyRect));
    if (!blitted) {
        RIPDestroyImage(target);
        return false;
    }
    *out = target;
    return true;
}

}  // namespace ViewImage
