/*
 * Implements an image viewer as a window class: it shows a raster at a rational zoom and lets the
 * mouse pan, zoom, pick colours or place a marker, as the mode in the window's state decides. The
 * state is created at WM_CREATE, found through the window's extra bytes and deleted at WM_DESTROY.
 * Painting and hit testing share a Mapping built from the state's zoom and origin, and a change of
 * either is followed by ClampOrigin. The parent hears of picks, markers and pointer moves at once,
 * but of a changed view only when a timer runs out.
 */
#include "AppFrameWork/ImageView/ImageViewWindow.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "Framework/Cursor.h"
#include "Math/Rounding.h"
#include "Raster/RIPDraw.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/RectOps.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"
#include "WindowSkin/WindowSchemes.h"

namespace {

using ImageView::Zoom;

// One pixel for the outer rectangle and one for the bevel that DrawFrame draws inside it.
constexpr int kFrame = 2;
// A press becomes a drag once the pointer has moved this far.
constexpr int kDragDistance = 4;
constexpr int kMarkerArm = 8;
constexpr int kMarkerSlack = 12;
// One more than the arm, for the pixel that the three-pixel white outline adds at each end.
constexpr int kMarkerInvalidate = 9;
// Scheme entries: the primary surface, light lines, edge lines.
constexpr int kSurfaceEntry = 29;
constexpr int kLightEntry = 15;
constexpr int kShadowEntry = 11;

// Copied into each window's state at WM_CREATE; OnMove uses entry mode - 1 for the modes 1 to 4.
const wchar_t* const kCursorKeys[4] = {
    L"8374164b-0cb0-77b7-43a3-3cfd219e005d", L"769fa2ca-236b-03b5-4ae5-ee17a73a65f6",
    L"61a9cc53-6206-12b2-4d50-75eb01c3b01f", L"37f18ee0-dd76-98a0-407c-fd50a0d3909f"};

LRESULT ImageViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

long Width(const RECT& r) { return r.right - r.left; }
long Height(const RECT& r) { return r.bottom - r.top; }
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Both parts of the zoom serve as divisors in this file, so a zero or negative one is replaced by
// 1/10.
Zoom Usable(Zoom zoom) { return zoom.numerator > 0 && zoom.denominator > 0 ? zoom : Zoom{1, 10}; }

// Device and image coordinates of the visible area.
struct Mapping {
    // A snapshot: after the zoom, the origin or the window size changes, a new Mapping is needed.
    RECT visible;
    Zoom zoom;
    double originX, originY;

