/*
 * Hands out device contexts and drawing objects as handles that are plain addresses, and
 * recognises a handle by looking it up in a set of live addresses. Create functions build an
 * object and pass it through Register; later calls go back through ObjectOf or ContextOf, so an
 * unknown handle yields null instead of being dereferenced. SelectObject counts how many contexts
 * hold an object, and DeleteObject refuses while that count is above zero. A caller therefore
 * selects something else, or deletes the context, before deleting the object.
 */
#include "Win32/Gdi.h"
#include "Win32/GdiInternal.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_set>

namespace GdiDetail {
namespace {
// One mutex guards both live sets. It is not recursive, so code holding it must not call Register,
// ObjectOf or ContextOf. Being function-local, it is built on first use, whatever the order of
// static initialisation.
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::unordered_set<void*>& LiveObjects() {
    static std::unordered_set<void*> live;
    return live;
}
std::unordered_set<void*>& LiveContexts() {
    static std::unordered_set<void*> live;
    return live;
}

// Each value from WHITE_BRUSH (0) to NULL_PEN (8) has a case here, which lets GetStockObject use
// the result without a null check.
Object* MakeStock(int which) {
    auto brush = [](COLORREF c, bool null = false) {
        auto* b = new Brush;
        b->colour = c;
        b->null = null;
        return static_cast<Object*>(b);
    };
    auto pen = [](COLORREF c, int style) {
        auto* p = new Pen;
        p->colour = c;
        p->style = style;
        return static_cast<Object*>(p);
    };
    switch (which) {
    case WHITE_BRUSH: return brush(RGB(255, 255, 255));
    case LTGRAY_BRUSH: return brush(RGB(192, 192, 192));
    case GRAY_BRUSH: return brush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return brush(RGB(64, 64, 64));
    case BLACK_BRUSH: return brush(RGB(0, 0, 0));
    case NULL_BRUSH: return brush(0, true);
    case WHITE_PEN: return pen(RGB(255, 255, 255), PS_SOLID);
    case BLACK_PEN: return pen(RGB(0, 0, 0), PS_SOLID);
    case NULL_PEN: return pen(0, PS_NULL);
    default: return nullptr;
    }
}
}  // namespace

// The surface draws into the memory of pixels. This body runs before the members are destroyed, so
// the surface goes before its memory does.
Bitmap::~Bitmap() {
    if (surface) cairo_surface_destroy(surface);
}

HGDIOBJ Register(Object* object) {
    std::lock_guard guard(Lock());
    LiveObjects().insert(object);
    return object;
}

Object* ObjectOf(HGDIOBJ handle) {
    if (!handle) return nullptr;
    std::lock_guard guard(Lock());
    // The address is looked up before it is used as an object, so a deleted one is not read.
    return LiveObjects().count(handle) ? static_cast<Object*>(handle) : nullptr;
}

Context* ContextOf(HDC dc) {
    if (!dc) return nullptr;
    std::lock_guard guard(Lock());
    return LiveContexts().count(dc) ? reinterpret_cast<Context*>(dc) : nullptr;
}

Bitmap* NewBitmap(int width, int height) {
    // The limits keep the byte size within int: at width 32768 the tallest bitmap is 2147483647 /
    // 4 / 32768 = 16383 rows. Dividing instead of multiplying avoids overflow in the test itself.
    if (width <= 0 || height <= 0 || width > 1 << 15 || height > std::numeric_limits<int>::max() / 4 / width)
        return nullptr;
    auto* b = new Bitmap;
    b->width = width;
    b->height = height;
    b->pixels.assign(size_t(width) * size_t(height), 0xFF000000u);  // opaque black
    // Cairo keeps this raw pointer, so pixels must not be resized or reassigned while the surface
    // exists.
    b->surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b->pixels.data()),
                                                     CAIRO_FORMAT_RGB24, width, height, width * 4);
    if (cairo_surface_status(b->surface) != CAIRO_STATUS_SUCCESS) {
        // Cairo reports failure through an error surface, not null; the destructor releases that
        // as well.
        delete b;
        return nullptr;
    }
    return b;
}

