/*
 * Draws the thumbnail of one page with its shadow and border. InitThumb must come first, because
 * it sets the image size the drawing uses. DoDisplay fetches the page's shapes and raster and
 * draws them; DisplayPageImage redraws from what was kept, or a blank grey sheet before the first
 * DoDisplay.
 */
#include "AppFrameWork/PageSorter/CPageThumbImg.h"

#include <algorithm>

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "Raster/RIPDraw.h"
#include "Raster/RIPImage.h"
#include "Win32/Gdi.h"

void CPageThumbImg::RasterDeleter::operator()(RIPImage* raster) const { RIPDestroyImage(raster); }

CPageThumbImg::CPageThumbImg(IPageSorterDocument* document, bool view, int pageNumber, const WNodeHandle& pageNode)
    : page(pageNumber), node(pageNode), hasView(view), m_document(document) {}

void CPageThumbImg::InitThumb() {
    // The page's shape fitted into the square.
    const int side = std::max(thumbnailSize - kShadow, 1);
    const double aspect = m_document ? m_document->GetPageAspect(page) : 1.0;
    m_aspect = aspect;
    // The longer side fills the square: with a side of 100, aspect 2 gives 100 by 50 and aspect
    // 0.5 gives 50 by 100. The shadow is added afterwards, and no side falls below one pixel.
    const int width = aspect >= 1 ? side : std::max(int(side * aspect), 1);
    const int height = aspect >= 1 ? std::max(int(side / aspect), 1) : side;
    m_imageSize = SIZE{width + kShadow, height + kShadow};
    m_rendered = false;
}

SIZE CPageThumbImg::GetShadowSize(int width, int height) {
    return SIZE{std::min(kShadow, width), std::min(kShadow, height)};
}

void CPageThumbImg::DrawPage(HDC dc, POINT origin, bool withContent) const {
    if (!dc) return;
    const SIZE shadow = GetShadowSize(m_imageSize.cx, m_imageSize.cy);
    const int w = m_imageSize.cx - shadow.cx, h = m_imageSize.cy - shadow.cy;
    HBRUSH shadowBrush = CreateSolidBrush(RGB(128, 128, 128));
    // Drawn first and shifted right and down, so the page painted over it leaves only two strips
    // visible.
    RECT shadowRect{origin.x + shadow.cx, origin.y + shadow.cy, origin.x + m_imageSize.cx, origin.y + m_imageSize.cy};
    FillRect(dc, &shadowRect, shadowBrush);
    DeleteObject(shadowBrush);
    HBRUSH paper = CreateSolidBrush(withContent ? RGB(255, 255, 255) : RGB(236, 236, 236));
    RECT pageRect{origin.x, origin.y, origin.x + w, origin.y + h};
    FillRect(dc, &pageRect, paper);
    DeleteObject(paper);
    if (withContent && m_raster) {
        RIPDisplayImageRect(m_raster.get(), dc, pageRect);
    } else if (withContent) {
        // The objects as their boxes, kept within the page.
        for (const PageShape& shape : m_shapes) {
            // Shape edges are fractions of the page. The near edges round down and the far ones to
            // nearest: with w at 50, 0.25 to 0.75 becomes 12 to 38.
            RECT box{origin.x + int(shape.left * w), origin.y + int(shape.top * h), origin.x + int(shape.right * w + 0.5),
                     origin.y + int(shape.bottom * h + 0.5)};
            box.left = std::max(box.left, pageRect.left), box.top = std::max(box.top, pageRect.top);
            box.right = std::min(box.right, pageRect.right), box.bottom = std::min(box.bottom, pageRect.bottom);
            if (box.right <= box.left || box.bottom <= box.top) continue;
            // The shape keeps red in its high byte, while a GDI colour keeps it in the low one, so
            // the bytes are repacked.
            HBRUSH fill = CreateSolidBrush(RGB((shape.colour >> 16) & 0xFF, (shape.colour >> 8) & 0xFF, shape.colour & 0xFF));
            FillRect(dc, &box, fill);
            DeleteObject(fill);
        }
    }
    HBRUSH border = CreateSolidBrush(RGB(0, 0, 0));
    // FillRect leaves out the right and bottom edges, so each rectangle is a line one pixel thick
    // inside the page.
    const RECT edges[] = {{pageRect.left, pageRect.top, pageRect.right, pageRect.top + 1},
                          {pageRect.left, pageRect.bottom - 1, pageRect.right, pageRect.bottom},
                          {pageRect.left, pageRect.top, pageRect.left + 1, pageRect.bottom},
                          {pageRect.right - 1, pageRect.top, pageRect.right, pageRect.bottom}};
    for (const RECT& edge : edges) FillRect(dc, &edge, border);
    DeleteObject(border);
}

void CPageThumbImg::DisplayPageImage(HDC dc, const RECT&, POINT origin) const { DrawPage(dc, origin, m_rendered); }

void CPageThumbImg::DoDisplay(HDC dc) {
    ++m_renderCount;
    m_rendered = true;
    m_shapes = m_document ? m_document->GetPageShapes(page) : std::vector<PageShape>();
    const SIZE shadow = GetShadowSize(m_imageSize.cx, m_imageSize.cy);
    // Rendered at page size without the shadow. If this yields null, DrawPage falls back to the
    // shape boxes fetched above.
    m_raster.reset(m_document ? m_document->RenderPage(page, m_imageSize.cx - shadow.cx, m_imageSize.cy - shadow.cy)
                              : nullptr);
    DrawPage(dc, m_origin, true);
}