    Mapping(const ImageViewState& s, const RECT& area)
        : visible(area), zoom(Usable(s.zoom)), originX(s.originX), originY(s.originY) {}
    // With the visible area starting at 2, origin 10 and zoom 2/1, device x 7 gives 10 + 5 * 1 / 2
    // = 12.5, which lies in image column 12.
    double ToImageX(int x) const { return originX + double(x - visible.left) * zoom.denominator / zoom.numerator; }
    double ToImageY(int y) const { return originY + double(y - visible.top) * zoom.denominator / zoom.numerator; }
    POINT ToImage(POINT p) const {
        // The floor comes before the truncation so that -0.5 becomes -1. Truncation alone would
        // give 0 and count a point just outside the image as its first column.
        return {Math::TruncateToInt(std::floor(ToImageX(p.x))), Math::TruncateToInt(std::floor(ToImageY(p.y)))};
    }
    int ToDeviceX(double x) const {
        return visible.left + Math::RoundHalfAway((x - originX) * zoom.numerator / zoom.denominator);
    }
    int ToDeviceY(double y) const {
        return visible.top + Math::RoundHalfAway((y - originY) * zoom.numerator / zoom.denominator);
    }
    RECT ToDevice(const RECT& r) const {
        return {ToDeviceX(r.left), ToDeviceY(r.top), ToDeviceX(r.right), ToDeviceY(r.bottom)};
    }
};

bool HasImage(const ImageViewState& s) { return s.image && Width(s.imageRect) > 0 && Height(s.imageRect) > 0; }

void ClampOrigin(ImageViewState& s, const RECT& visible) {
    s.originX = ImageView::ClampOrigin(s.originX, Width(visible), Width(s.imageRect), s.zoom);
    s.originY = ImageView::ClampOrigin(s.originY, Height(visible), Height(s.imageRect), s.zoom);
}

// UpdateWindow paints at once instead of waiting for the queue to run empty, so the picture keeps
// up with a drag.
void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

// Sets the zoom with the image point `centre` at the middle of the visible area.
void SetZoom(HWND hwnd, ImageViewState& s, Zoom zoom, double centreX, double centreY) {
    const RECT visible = ImageViewVisibleArea(hwnd);
    s.zoom = Usable(zoom);
    // Half the visible size, converted to image units, is taken off the centre: 400 pixels at zoom
    // 2/1 around image x 150 give 150 - 200 * 1 / 2 = 50. The clamp that follows may shift the
    // centre again.
    s.originX = centreX - double(Width(visible)) / 2 * s.zoom.denominator / s.zoom.numerator;
    s.originY = centreY - double(Height(visible)) / 2 * s.zoom.denominator / s.zoom.numerator;
    ClampOrigin(s, visible);
    Redraw(hwnd);
}

// True when there is an image to fit.
bool FitToWindow(HWND hwnd, ImageViewState& s) {
    if (!HasImage(s)) return false;
    const RECT visible = ImageViewVisibleArea(hwnd);
    const auto fit = ImageView::FitZoom(Width(visible), Height(visible), Width(s.imageRect), Height(s.imageRect));
    if (!fit) return false;
    SetZoom(hwnd, s, *fit, s.imageRect.left + Width(s.imageRect) / 2.0, s.imageRect.top + Height(s.imageRect) / 2.0);
    return true;
}

// Setting a timer with the same window and identifier restarts its countdown, so a quick series of
// changes leads to one message after the last of them.
void StartTimer(HWND hwnd, ImageViewState& s) {
    SetTimer(hwnd, kImageViewTimer, kImageViewTimerMs, nullptr);
    s.timerUsed = true;
}

void StopTimer(HWND hwnd, ImageViewState& s) {
    KillTimer(hwnd, kImageViewTimer);
    s.timerUsed = true;
}

// The record lives on the stack and the message is sent, not posted, so the parent has to copy
// what it needs before it returns.
void Notify(HWND hwnd, UINT code, POINT imagePoint, COLORREF colour = 0) {
    ImageViewNotify record{};
    record.hdr.hwndFrom = hwnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    record.hdr.code = code;
    record.point = imagePoint;
    record.colour = colour;
    SendMessageW(GetParent(hwnd), WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

// The colour of the image pixel at a device point; CLR_INVALID off the image.
COLORREF ColourAt(const ImageViewState& s, const Mapping& map, POINT device, POINT* imagePoint) {
    *imagePoint = map.ToImage(device);
    // The image point is already written here, so the caller gets it even when the answer is
    // CLR_INVALID.
    if (!HasImage(s) || !Contains(s.imageRect, *imagePoint)) return CLR_INVALID;
    // Rasters count their rows from the bottom.
    return RIPGetPixel(s.image, imagePoint->x - s.imageRect.left,
                       RIPGetHeight(s.image) - 1 - (imagePoint->y - s.imageRect.top));
}

// The zoom percentage, inverted so that drawing it again takes it away.
void DrawZoomOverlay(HWND hwnd, HDC dc, const ImageViewState& s) {
    if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & IVS_SHOWZOOM) || !HasImage(s)) return;
    const RECT visible = ImageViewVisibleArea(hwnd);
    const Mapping map(s, visible);
    const RECT image = map.ToDevice(s.imageRect);
    // The text sticks to the image's corner, or to the corner of the visible area once the image
    // extends beyond it.
    const int x = std::max(image.left, visible.left) + 2;
    const int y = std::max(image.top, visible.top);
    const QvoString text = QvoString::Format(L"%ld%%", Usable(s.zoom).Percent());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.length()), &size);
    if (size.cx <= 0 || size.cy <= 0) return;
    HDC mask = CreateCompatibleDC(dc);
    // Made compatible with the window's DC, because a fresh memory DC holds a monochrome bitmap
    // and would yield another one.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
    HGDIOBJ old = SelectObject(mask, bitmap);
    RECT all{0, 0, size.cx, size.cy};
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(mask, &all, black);
    DeleteObject(black);
    SetBkMode(mask, TRANSPARENT);
    SetTextColor(mask, RGB(255, 255, 255));
    TextOutW(mask, 0, 0, text.c_str(), static_cast<int>(text.length()));
    // White text on black combined by exclusive or: only the text inverts.
    for (int row = 0; row < size.cy; ++row)
        for (int column = 0; column < size.cx; ++column) {
            const COLORREF bit = GetPixel(mask, column, row);
            if (bit == 0 || bit == CLR_INVALID) continue;
            const int px = x + column, py = y + row;
            if (!Contains(visible, POINT{px, py})) continue;
            const COLORREF under = GetPixel(dc, px, py);
            // White text turns 0x102030 into 0xEFDFCF, and a second pass turns it back. That works
            // only while zoom, origin and the pixels below are the same in both passes.
            if (under != CLR_INVALID) SetPixel(dc, px, py, (under ^ bit) & 0xFFFFFF);
        }
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(mask, old);
    DeleteObject(bitmap);
    DeleteDC(mask);
}

