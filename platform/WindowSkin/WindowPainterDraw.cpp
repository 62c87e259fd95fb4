/*
 * Draws fills, images, buttons and icons onto a context that offers a Skia canvas or a GDI device
 * context; the canvas is tried first, and with neither nothing appears. Buttons and icons find
 * their picture by key in one process-wide, mutex-guarded table, which other code fills
 * beforehand, and pass it to the shared image routine. The lookup hands out a copy, so the lock is
 * not held while drawing. The table stores list handles without destroying them.
 */
#include "WindowSkin/WindowPainterDraw.h"

#include <map>
#include <mutex>
#include <string>

#include "Skia/SkCanvas.h"
#include "Win32/Gdi.h"
#include "WindowSkin/WindowSchemes.h"

namespace WindowPainter {

namespace {
struct NamedImage {
    HIMAGELIST list = nullptr;
    int index = -1;
};
std::mutex g_namesLock;
// Callers hold g_namesLock for as long as they use the returned reference.
std::map<std::wstring, NamedImage>& Names() {
    static std::map<std::wstring, NamedImage> names;
    return names;
}
// A null or unknown key yields index -1, which DrawImage rejects.
NamedImage FindNamedImage(const wchar_t* key) {
    if (!key) return {};
    std::lock_guard hold(g_namesLock);
    auto it = Names().find(key);
    return it == Names().end() ? NamedImage{} : it->second;
}
}  // namespace

void RegisterNamedImage(const wchar_t* key, HIMAGELIST list, int index) {
    if (!key) return;
    std::lock_guard hold(g_namesLock);
    // A null list withdraws the key; otherwise a later registration replaces the earlier one.
    if (list)
        Names()[key] = NamedImage{list, index};
    else
        Names().erase(key);
}

void ForgetNamedImage(const wchar_t* key, HIMAGELIST list) {
    if (!key) return;
    std::lock_guard hold(g_namesLock);
    auto it = Names().find(key);
    // The list must still match: if list B has replaced A under this key, forgetting A leaves B's
    // entry alone.
    if (it != Names().end() && it->second.list == list) Names().erase(it);
}

}  // namespace WindowPainter

namespace {

enum : int { kEdgeEntry = 11, kLightEntry = 15, kPanelEntry = 29 };

void Line(__CGIDC* dc, int x0, int y0, int x1, int y1, uint32_t argb) {
    if (SkCanvas* canvas = dc->GetSkCanvas()) {
        SkPaint paint(argb);
        paint.setStyle(SkPaint::kStroke_Style);
        canvas->drawLine(SkScalar(x0), SkScalar(y0), SkScalar(x1), SkScalar(y1), paint);
    } else if (HDC hdc = dc->GetHDC()) {
        HPEN pen = CreatePen(PS_SOLID, 0, WindowPainter::ToColorRef(argb));
        HGDIOBJ old = SelectObject(hdc, pen);
        MoveToEx(hdc, x0, y0, nullptr);
        LineTo(hdc, x1, y1);
        // The old pen goes back first, because GDI does not delete an object while it is selected.
        SelectObject(hdc, old);
        DeleteObject(pen);
    }
}

}  // namespace

void WWindowPainter::FillSolidRect(__CGIDC* dc, const RECT& rect, uint32_t argb) {
    if (!dc || rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (SkCanvas* canvas = dc->GetSkCanvas()) {
        canvas->drawIRect(SkIRect::MakeLTRB(rect.left, rect.top, rect.right, rect.bottom), SkPaint(argb));
    } else if (HDC hdc = dc->GetHDC()) {
        HBRUSH brush = CreateSolidBrush(WindowPainter::ToColorRef(argb));
        FillRect(hdc, &rect, brush);
        DeleteObject(brush);
    }
}

bool WWindowPainter::DrawImage(__CGIDC* dc, HIMAGELIST list, int index, int x, int y) {
    if (!dc || index < 0 || index >= ImageList_GetImageCount(list)) return false;
    if (SkCanvas* canvas = dc->GetSkCanvas()) {
        int width = 0, height = 0;
        ImageList_GetIconSize(list, &width, &height);
        SkBitmap image;
        if (!image.tryAllocN32Pixels(width, height)) return false;
        // The bitmap holds premultiplied colour, so red 255 at alpha 128 is stored as red 128.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                *image.getAddr32(column, row) = SkPremultiplyColor(ImageList_GetPixel(list, index, column, row));
        canvas->drawBitmap(image, SkScalar(x), SkScalar(y));
        return true;
    }
    if (HDC hdc = dc->GetHDC()) return ImageList_Draw(list, index, hdc, x, y, ILD_TRANSPARENT) != FALSE;
    return false;
}

void WWindowPainter::DrawButton(__CGIDC* dc, const RECT& rect, const wchar_t* imageKey, int flags) {
    if (!dc || rect.right - rect.left < 2 || rect.bottom - rect.top < 2) return;
    const WindowPainter::ColourScheme& scheme = WindowPainter::Schemes();
    RECT face = rect;
    if (flags & kButtonBorder) {
        const uint32_t edge = scheme.GetColour(kEdgeEntry);
        // LineTo leaves out its end point, so the four edges run head to tail and each corner is
        // drawn by the line starting there.
        Line(dc, face.left, face.top, face.right - 1, face.top, edge);
        Line(dc, face.right - 1, face.top, face.right - 1, face.bottom - 1, edge);
        Line(dc, face.right - 1, face.bottom - 1, face.left, face.bottom - 1, edge);
        Line(dc, face.left, face.bottom - 1, face.left, face.top, edge);
        face = RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    // The fill covers the whole face, so it must precede the bevel lines and the picture.
    FillSolidRect(dc, face, scheme.GetColour(kPanelEntry));
    // A bordered 3x3 button has a 1x1 face left, which gets the fill but no bevel.
    if (face.right - face.left >= 2 && face.bottom - face.top >= 2) {
        const uint32_t light = scheme.GetColour(kLightEntry), dark = scheme.GetColour(kEdgeEntry);
        Line(dc, face.left, face.bottom - 1, face.left, face.top, light);
        Line(dc, face.left, face.top, face.right - 1, face.top, light);
        Line(dc, face.right - 1, face.top, face.right - 1, face.bottom - 1, dark);
        Line(dc, face.right - 1, face.bottom - 1, face.left, face.bottom - 1, dark);
    }
    const WindowPainter::NamedImage image = WindowPainter::FindNamedImage(imageKey);
    int width = 0, height = 0;
    if (!ImageList_GetIconSize(image.list, &width, &height)) return;
    // Centres the picture: a face from 1 to 19 with a 16-pixel image gives (1 + 19 - 16) / 2 = 2.
    // A picture larger than the face spills over its edges.
    DrawImage(dc, image.list, image.index, (face.left + face.right - width) / 2, (face.top + face.bottom - height) / 2);
}

bool WWindowPainter::DrawIcon(__CGIDC* dc, const wchar_t* imageKey, const RECT& rect, int placement) {
    const WindowPainter::NamedImage image = WindowPainter::FindNamedImage(imageKey);
    int width = 0, height = 0;
    if (!dc || !ImageList_GetIconSize(image.list, &width, &height)) return false;
    // Any placement other than kIconCentred puts the image at the rectangle's top-left corner,
    // unscaled.
    if (placement != kIconCentred) return DrawImage(dc, image.list, image.index, rect.left, rect.top);
    return DrawImage(dc, image.list, image.index, (rect.left + rect.right - width) / 2, (rect.top + rect.bottom - height) / 2);
}
