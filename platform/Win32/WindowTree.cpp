// The window tree and window geometry.
#include <algorithm>

#include "Win32/Messages.h"
#include "Win32/WindowsInternal.h"

using namespace WindowDetail;

namespace {

// Climbs the parent links from hwnd. A window is not its own descendant, and owners are not
// followed. The caller holds the lock.
bool IsDescendant(WindowState& s, HWND ancestor, HWND hwnd) {
    for (WindowRecord* w = FindWindow(s, hwnd); w && w->parent; w = FindWindow(s, w->parent))
        if (w->parent == ancestor) return true;
    return false;
}

// Visits each child and then that child's own subtree, depth first. It takes the lock itself, just
// to copy the child list, so the callback runs without it and may create, move or destroy windows.
// False means that a callback asked to stop, and it passes up through every level.
bool EnumTree(WindowState& s, HWND parent, WNDENUMPROC callback, LPARAM data) {
    std::vector<HWND> children;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, parent);
        // A parent that its own callback has destroyed simply has no children to visit, and the
        // enumeration goes on with its siblings.
        if (!w) return true;
        children = w->children;
    }
    for (HWND child : children) {
        // The list is a copy, and an earlier callback may have destroyed this child.
        if (!IsWindow(child)) continue;
        if (!callback(child, data)) return false;
        if (!EnumTree(s, child, callback, data)) return false;
    }
    return true;
}

// Moves and sizes the window, then tells it what changed.
BOOL Place(HWND hwnd, const RECT* placement) {
    WindowState& s = State();
    bool moved = false, sized = false;
    RECT now;
    WNDPROC proc = nullptr;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return FALSE;
        if (placement) {
            RECT r = *placement;
            // A negative width or height becomes zero, with the left and top edges kept: left 50
            // and right 40 gives right 50.
            r.right = std::max(r.left, r.right);
            r.bottom = std::max(r.top, r.bottom);
            moved = r.left != w->rect.left || r.top != w->rect.top;
            sized = Width(r) != Width(w->rect) || Height(r) != Height(w->rect);
            w->rect = r;
            // A hidden window needs no marking here, because ShowWindow marks the whole client
            // when it becomes visible.
            if (sized && (w->style & WS_VISIBLE)) {
                w->hasUpdate = true;
                w->update = RECT{0, 0, Width(r), Height(r)};
                w->erasePending = true;
            }
        }
        now = w->rect;
        // Not null, since RegisterClassW refuses a class without a procedure and SetWindowLongPtrW
        // ignores a zero one. That is why the calls below do not test it.
        proc = w->proc;
    }
    if (moved) proc(hwnd, WM_MOVE, 0, MAKELPARAM(now.left, now.top));
    // The WM_MOVE handler may have destroyed the window, so the handle is checked before the
    // second message.
    if (sized && IsWindow(hwnd)) proc(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(now), Height(now)));
    return TRUE;
}

}  // namespace

HWND GetWindow(HWND hwnd, UINT relation) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w) return nullptr;
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    // For a top-level window these are the other top-level windows. The list runs from topmost to
    // bottommost, so GW_HWNDNEXT goes down the stack and GW_HWNDPREV goes up.
    const std::vector<HWND>& siblings = SiblingsOf(s, *w);
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end()) return nullptr;
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == siblings.begin() ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    if (hwnd) return GetWindow(hwnd, GW_CHILD);
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return s.topLevel.empty() ? nullptr : s.topLevel.front();
}

HWND SetParent(HWND child, HWND newParent) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, child);
    if (!w || child == newParent) return nullptr;
    // Refuses a new parent that lies below the child. Such a loop would keep the walks up the
    // parent links, as in ScreenOrigin, from ending.
    if (newParent && (!FindWindow(s, newParent) || IsDescendant(s, child, newParent))) return nullptr;
    HWND previous = w->parent;
    // Must run before the parent changes, as SiblingsOf picks its list by w->parent. After the
    // change the same call gives the new list, where the child goes in on top.
    std::erase(SiblingsOf(s, *w), child);
    w->parent = newParent;
    // A record holds a parent or an owner, not both, so gaining a parent ends the ownership.
    if (newParent) w->owner = nullptr;
    auto& siblings = SiblingsOf(s, *w);
    siblings.insert(siblings.begin(), child);
    return previous;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return parent && IsDescendant(s, parent, hwnd) ? TRUE : FALSE;
}

HWND GetDlgItem(HWND parent, int id) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, parent);
    if (!w) return nullptr;
    // Looks at direct children only, topmost first, so when two share an id the upper one is
    // returned.
    for (HWND child : w->children)
        if (FindWindow(s, child)->id == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w ? w->id : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) {
    if (!callback || !IsWindow(parent)) return FALSE;
    return EnumTree(State(), parent, callback, data) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    WindowState& s = State();
    bool wasDisabled = false, changed = false;
    WNDPROC proc = nullptr;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return FALSE;
        wasDisabled = (w->style & WS_DISABLED) != 0;
        // The state changes when a disabled window is enabled or an enabled one is disabled.
        // Disabled with enable TRUE compares true == true, which is a change; enabled with enable
        // TRUE compares false == true, which is none.
        changed = wasDisabled == (enable != FALSE);
        if (enable) w->style &= ~WS_DISABLED;
        else w->style |= WS_DISABLED;
        // A disabled window may not keep the focus, in line with SetFocus, which refuses one.
        if (!enable && s.focus == hwnd) s.focus = nullptr;
        proc = w->proc;
    }
    if (changed) proc(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w || !rect) return FALSE;
    // A child's stored rect is relative to its parent, so the screen position comes from adding up
    // the chain, while the size is taken from the record as it is.
    POINT origin = ScreenOrigin(s, hwnd);
    *rect = RECT{origin.x, origin.y, origin.x + Width(w->rect), origin.y + Height(w->rect)};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, Width(w->rect), Height(w->rect)};
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    RECT r{x, y, x + width, y + height};
    return Place(hwnd, &r);
}