// Used in pairs around a drag: OnMove takes the text away with it and OnRelease brings it back.
void RedrawZoomOverlay(HWND hwnd, const ImageViewState& s) {
    HDC dc = GetDC(hwnd);
    DrawZoomOverlay(hwnd, dc, s);
    ReleaseDC(hwnd, dc);
}

void FillWith(HDC dc, const RECT& r, int entry) {
    HBRUSH brush = CreateSolidBrush(WindowPainter::ToColorRef(WindowPainter::Schemes().GetColour(entry)));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void DrawFrame(HDC dc, const RECT& client) {
    const COLORREF surface = WindowPainter::ToColorRef(WindowPainter::Schemes().GetColour(kSurfaceEntry));
    HPEN pen = CreatePen(PS_SOLID, 1, surface);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, client.left, client.top, client.right, client.bottom);
    SelectObject(dc, oldBrush);
    const RECT bevel{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    // Puts the surface pen back after drawing, so that the edge pen is no longer selected when it
    // is deleted.
    auto stroke = [&](int entry, auto draw) {
        HPEN edge = CreatePen(PS_SOLID, 1, WindowPainter::ToColorRef(WindowPainter::Schemes().GetColour(entry)));
        SelectObject(dc, edge);
        draw();
        SelectObject(dc, pen);
        DeleteObject(edge);
    };
    stroke(kShadowEntry, [&] {
        Line(dc, bevel.left, bevel.bottom - 1, bevel.left, bevel.top);
        Line(dc, bevel.left, bevel.top, bevel.right, bevel.top);
    });
    stroke(kLightEntry, [&] {
        Line(dc, bevel.right - 1, bevel.top, bevel.right - 1, bevel.bottom - 1);
        // LineTo leaves out its end point, hence the end one pixel beyond the left edge of the
        // bevel.
        Line(dc, bevel.right - 1, bevel.bottom - 1, bevel.left - 1, bevel.bottom - 1);
    });
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// A black cross with a white outline around it.
void DrawMarker(HDC dc, POINT at) {
    // The wide white pass has to come first; the thin black one then leaves a white pixel on
    // either side. The raster operations set the colour, whatever the pen's own is.
    for (const auto& [mode, width] : {std::pair{R2_WHITE, 3}, std::pair{R2_BLACK, 1}}) {
        HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        const int previous = SetROP2(dc, mode);
        // The extra pixel makes up for the end point LineTo omits: both arms are then 8 pixels
        // long, 17 with the centre.
        Line(dc, at.x - kMarkerArm, at.y, at.x + kMarkerArm + 1, at.y);
        Line(dc, at.x, at.y - kMarkerArm, at.x, at.y + kMarkerArm + 1);
        SetROP2(dc, previous);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

void Paint(HWND hwnd, ImageViewState& s) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    const RECT visible = ImageViewVisibleArea(hwnd);
    const Mapping map(s, visible);
    // Covers the old picture completely, since windows are invalidated here without erasing.
    FillWith(dc, visible, kSurfaceEntry);
    if (HasImage(s)) {
        IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
        RIPDisplayImageRect(s.image, dc, map.ToDevice(s.imageRect));
        SelectClipRgn(dc, nullptr);
        // Removing the image's clip region also lifts the limit to the repainted rectangle, so
        // that is set again. The zoom text must not be inverted over pixels that were not
        // refilled.
        IntersectClipRect(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
    }
    // During a drag the text stays away, as OnMove has removed it and OnRelease will invert it
    // back in.
    if (!s.dragged) DrawZoomOverlay(hwnd, dc, s);
    DrawFrame(dc, client);
    if (s.markerShown) {
        // Adding 0.5 aims at the middle of the image pixel: at zoom 8/1 a pixel is 8 device pixels
        // wide and the cross sits 4 from its edge.
        const POINT at{map.ToDeviceX(s.marker.x + 0.5), map.ToDeviceY(s.marker.y + 0.5)};
        // The slack exceeds the arm length, so a marker whose centre is just outside still shows
        // the arm that reaches in.
        if (Contains(Rects::Inflate(visible, kMarkerSlack, kMarkerSlack), at)) DrawMarker(dc, at);
    }
    EndPaint(hwnd, &paint);
}

void InvalidateAroundMarker(HWND hwnd, const ImageViewState& s) {
    const Mapping map(s, ImageViewVisibleArea(hwnd));
    const int x = map.ToDeviceX(s.marker.x + 0.5), y = map.ToDeviceY(s.marker.y + 0.5);
    const RECT r{x - kMarkerInvalidate, y - kMarkerInvalidate, x + kMarkerInvalidate + 1, y + kMarkerInvalidate + 1};
    InvalidateRect(hwnd, &r, FALSE);
}

// Leaves the capture alone when another window has taken it in the meantime.
void ReleaseOwnCapture(HWND hwnd) {
    if (GetCapture() == hwnd) ReleaseCapture();
}

// Answers whether the notification timer is to be re-armed.
bool OnRelease(HWND hwnd, ImageViewState& s, UINT message, WPARAM keys, POINT p) {
    // Ignores a release whose press this window did not get.
    if (!s.pressed) return false;
    s.pressed = false;
    const RECT visible = ImageViewVisibleArea(hwnd);
    const Mapping map(s, visible);
    switch (s.mode) {
    case ImageViewMode::PanZoom:
    case ImageViewMode::Zoom: {
        if (!HasImage(s)) return false;
        ReleaseOwnCapture(hwnd);
        // The end of a drag does not zoom. Answering true arms the timer that tells the parent of
        // the new view.
        if (s.dragged) {
            s.dragged = false;
            RedrawZoomOverlay(hwnd, s);
            return true;
        }
        // The right button, or Shift with either button, zooms out; a plain left click zooms in.
        // Both centre on the clicked image point.
        const bool out = message == WM_RBUTTONUP || (keys & MK_SHIFT);
        const double cx = map.ToImageX(p.x), cy = map.ToImageY(p.y);
        if (out) {
            const auto step = ImageView::ZoomOutStep(Usable(s.zoom));
            // No smaller step is left: the view stays as it is and needs no report.
            if (!step) return false;
            SetZoom(hwnd, s, *step, cx, cy);
        } else {
            SetZoom(hwnd, s, ImageView::ZoomInStep(s.zoom), cx, cy);
        }
        return true;
    }
    case ImageViewMode::PickColour: {
        ReleaseOwnCapture(hwnd);
        POINT at;
        const COLORREF colour = ColourAt(s, map, p, &at);
        if (colour != CLR_INVALID) Notify(hwnd, IVN_COLORPICKED, at, colour);
        return false;
    }
    case ImageViewMode::Marker: {
        // The press took the capture whether or not a marker is shown.
        ReleaseOwnCapture(hwnd);
        if (!s.markerShown) return false;
        const POINT at = map.ToImage(p);
        // With the mouse captured, a release can arrive from outside the window, where the mapping
        // may still give a point of the image; hence both tests.
        if (Contains(visible, p) && Contains(s.imageRect, at)) {
            // Called before and after the move, so that the old cross is wiped and the new one
            // drawn.
            InvalidateAroundMarker(hwnd, s);
            s.marker = at;
            InvalidateAroundMarker(hwnd, s);
            Notify(hwnd, IVN_MARKERPLACED, at);
        }
        return false;
    }
    case ImageViewMode::Plain:
        // DefWindowProc would normally make WM_CONTEXTMENU out of this release, but the window
        // procedure answers the message itself. The menu message carries screen coordinates.
        if (message == WM_RBUTTONUP) {
            POINT screen = p;
            ClientToScreen(hwnd, &screen);
            SendMessageW(GetParent(hwnd), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                         MAKELPARAM(screen.x, screen.y));
        }
        return false;
    }
    return false;
}

void Pan(HWND hwnd, ImageViewState& s, POINT p) {
    const RECT visible = ImageViewVisibleArea(hwnd);
    const Zoom zoom = Usable(s.zoom);
    const double beforeX = s.originX, beforeY = s.originY;
    // The image follows the pointer: 30 pixels to the right at zoom 3/1 lower the origin by 10.
    s.originX -= double(p.x - s.pressPoint.x) * zoom.denominator / zoom.numerator;
    s.originY -= double(p.y - s.pressPoint.y) * zoom.denominator / zoom.numerator;
    ClampOrigin(s, visible);
    // Each move is measured from the previous one. Moving on past the clamp limit is therefore not
    // saved up, and turning back pans at once.
    s.pressPoint = p;
    if (s.originX != beforeX || s.originY != beforeY) Redraw(hwnd);
}

void OnMove(HWND hwnd, ImageViewState& s, POINT p) {
    const Mapping map(s, ImageViewVisibleArea(hwnd));
    if (s.reportMoves) Notify(hwnd, IVN_POINTERMOVED, map.ToImage(p));
    const unsigned mode = static_cast<unsigned>(s.mode);
    Framework::SetCursor(mode >= 1 && mode <= 4 ? s.cursorKeys[mode - 1] : QvoString(L"IDC_ARROW"), hwnd);
    switch (s.mode) {
    case ImageViewMode::PanZoom:
        if (GetCapture() != hwnd || !HasImage(s)) return;
        if (!s.dragged) {
            // Moves of 3 pixels on both axes still count as a click; 4 on either axis start the
            // drag.
            if (std::abs(p.x - s.pressPoint.x) < kDragDistance && std::abs(p.y - s.pressPoint.y) < kDragDistance)
                return;
            // Must precede Pan: the second inversion erases the text only while zoom and origin
            // are those it was drawn with.
            RedrawZoomOverlay(hwnd, s);
            s.dragged = true;
        }
        Pan(hwnd, s, p);
        return;
    case ImageViewMode::PickColour: {
        POINT at;
        // Reports the colour under the pointer on every move over the image, with or without a
        // button down.
        const COLORREF colour = ColourAt(s, map, p, &at);
        if (colour != CLR_INVALID) Notify(hwnd, IVN_COLORUNDER, at, colour);
        return;
    }
    default: return;
    }
}

LRESULT ImageViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* s = new (std::nothrow) ImageViewState;
        // Answering -1 to WM_CREATE makes the creation of the window fail.
        if (!s) return -1;
        for (int i = 0; i < 4; ++i) s->cursorKeys[i] = kCursorKeys[i];
        s->mode = (GetWindowLongPtrW(hwnd, GWL_STYLE) & IVS_PANZOOM) ? ImageViewMode::PanZoom : ImageViewMode::Plain;
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
        return 0;
    }
    ImageViewState* s = ImageViewStateOf(hwnd);
    // Covers the messages before WM_CREATE and after WM_DESTROY, when the window has no state.
    if (!s) return DefWindowProcW(hwnd, message, wParam, lParam);
    // The macros keep the sign: a captured pointer left of or above the window has negative
    // coordinates. Only the mouse messages use this point.
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_DESTROY:
        // Cleared before the delete, so that later messages such as WM_NCDESTROY do not find a
        // dangling pointer.
        SetWindowLongPtrW(hwnd, 0, 0);
        delete s;
        return 0;
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_SIZE:
        // A resize gives up the current zoom and fits the whole image again.
        if (FitToWindow(hwnd, *s) || s->timerUsedAtPress) StartTimer(hwnd, *s);
        return 0;
    case WM_TIMER:
        if (wParam == kImageViewTimer &&
            (s->mode == ImageViewMode::PanZoom || s->mode == ImageViewMode::Zoom)) {
            // The low word holds the control's identifier and the high word the notification code,
            // as WM_COMMAND expects.
            SendMessageW(GetParent(hwnd), WM_COMMAND,
                         static_cast<WPARAM>(MAKELPARAM(GetDlgCtrlID(hwnd), IVN_VIEWCHANGED)),
                         reinterpret_cast<LPARAM>(hwnd));
            // Windows timers repeat, so it is stopped after its one report.
            StopTimer(hwnd, *s);
        }
        return 0;
    case WM_KEYDOWN: return 1;
    case WM_KEYUP:
    case WM_LBUTTONDBLCLK: return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        s->pressed = true;
        // Plain mode and an empty view have nothing to drag or pick, so they take no capture.
        if (s->mode != ImageViewMode::Plain && HasImage(*s)) {
            s->dragged = false;
            s->pressPoint = p;
            SetCapture(hwnd);
        }
        s->timerUsedAtPress = s->timerUsed;
        // Holds back a pending report while the button is down.
        StopTimer(hwnd, *s);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // OnRelease has to stay the left operand: on the right it would be skipped whenever
        // timerUsedAtPress is set.
        if (OnRelease(hwnd, *s, message, wParam, p) || s->timerUsedAtPress) StartTimer(hwnd, *s);
        return 0;
    case WM_MOUSEMOVE: OnMove(hwnd, *s, p); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

bool RegisterImageViewClass() {
    WNDCLASSW existing;
    // Makes repeated calls harmless, as registering the same class name twice fails.
    if (GetClassInfoW(nullptr, kImageViewClassName, &existing)) return true;
    WNDCLASSW wc;
    wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &ImageViewProc;
    // Room for the state pointer that WM_CREATE stores at offset 0.
    wc.cbWndExtra = 8;
    wc.lpszClassName = kImageViewClassName;
    return RegisterClassW(&wc) != 0;
}

ImageViewState* ImageViewStateOf(HWND hwnd) {
    // Another class's extra bytes would be misread as a state pointer, so the window procedure is
    // compared first. Callers must expect null.
    if (!IsWindow(hwnd) || QvoWin32::WindowProcedure(hwnd) != &ImageViewProc) return nullptr;
    return reinterpret_cast<ImageViewState*>(GetWindowLongPtrW(hwnd, 0));
}

void ImageViewSetImage(HWND hwnd, RIPImage* image) {
    ImageViewState* s = ImageViewStateOf(hwnd);
    if (!s) return;
    s->image = image;
    s->imageRect = image ? RECT{0, 0, RIPGetWidth(image), RIPGetHeight(image)} : RECT{};
    // A new image starts fitted to the window, and the fit redraws by itself. Without one, as
    // after a null image, the old picture still has to be painted over.
    if (!FitToWindow(hwnd, *s)) Redraw(hwnd);
}

RECT ImageViewVisibleArea(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    // The negative amount shrinks the area: a client of 200 by 100 leaves 2, 2 to 198, 98.
    return Rects::Inflate(r, -kFrame, -kFrame);
}