std::string ToUtf8(LPCWSTR text, int length) {
    std::string out;
    if (!text) return out;
    // A negative length means the text is NUL-terminated.
    if (length < 0) length = int(std::wcslen(text));
    for (int i = 0; i < length; ++i) {
        uint32_t c = uint32_t(text[i]);
        // Each wchar_t is taken as a whole code point; surrogates and values past the Unicode
        // range become U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes, for example U+20AC: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82
            // AC.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace GdiDetail

using namespace GdiDetail;

HGDIOBJ GetStockObject(int which) {
    // A separate mutex, because Register takes Lock() while this one is still held.
    static std::mutex m;
    static Object* stock[NULL_PEN + 1] = {};
    if (which < 0 || which > NULL_PEN) return nullptr;
    std::lock_guard guard(m);
    if (!stock[which]) {
        stock[which] = MakeStock(which);
        stock[which]->stock = true;
        Register(stock[which]);
    }
    return stock[which];
}

HDC CreateCompatibleDC(HDC) {
    auto* c = new Context;
    // A new memory context holds the shared one-pixel stock bitmap.
    static Bitmap* const defaultBitmap = [] {
        Bitmap* b = NewBitmap(1, 1);
        b->stock = true;
        Register(b);
        return b;
    }();
    // These defaults go in without raising their selections. They are stock objects, for which
    // SelectObject and DeleteObject do not consult the count.
    c->bitmap = defaultBitmap;
    c->pen = static_cast<Pen*>(ObjectOf(GetStockObject(BLACK_PEN)));
    c->brush = static_cast<Brush*>(ObjectOf(GetStockObject(WHITE_BRUSH)));
    c->font = nullptr;
    {
        std::lock_guard guard(Lock());
        LiveContexts().insert(c);
    }
    return reinterpret_cast<HDC>(c);
}

BOOL DeleteDC(HDC dc) {
    Context* c = ContextOf(dc);
    if (!c) return FALSE;
    {
        std::lock_guard guard(Lock());
        // The handle leaves the live set before the memory is freed, so later lookups fail.
        LiveContexts().erase(c);
    }
    // The selected objects are released, not destroyed; the caller can now delete its own.
    for (Object* o : {static_cast<Object*>(c->bitmap), static_cast<Object*>(c->pen),
                      static_cast<Object*>(c->brush), static_cast<Object*>(c->font)})
        if (o) --o->selections;
    delete c;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    Bitmap* b = NewBitmap(width, height);
    return b ? static_cast<HBITMAP>(Register(b)) : nullptr;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, void*, DWORD) {
    // Cleared first, so each failure below leaves the caller with a null pointer.
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // Rows must be top-down, hence a negative height: -480 makes a bitmap of 480 rows.
    if (h.biSize < 40 || h.biBitCount != 32 || h.biPlanes != 1 || h.biCompression != BI_RGB || h.biHeight >= 0)
        return nullptr;
    Bitmap* b = NewBitmap(h.biWidth, -h.biHeight);
    if (!b) return nullptr;
    // The caller writes straight into the bitmap's own memory; the pointer dies with the bitmap.
    if (bits) *bits = b->pixels.data();
    return static_cast<HBITMAP>(Register(b));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style < PS_SOLID || style > PS_NULL) return nullptr;
    auto* p = new Pen;
    p->style = style;
    p->width = std::max(0, width);
    p->colour = colour & 0xFFFFFF;
    return static_cast<HPEN>(Register(p));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto* b = new Brush;
    b->colour = colour & 0xFFFFFF;
    return static_cast<HBRUSH>(Register(b));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) return nullptr;
    auto* f = new Font;
    // The length is bounded because a name may fill all 32 characters without a terminator.
    if (font->lfFaceName[0]) f->face = ToUtf8(font->lfFaceName, int(wcsnlen(font->lfFaceName, LF_FACESIZE)));
    // The sign is dropped, so -16 and 16 both give 16 pixels; zero keeps the default of 13.
    if (font->lfHeight != 0) f->pixelHeight = std::abs(int(font->lfHeight));
    if (font->lfWeight > 0) f->weight = font->lfWeight;
    f->italic = font->lfItalic != 0;
    return static_cast<HFONT>(Register(f));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto* r = new Region;
    // Corners may come in either order: (10, 20, 5, 8) is stored as left 5, top 8, right 10,
    // bottom 20.
    r->box = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return static_cast<HRGN>(Register(r));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
    Context* c = ContextOf(dc);
    Object* o = ObjectOf(handle);
    if (!c || !o) return nullptr;
    auto swap = [o](auto*& slot) -> HGDIOBJ {
        using T = std::remove_reference_t<decltype(*slot)>;
        Object* old = slot;
        slot = static_cast<T*>(o);
        // Raising before lowering leaves the count unchanged when the same object is selected
        // again: 1, 2, 1.
        ++o->selections;
        if (old) --old->selections;
        return old;
    };
    switch (o->kind) {
    case Kind::Pen: return swap(c->pen);
    case Kind::Brush: return swap(c->brush);
    case Kind::Font: {
        // A new context has no font, so the first selection returns null although it succeeds.
        HGDIOBJ old = c->font ? static_cast<HGDIOBJ>(c->font) : nullptr;
        swap(c->font);
        return old;
    }
    case Kind::Bitmap:
        // A bitmap can be selected into one context at a time.
        if (!o->stock && o->selections > 0 && c->bitmap != o) return nullptr;
        return swap(c->bitmap);
    case Kind::Region: {
        SelectClipRgn(dc, static_cast<HRGN>(handle));
        // A region takes no slot in the context; the result is the code 2 cast to a handle, not an
        // object to select back later.
        return reinterpret_cast<HGDIOBJ>(intptr_t(SIMPLEREGION));
    }
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
    Context* c = ContextOf(dc);
    if (!c) return nullptr;
    switch (kind) {
    case OBJ_PEN: return c->pen;
    case OBJ_BRUSH: return c->brush;
    case OBJ_FONT: return c->font;
    case OBJ_BITMAP: return c->bitmap;
    default: return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ handle) {
    Object* o = ObjectOf(handle);
    if (!o) return FALSE;
    // Stock objects are shared, so deleting one reports success and leaves it alive.
    if (o->stock) return TRUE;
    if (o->selections > 0) return FALSE;
    {
        std::lock_guard guard(Lock());
        LiveObjects().erase(o);
    }
    delete o;
    return TRUE;
}

int GetObjectW(HGDIOBJ handle, int size, void* out) {
    auto* b = As<Bitmap>(handle, Kind::Bitmap);
    // Other kinds of object, and buffers too small for a whole BITMAP, give 0 with nothing
    // written.
    if (!b || !out || size < int(sizeof(BITMAP))) return 0;
    BITMAP info;
    info.bmWidth = b->width;
    info.bmHeight = b->height;
    info.bmWidthBytes = b->width * 4;
    info.bmBits = b->pixels.data();
    std::memcpy(out, &info, sizeof info);
    return int(sizeof info);
}
