// The objects behind the device-context handles; used by the Gdi sources only.
#pragma once

#include "Win32/GdiTypes.h"

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GdiDetail {

enum class Kind { Pen, Brush, Bitmap, Font, Region };

struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Kind kind;
    bool stock = false;
    int selections = 0;  // contexts it is selected into
};

struct Pen : Object {
    Pen() : Object(Kind::Pen) {}
    int style = PS_SOLID;
    int width = 0;
    COLORREF colour = 0;
};

struct Brush : Object {
    Brush() : Object(Kind::Brush) {}
    bool null = false;
    COLORREF colour = 0;
};

struct Bitmap : Object {
    Bitmap() : Object(Kind::Bitmap) {}
    ~Bitmap() override;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    cairo_surface_t* surface = nullptr;
};

struct Font : Object {
    Font() : Object(Kind::Font) {}
    std::string face = "DejaVu Sans";
    int pixelHeight = 13;
    int weight = FW_NORMAL;
    bool italic = false;
};

struct Region : Object {
    Region() : Object(Kind::Region) {}
    RECT box;
};

struct Context {
    Bitmap* bitmap = nullptr;
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    POINT current;
    int rop2 = R2_COPYPEN;
    COLORREF textColour = 0;
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    POINT viewportOrg;
    POINT windowOrg;
    std::optional<RECT> clip;  // device units
};

// Handle checks; null when the handle is not a live object of that kind.
Context* ContextOf(HDC dc);
Object* ObjectOf(HGDIOBJ handle);
template <class T>
T* As(HGDIOBJ handle, Kind kind) {
    Object* o = ObjectOf(handle);
    return o && o->kind == kind ? static_cast<T*>(o) : nullptr;
}
HGDIOBJ Register(Object* object);

Bitmap* NewBitmap(int width, int height);

// The device rectangle that drawing may touch: the bitmap less the clip.
RECT DrawableArea(const Context& dc);
POINT ToDevice(const Context& dc, POINT logical);

// Runs draw on a cairo context over the selected bitmap, clipped, in device
// units, with the context's raster operation applied to what draw covers.
// draw sets the source colour itself when the operation is a plain copy.
void Paint(Context& dc, COLORREF colour, const std::function<void(cairo_t*)>& draw);

std::string ToUtf8(LPCWSTR text, int length);

}  // namespace GdiDetail
