/*
 * Paints the desktop and the pages in two ways: into an off-screen raster, or onto a drawing
 * context through its Skia canvas or, failing that, GDI calls. In both, the desktop has to be
 * painted before the pages, and each page goes paper first, then border, then shadow, because
 * later steps paint over earlier ones. The raster routines convert device rectangles with the
 * raster's height and put back any clip they lift.
 */
#include "AppFrameWork/ViewImage/ViewImageBackgrounds.h"

#include "Skia/SkCanvas.h"
#include "Win32/Gdi.h"

namespace ViewImage {

namespace {
SkColor Opaque(COLORREF c) { return SkColorSetARGB(0xFF, GetRValue(c), GetGValue(c), GetBValue(c)); }

SkRect ToSkRect(const RECT& r) {
    return SkRect::MakeLTRB(SkScalar(r.left), SkScalar(r.top), SkScalar(r.right), SkScalar(r.bottom));
}

void DrawPageOnCanvas(SkCanvas& canvas, const PageToDraw& p, const PageBackgroundLayout& layout,
                      const BackgroundColours& colours) {
    SkPaint fill(Opaque(colours.paper));
    fill.setStyle(SkPaint::kFill_Style);
    canvas.drawRect(ToSkRect(PaperRect(p.page)), fill);
    // Without a border there is no shadow either, whatever showShadow says. The device context and
    // raster versions nest the two options in the same way.
    if (!layout.showBorder) return;
    SkPaint stroke(Opaque(colours.border));
    stroke.setStyle(SkPaint::kStroke_Style);
    // Width 0 is Skia's hairline, which stays one pixel wide at any canvas scale.
    stroke.setStrokeWidth(0);
    canvas.drawRect(ToSkRect(p.page), stroke);
    if (!layout.showShadow) return;
    SkPaint shadow(Opaque(colours.shadow));
    for (const RECT& strip : ShadowStrips(p.page, p.withRightShadow)) canvas.drawRect(ToSkRect(strip), shadow);
}

void DrawPageOnDeviceContext(HDC hdc, const PageToDraw& p, const PageBackgroundLayout& layout,
                             const BackgroundColours& colours) {
    HBRUSH paper = CgiCreateSolidBrush(colours.paper);
    HGDIOBJ oldBrush = SelectObject(hdc, paper);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    const int oldRop = SetROP2(hdc, R2_COPYPEN);
    // Without a pen the fill leaves out the last column and row: one more.
    const RECT paperRect = PaperRect(p.page);
    Rectangle(hdc, paperRect.left, paperRect.top, paperRect.right + 1, paperRect.bottom + 1);
    if (layout.showBorder) {
        HPEN border = CgiCreatePen(PS_SOLID, 0, colours.border);
        SelectObject(hdc, GetStockObject(NULL_BRUSH));
        SelectObject(hdc, border);
        // With a real pen the frame lies on the last column and row inside the rectangle, so
        // nothing is added here. For paper from 0 to 100, the fill above is called with 101 and
        // covers pixels 0 to 99, and this border lands on pixels 0 and 99. The null brush keeps
        // the paper inside it as filled.
        Rectangle(hdc, paperRect.left, paperRect.top, paperRect.right, paperRect.bottom);
        SelectObject(hdc, GetStockObject(NULL_PEN));
        DeleteObject(border);
        if (layout.showShadow) {
            HBRUSH shadow = CgiCreateSolidBrush(colours.shadow);
            for (const RECT& strip : ShadowStrips(p.page, p.withRightShadow)) FillRect(hdc, &strip, shadow);
            DeleteObject(shadow);
        }
    }
    SetROP2(hdc, oldRop);
    SelectObject(hdc, oldPen);
    // The old brush goes back before the paper brush is deleted, as GDI must not be asked to
    // delete an object still selected into a context.
    SelectObject(hdc, oldBrush);
    DeleteObject(paper);
}
}  // namespace

bool FillRectClipped(RIPImage* raster, const RIPRect& rect, COLORREF colour) {
    if (!raster) return false;
    RIPRect clip;
    const bool clipped = RIPGetClipRect(raster, &clip);
    // The clip is lifted for the fill, so the rectangle is cut to it by hand first. Shadow strips
    // rely on this to stay inside the rectangle being redrawn.
    const RIPRect area = clipped ? RIPIntersect(rect, clip) : RIPIntersect(rect, RIPGetBounds(raster));
    if (area.IsEmpty()) return false;
    RIPRemoveClip(raster);
    RIPFastSolidRect(raster, area, colour);
    if (clipped) RIPSetClipRect(raster, clip);
    return true;
}

bool FillRasterWithDesktop(RIPImage* raster, COLORREF desktop) {
    if (!raster) return false;
    RIPRect clip;
    const bool clipped = RIPGetClipRect(raster, &clip);
    // The fill is meant to reach the whole raster, so a smaller clip is taken off first and put
    // back afterwards.
    RIPRemoveClip(raster);
    RIPFastSolidRect(raster, RIPGetBounds(raster), desktop);
    if (clipped) RIPSetClipRect(raster, clip);
    return true;
}

bool FillRasterRectWithDesktop(RIPImage* raster, const RECT& deviceRect, COLORREF desktop) {
    if (!raster) return false;
    const RIPRect area =
        RIPIntersect(RIPRectFromDeviceRect(deviceRect, RIPGetHeight(raster)), RIPGetBounds(raster));
    if (area.IsEmpty()) return false;
    RIPRect clip;
    const bool clipped = RIPGetClipRect(raster, &clip);
    RIPRemoveClip(raster);
    RIPFastSolidRect(raster, area, desktop);
    if (clipped) RIPSetClipRect(raster, clip);
    return true;
}

void DrawPageFill(RIPImage* raster, const RECT& page, COLORREF paper) {
    if (!raster) return;
    RIPFillMode* mode = RIPCreateFillMode(paper, RIP_FILL_SOLID);
    RIPFillRect(raster, RIPRectFromDeviceRect(PaperRect(page), RIPGetHeight(raster)), mode);
    RIPDestroyFillMode(mode);
}

void DrawPageBorderAndShadow(RIPImage* raster, const RECT& page, bool withRightShadow, bool showShadow,
                             const BackgroundColours& colours) {
    if (!raster) return;
    const RIPRect r = RIPRectFromDeviceRect(PaperRect(page), RIPGetHeight(raster));
    RIPFillMode* paper = RIPCreateFillMode(colours.paper, RIP_FILL_SOLID);
    // The far edges of a RIPRect are part of it, hence the added 1: x0 = 10 and x1 = 19 give a
    // width of 10.
    RIPRectangle(raster, r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1, colours.border, paper);
    RIPDestroyFillMode(paper);
    if (!showShadow) return;
    for (const RECT& strip : ShadowStrips(page, withRightShadow))
        FillRectClipped(raster, RIPRectFromDeviceRect(strip, RIPGetHeight(raster)), colours.shadow);
}

void DrawPageBackgroundIntoRaster(RIPImage* raster, const PageBackgroundLayout& layout,
                                  const BackgroundColours& colours) {
    // Pages are drawn whole, one after another, so where a page or its shadow overlaps an earlier
    // one, the later one wins.
    for (const PageToDraw& p : PagesInOrder(layout)) {
        DrawPageFill(raster, p.page, colours.paper);
        if (layout.showBorder) DrawPageBorderAndShadow(raster, p.page, p.withRightShadow, layout.showShadow, colours);
    }
}

bool FillDesktopDirect(__CGIDC* dc, COLORREF desktop) {
    RECT box;
    if (!CgiGetClipBox(dc, &box)) return false;
    if (SkCanvas* canvas = dc->GetSkCanvas()) {
        SkPaint paint(Opaque(desktop));
        canvas->drawRect(ToSkRect(box), paint);
        return true;
    }
    HDC hdc = dc->GetHDC();
    HBRUSH brush = RIPCreateDitherBrush(desktop);
    HGDIOBJ oldBrush = SelectObject(hdc, brush);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    const int oldRop = SetROP2(hdc, R2_COPYPEN);
    // Without a pen the fill leaves out the last column and row: one more.
    Rectangle(hdc, box.left, box.top, box.right + 1, box.bottom + 1);
    SetROP2(hdc, oldRop);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(brush);
    return true;
}

bool DrawBackgroundDirect(__CGIDC* dc, const PageBackgroundLayout& layout, const BackgroundColours& colours) {
    // Hidden pages also leave the desktop unpainted here, and the false result tells the caller
    // that nothing was drawn.
    if (layout.pagesHidden) return false;
    if (!FillDesktopDirect(dc, colours.desktop)) return false;
    for (const PageToDraw& p : PagesInOrder(layout)) {
        if (SkCanvas* canvas = dc->GetSkCanvas())
            DrawPageOnCanvas(*canvas, p, layout, colours);
        else
            DrawPageOnDeviceContext(dc->GetHDC(), p, layout, colours);
    }
    return true;
}

}  // namespace ViewImage
