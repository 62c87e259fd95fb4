/*
 * Keeps an off-screen bitmap for a window to draw on, and tracks what needs repainting as a single
 * bounding rectangle. Invalidation grows that rectangle, UpdateWindow sends WM_PAINT while one is
 * pending, and BeginPaint takes it over, clears it and hands out a context that EndPaint must give
 * back. A snapshot first paints the tree and then copies the surfaces together, parents before
 * children. Window records and the table of open contexts share the lock in State(), and messages
 * are sent once the functions here have released it.
 */
#include "Win32/Paint.h"

#include <algorithm>
#include <map>

#include "Win32/Gdi.h"
#include "Win32/RectOps.h"
#include "Win32/GdiInternal.h"
#include "Win32/GdiPng.h"
#include "Win32/Messages.h"
#include "Win32/WindowsInternal.h"

using namespace WindowDetail;

namespace {

using Rects::Intersect;
using Rects::Union;

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

RECT ClientOf(const WindowRecord& w) { return RECT{0, 0, Width(w.rect), Height(w.rect)}; }

// The window's surface at its current client size, made or remade as needed
// (white, as a fresh window's background). Null for an empty client area.
HBITMAP SurfaceOf(WindowRecord& w) {
    const LONG width = Width(w.rect), height = Height(w.rect);
    HBITMAP surface = static_cast<HBITMAP>(w.surface);
    if (surface) {
        BITMAP info;
        // The surface is reused only while its size matches the client area. After a resize the
        // old bitmap is deleted and a white one takes its place, so earlier drawing is not carried
        // over.
        if (GetObjectW(surface, sizeof info, &info) && info.bmWidth == width && info.bmHeight == height)
            return surface;
        DeleteObject(surface);
        w.surface = surface = nullptr;
    }
    if (width <= 0 || height <= 0) return nullptr;
    surface = CreateCompatibleBitmap(nullptr, width, height);
    if (!surface) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, surface);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The bitmap has to leave the context before DeleteDC, since GDI lets a bitmap be selected
    // into only one memory context at a time and callers select it into their own.
    SelectObject(dc, old);
    DeleteDC(dc);
    w.surface = surface;
    return surface;
}

// Contexts handed out on window surfaces, with the bitmap they replaced.
struct WindowDc {
    HWND hwnd;
    HGDIOBJ previous;
};
// Guarded by the lock in State(), as it has none of its own. The map is allocated once and not
// destroyed at exit, so it stays usable during static destruction.
std::map<HDC, WindowDc>& WindowDcs() {
    static auto* dcs = new std::map<HDC, WindowDc>();
    return *dcs;
}

HDC OpenWindowDc(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = nullptr;
    // An empty client area has no surface. The context is still handed out with its default
    // bitmap, and the null previous tells CloseWindowDc that there is nothing to put back.
    if (HBITMAP surface = SurfaceOf(*w)) previous = SelectObject(dc, surface);
    WindowDcs()[dc] = WindowDc{hwnd, previous};
    return dc;
}

// Gives back a context from OpenWindowDc. One that is not in the table returns false and is left
// alone, so a second close of the same context does nothing.
bool CloseWindowDc(HDC dc) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    auto it = WindowDcs().find(dc);
    if (it == WindowDcs().end()) return false;
    // The replaced bitmap goes back first, so the window's surface is free of the context when
    // that is deleted and can be selected again.
    if (it->second.previous) SelectObject(dc, it->second.previous);
    WindowDcs().erase(it);
    DeleteDC(dc);
    return true;
}

// Grows the pending area to the bounding box of old and new. Adding (20,20,30,30) to (0,0,10,10)
// gives (0,0,30,30), including corners that nobody invalidated. Areas wholly outside the client
// are dropped, erase request included. Once set, erasePending survives later calls that pass
// false. Needs the lock.
void AddUpdate(WindowRecord& w, const RECT& area, bool erase) {
    RECT clipped = Intersect(area, ClientOf(w));
    if (IsEmpty(clipped)) return;
    w.update = w.hasUpdate ? Union(w.update, clipped) : clipped;
    w.hasUpdate = true;
    w.erasePending = w.erasePending || erase;
}

