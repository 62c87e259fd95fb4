/*
 * Paints the same selection box marks on two targets: a GDI device context, or a raster's pixels
 * through a Skia canvas. The raster route also draws the caller's feedback lines, and does so even
 * when no box is given. Both use the same offsets around each point, so a change to a handle or to
 * the centre mark has to be made in both functions.
 */
#include "AppFrameWork/ViewTools/FeedbackDrawing.h"

#include "Raster/RIPImage.h"
#include "Skia/SkCanvas.h"
#include "Skia/SkPaint.h"
#include "Win32/Gdi.h"

void DrawSelectionBoxShapes(HDC dc, const SelectionBoxShapes& s) {
    if (!dc) return;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // Scale handles are filled; rotate and skew handles are open.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(s.rotateHandles ? WHITE_BRUSH : BLACK_BRUSH));
    const int h = kHandleHalfSize;
    // Rectangle leaves out its right and bottom edges, so the extra 1 centres the square on the
    // point: with a half size of 3 it covers p - 3 to p + 3, 7 pixels.
    for (const POINT& p : s.handles) Rectangle(dc, p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
    if (s.centreMark) {
        const POINT c = s.centre;
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, c.x - 2, c.y - 2, c.x + 3, c.y + 3);
        MoveToEx(dc, c.x - 6, c.y, nullptr);
        // LineTo does not paint its end point, so ending at + 7 gives arms of 6 pixels on both
        // sides.
        LineTo(dc, c.x + 7, c.y);
        MoveToEx(dc, c.x, c.y - 6, nullptr);
        LineTo(dc, c.x, c.y + 7);
    }
    // oldBrush is the caller's brush from the first selection, so this restores it even after the
    // centre mark selected another.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

void DrawFeedbackOnRaster(RIPImage* window, const SelectionBoxShapes* s, const FeedbackLine* lines, int lineCount) {
    if (!window) return;
    SkCanvas canvas(RIPGetBitmap(window));
    SkPaint stroke;
    stroke.setColor(SK_ColorBLACK);
    stroke.setStyle(SkPaint::kStroke_Style);
    stroke.setStrokeWidth(1);
    SkPaint fill = stroke;
    fill.setStyle(SkPaint::kFill_Style);
    if (s) {
        fill.setColor(s->rotateHandles ? SK_ColorWHITE : SK_ColorBLACK);
        const int h = kHandleHalfSize;
        for (const POINT& p : s->handles) {
            const SkRect r = SkRect::MakeLTRB(SkScalar(p.x - h), SkScalar(p.y - h), SkScalar(p.x + h + 1),
                                              SkScalar(p.y + h + 1));
            canvas.drawRect(r, fill);
            // The outline goes on after the fill, so that white handles keep a visible black
            // border.
            canvas.drawRect(r, stroke);
        }
        if (s->centreMark) {
            const POINT c = s->centre;
            canvas.drawLine(SkScalar(c.x - 6), SkScalar(c.y), SkScalar(c.x + 7), SkScalar(c.y), stroke);
            canvas.drawLine(SkScalar(c.x), SkScalar(c.y - 6), SkScalar(c.x), SkScalar(c.y + 7), stroke);
        }
    }
    for (int i = 0; i < lineCount; ++i)
        canvas.drawLine(SkScalar(lines[i].from.x), SkScalar(lines[i].from.y), SkScalar(lines[i].to.x),
                        SkScalar(lines[i].to.y), stroke);
}