// Works out the stacking order and the new rectangle under the lock, then shows or hides the
// window, and last lets Place store the rectangle and send the messages.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    WindowState& s = State();
    RECT placement;
    {
        std::lock_guard guard(s.lock);
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w) return FALSE;
        if (!(flags & SWP_NOZORDER) && insertAfter != hwnd) {
            std::vector<HWND>& siblings = SiblingsOf(s, *w);
            auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
            // Tested before the window is taken out of the list, so a failed call leaves the order
            // as it was.
            if (insertAfter != HWND_TOP && insertAfter != HWND_BOTTOM && after == siblings.end()) return FALSE;
            std::erase(siblings, hwnd);
            if (insertAfter == HWND_TOP) siblings.insert(siblings.begin(), hwnd);
            else if (insertAfter == HWND_BOTTOM) siblings.push_back(hwnd);
            else siblings.insert(std::find(siblings.begin(), siblings.end(), insertAfter) + 1, hwnd);
        }
        placement = w->rect;
        if (!(flags & SWP_NOMOVE)) {
            // Right and bottom move by the same distance as left and top, which keeps the size.
            // They have to be changed first, while placement.left and placement.top still hold the
            // old values.
            placement.right += x - placement.left;
            placement.bottom += y - placement.top;
            placement.left = x;
            placement.top = y;
        }
        if (!(flags & SWP_NOSIZE)) {
            placement.right = placement.left + width;
            placement.bottom = placement.top + height;
        }
    }
    // Comes before Place, so a window being shown already counts as visible when Place decides
    // whether to mark it for repainting.
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    return Place(hwnd, &placement);
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    if (!point || !FindWindow(s, hwnd)) return FALSE;
    POINT origin = ScreenOrigin(s, hwnd);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    if (!point || !FindWindow(s, hwnd)) return FALSE;
    POINT origin = ScreenOrigin(s, hwnd);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    // A null handle stands for the screen, whose origin is (0, 0). An unknown handle changes no
    // points and returns 0, which is also the result for two windows with the same origin.
    if ((from && !FindWindow(s, from)) || (to && !FindWindow(s, to))) return 0;
    POINT a = from ? ScreenOrigin(s, from) : POINT{};
    POINT b = to ? ScreenOrigin(s, to) : POINT{};
    // The shift from one client origin to the other. From a window at (100, 50) to one at (30, 80)
    // it is dx = 70 and dy = -30.
    LONG dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // The shift is packed with x in the low and y in the high 16 bits. Going through uint16_t
    // keeps a negative dx from spilling into the upper half: 70 and -30 give 0xFFE20046.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint16_t>(dx)) |
                            (static_cast<uint32_t>(static_cast<uint16_t>(dy)) << 16));
}

namespace {
// Takes p in the coordinates that the siblings' rects use and returns the innermost window there.
// The first match from the top decides, so windows beneath it are not tried. Hidden and disabled
// windows are passed over with their whole subtree, and the point falls through to what lies
// below.
HWND Deepest(WindowState& s, const std::vector<HWND>& siblings, POINT p) {
    for (HWND hwnd : siblings) {
        WindowRecord* w = FindWindow(s, hwnd);
        if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED)) continue;
        // Right and bottom edges are outside, so a point on the border between two adjoining
        // windows belongs to just one of them.
        if (p.x < w->rect.left || p.x >= w->rect.right || p.y < w->rect.top || p.y >= w->rect.bottom) continue;
        POINT inner{p.x - w->rect.left, p.y - w->rect.top};
        HWND deeper = Deepest(s, w->children, inner);
        return deeper ? deeper : hwnd;
    }
    return nullptr;
}
}  // namespace

HWND WindowFromPoint(POINT screenPoint) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    return Deepest(s, s.topLevel, screenPoint);
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
    WindowState& s = State();
    std::lock_guard guard(s.lock);
    WindowRecord* w = FindWindow(s, hwnd);
    // The caller must set length beforehand; another size is refused before anything is written.
    if (!w || !placement || placement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    placement->flags = 0;
    placement->showCmd = (w->style & WS_VISIBLE) ? SW_SHOWNORMAL : SW_HIDE;
    placement->rcNormalPosition = w->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT) || !IsWindow(hwnd)) return FALSE;
    // Every command other than SW_HIDE is treated as a plain show, so minimized and maximized
    // requests just make the window visible at the given rectangle.
    ShowWindow(hwnd, placement->showCmd == static_cast<UINT>(SW_HIDE) ? SW_HIDE : SW_SHOWNA);
    const RECT& r = placement->rcNormalPosition;
    return MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}