// Returns a copy, so callers can paint or recurse without the lock while handlers change the tree.
std::vector<HWND> VisibleChildren(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    std::vector<HWND> result;
    if (WindowRecord* w = FindWindow(s, hwnd))
        for (HWND child : w->children)
            if (WindowRecord* c = FindWindow(s, child); c && (c->style & WS_VISIBLE)) result.push_back(child);
    return result;
}

void UpdateTree(HWND hwnd) {
    UpdateWindow(hwnd);
    // The children are listed after the parent has painted, so those its handler created or showed
    // are painted too.
    for (HWND child : VisibleChildren(hwnd)) UpdateTree(child);
}

// Draws the window's surface into dst with its client origin at (x, y),
// within clip (dst coordinates), then its visible children bottom first.
void Compose(HDC dst, HWND hwnd, LONG x, LONG y, const RECT& clip) {
    WindowState& s = State();
    std::vector<HWND> children;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return;
        // The visible part in dst coordinates. It also becomes the clip for the children, so a
        // child cannot draw outside its parent.
        RECT own = Intersect(RECT{x, y, x + Width(w->rect), y + Height(w->rect)}, clip);
        if (IsEmpty(own)) return;
        if (HBITMAP surface = SurfaceOf(*w)) {
            HDC src = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(src, surface);
            // Subtracting x and y turns dst coordinates back into surface ones. With the window at
            // x = 10 and the clip starting at 15, copying begins at surface column 5.
            BitBlt(dst, own.left, own.top, Width(own), Height(own), src, own.left - x, own.top - y, SRCCOPY);
            SelectObject(src, old);
            DeleteDC(src);
        }
        // The front of the children list is the topmost window, so walking it backwards draws the
        // top one last, over its siblings.
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
            if (WindowRecord* c = FindWindow(s, *it); c && (c->style & WS_VISIBLE)) children.push_back(*it);
        for (HWND child : children) {
            const RECT& r = FindWindow(s, child)->rect;
            // Recurses with the lock still held, so s.lock has to be one that a thread can take
            // again. Holding it also keeps the child records found above from going away.
            Compose(dst, child, x + r.left, y + r.top, own);
        }
    }
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return FALSE;
    AddUpdate(*w, rect ? *rect : ClientOf(*w), erase != FALSE);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    if (!region) return InvalidateRect(hwnd, nullptr, erase);
    auto* r = GdiDetail::As<GdiDetail::Region>(region, GdiDetail::Kind::Region);
    if (!r) return FALSE;
    // Only the region's bounding box is used, and it is copied, so the caller keeps the region.
    RECT box = r->box;
    return InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return FALSE;
    // The pending area is dropped whole or not at all. A rectangle that covers just part of it
    // leaves it unchanged, and the call still returns TRUE.
    if (!rect || (w->hasUpdate && Covers(*rect, w->update))) {
        w->hasUpdate = false;
        w->erasePending = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    WindowState& s = State();
    bool sendErase = false;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return FALSE;
        // With nothing pending the caller gets an empty rectangle as well as FALSE.
        if (rect) *rect = w->hasUpdate ? w->update : RECT{};
        if (!w->hasUpdate) return FALSE;
        sendErase = erase && w->erasePending;
    }
    if (sendErase) {
        HDC dc = OpenWindowDc(hwnd);
        if (SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0)) {
            std::lock_guard guard(s.lock);
            // The record is looked up again because the erase handler ran without the lock and may
            // have destroyed the window. A zero answer leaves the erase pending for BeginPaint.
            if (WindowRecord* w = FindWindow(s, hwnd)) w->erasePending = false;
        }
        CloseWindowDc(dc);
    }
    return TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
    auto* r = GdiDetail::As<GdiDetail::Region>(region, GdiDetail::Kind::Region);
    if (!r || !IsWindow(hwnd)) return ERROR;
    RECT box;
    const bool any = GetUpdateRect(hwnd, &box, erase);
    r->box = box;  // regions are rectangles
    return any ? SIMPLEREGION : NULLREGION;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    WindowState& s = State();
    RECT area;
    bool erase = false;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return nullptr;
        area = w->hasUpdate ? w->update : RECT{};
        erase = w->erasePending;
        // Cleared before any handler runs, so whatever is invalidated during the erase or the
        // painting stays pending for the next WM_PAINT instead of being lost.
        w->hasUpdate = false;
        w->erasePending = false;
    }
    HDC dc = OpenWindowDc(hwnd);
    if (!dc) return nullptr;
    // Drawing is limited to the area just taken. With nothing pending that area is empty, and so
    // is the clip.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    BOOL stillToErase = FALSE;
    // A zero answer means the handler did not erase. That is passed on in fErase, so the painter
    // knows the background is still its job.
    if (erase) stillToErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    if (paint) {
        paint->hdc = dc;
        paint->fErase = stillToErase;
        paint->rcPaint = area;
    }
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint || !paint->hdc) return FALSE;
    return CloseWindowDc(paint->hdc) ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
    WindowState& s = State();
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return FALSE;
        // With nothing pending no WM_PAINT is sent, and the call still counts as a success.
        if (!w->hasUpdate) return TRUE;
    }
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    if (!IsWindow(hwnd)) return FALSE;
    if (flags & RDW_INVALIDATE) {
        if (region) InvalidateRgn(hwnd, region, (flags & RDW_ERASE) ? TRUE : FALSE);
        else InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    }
    if (flags & RDW_VALIDATE) ValidateRect(hwnd, nullptr);
    if (flags & RDW_ALLCHILDREN)
        for (HWND child : VisibleChildren(hwnd))
            RedrawWindow(child, nullptr, nullptr, flags & ~RDW_UPDATENOW);
    if (flags & RDW_UPDATENOW) {
        if (flags & RDW_ALLCHILDREN) UpdateTree(hwnd);
        else UpdateWindow(hwnd);
    }
    return TRUE;
}

HDC GetDC(HWND hwnd) { return OpenWindowDc(hwnd); }

int ReleaseDC(HWND, HDC dc) { return CloseWindowDc(dc) ? 1 : 0; }

namespace WindowDetail {
// The caller holds the lock. Clearing the pointer makes a second call harmless and lets SurfaceOf
// build a new bitmap if one is needed.
void DropSurface(WindowRecord& w) {
    if (w.surface) DeleteObject(static_cast<HBITMAP>(w.surface));
    w.surface = nullptr;
}
}  // namespace WindowDetail

namespace QvoWin32 {

// An empty paint cycle: BeginPaint clears the pending area and sends the erase message if one is
// due, so the window ends up with its background and no outstanding paint.
void ValidateWholeWindow(HWND hwnd) {
    PAINTSTRUCT paint;
    if (BeginPaint(hwnd, &paint)) EndPaint(hwnd, &paint);
}

bool EraseWithClassBrush(HWND hwnd, WPARAM dcParam) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    // Without a class brush this returns false, so WM_ERASEBKGND answers zero and BeginPaint
    // reports the background as still to be erased.
    if (!w || !w->classBackground) return false;
    RECT client = ClientOf(*w);
    return FillRect(reinterpret_cast<HDC>(dcParam), &client, w->classBackground) != 0;
}

// Paints what is pending, then composes the tree into a new bitmap that the caller must delete.
// Visibility is tested only for descendants, so a hidden window can itself be captured.
HBITMAP SnapshotWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    UpdateTree(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    // An empty client area still gives a bitmap of at least one pixel each way, so null stands for
    // failure and not for a small window.
    HBITMAP result = CreateCompatibleBitmap(nullptr, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
    if (!result) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, result);
    Compose(dc, hwnd, 0, 0, client);
    SelectObject(dc, old);
    DeleteDC(dc);
    return result;
}

bool SaveWindowSnapshotPng(HWND hwnd, const std::string& utf8Path) {
    HBITMAP snapshot = SnapshotWindow(hwnd);
    if (!snapshot) return false;
    const bool saved = GdiSaveBitmapPng(snapshot, utf8Path);
    DeleteObject(snapshot);
    return saved;
}

}  // namespace QvoWin32
