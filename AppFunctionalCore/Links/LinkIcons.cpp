/*
 * Makes the small images shown for links. An icon id is looked up in a fixed table that gives a
 * fill colour and an optional white glyph, and the icon is drawn with plain GDI calls scaled to
 * the rectangle it gets. Bitmap objects instead get a thumbnail sampled from their pixels at each
 * draw. Both kinds are handed out as shared images, so callers needn't know which one they hold.
 */
#include "AppFunctionalCore/Links/LinkIcons.h"

#include <algorithm>

#include "AppFunctionalCore/Links/LinkEntries.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawTypes.h"
#include "Win32/Gdi.h"

namespace {

enum class Glyph { None, Globe, Cross, Mark };

// One row of the icon table: the id to match and how to draw it. Colour is the main difference
// between icons, as several rows share a glyph or have none.
struct IconLook {
    const wchar_t* id;
    COLORREF colour;
    Glyph glyph;
};

constexpr IconLook kLooks[] = {
    {L"guid://081da2a3-1bc8-008c-4ae4-6fae588ed2d7", RGB(40, 110, 210), Glyph::Globe},  // web link
    {L"guid://3ba5c210-f8cf-aeb3-4c9d-16d3131a858b", RGB(0, 140, 140), Glyph::Globe},   // ftp link
    {L"guid://34b99c67-ca54-4283-4e49-8c199b0b6290", RGB(200, 140, 0), Glyph::None},    // mail link
    {L"guid://3995cca8-5765-9c98-4474-2c10e68a87cd", RGB(120, 85, 50), Glyph::None},    // file link
    {L"guid://513655f4-7f9e-57a2-4318-4d1d81f20b0e", RGB(100, 60, 170), Glyph::None},   // page link
    {L"guid://d5899914-a217-7b8a-4339-ccfced965f72", RGB(50, 140, 60), Glyph::None},    // OLE link
    {L"guid://f649e9f6-0533-e281-45a9-75d494fc28fa", RGB(30, 40, 120), Glyph::None},    // anchor
    {LinkStatusIcon::kNotChecked, RGB(170, 170, 170), Glyph::None},
    {LinkStatusIcon::kUnresolved, RGB(225, 200, 0), Glyph::Mark},
    {LinkStatusIcon::kBeingChecked, RGB(130, 190, 240), Glyph::None},
    {LinkStatusIcon::kBrokenHttp, RGB(210, 30, 30), Glyph::Cross},
    {LinkStatusIcon::kBrokenFtp, RGB(170, 20, 100), Glyph::Cross},
    {LinkStatusIcon::kMissingLinkedFile, RGB(150, 40, 40), Glyph::Cross},
    {LinkStatusIcon::kMissingFile, RGB(230, 110, 30), Glyph::Cross},
    {LinkStatusIcon::kOutOfDate, RGB(240, 165, 0), Glyph::Mark},
};

// Returns a pointer into the static table, or null for an id without a row; the match is on the
// whole id.
const IconLook* LookOf(const QvoString& id) {
    for (const IconLook& look : kLooks)
        if (id == look.id) return &look;
    return nullptr;
}

class LinkIcon final : public Framework::IImage {
public:
    explicit LinkIcon(const IconLook& look) : m_look(look) {}
    void Draw(HDC dc, const RECT& rect) override {
        if (!SanitizeDrawParams(dc, rect)) return;
        HBRUSH brush = ::CreateSolidBrush(m_look.colour);
        ::FillRect(dc, &rect, brush);
        ::DeleteObject(brush);
        const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
        // For a 16 by 16 rectangle the inset is 4 and the pen 2 wide, so the glyph spans 4 to 12
        // with its centre at 8. The lower limits keep a margin and a visible line in very small
        // rectangles.
        const int inset = std::max(2, std::min(w, h) / 4);
        const int l = int(rect.left) + inset, t = int(rect.top) + inset, r = int(rect.right) - inset,
                  b = int(rect.bottom) - inset;
        HPEN pen = ::CreatePen(0, std::max(1, std::min(w, h) / 8), RGB(255, 255, 255));
        // The old pen is kept so that it can be selected back before the new one is deleted; GDI
        // doesn't delete a pen that is still selected into a device context.
        HGDIOBJ previous = ::SelectObject(dc, pen);
        auto line = [&](int x1, int y1, int x2, int y2) {
            const POINT points[] = {{x1, y1}, {x2, y2}};
            ::Polyline(dc, points, 2);
        };
        const int cx = (l + r) / 2, cy = (t + b) / 2;
        switch (m_look.glyph) {
            case Glyph::Globe: line(l, cy, r, cy), line(cx, t, cx, b); break;
            case Glyph::Cross: line(l, t, r, b), line(l, b, r, t); break;
            // An exclamation mark: the bar stops three pixels above the bottom, leaving a gap
            // before the short dot.
            case Glyph::Mark: line(cx, t, cx, b - 3), line(cx, b - 1, cx, b); break;
            case Glyph::None: break;
        }
        ::SelectObject(dc, previous);
        ::DeleteObject(pen);
    }

private:
    // A reference is enough because the looks passed in are rows of the static table, which
    // outlives every icon.
    const IconLook& m_look;
};

// Keeps the object's handle, not its pixels, and looks the object up at each draw. The thumbnail
// so follows changes to the bitmap, and draws nothing once there is no live data or the object is
// no bitmap.
class BitmapThumbnail final : public Framework::IImage {
public:
    explicit BitmapThumbnail(const WNodeHandle& object) : m_object(object) {}
    void Draw(HDC dc, const RECT& rect) override {
        const NodeData* data = CDrawModel::LiveData(m_object);
        if (!SanitizeDrawParams(dc, rect) || !data || data->objectType != OBJ_BITMAP_IMAGE) return;
        const BitmapContent& bitmap = data->geometry.bitmap.get();
        const std::vector<std::uint32_t>& pixels = bitmap.pixels.get();
        const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
        // Pixel counts are compared before any read, so a bitmap whose buffer is shorter than its
        // stated size is not drawn. The factors are widened first to keep the product from
        // overflowing an int.
        if (bitmap.pixelWidth <= 0 || bitmap.pixelHeight <= 0 ||
            pixels.size() < size_t(bitmap.pixelWidth) * size_t(bitmap.pixelHeight))
            return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Takes the nearest source pixel without smoothing. A bitmap 100 pixels wide drawn
                // 20 wide reads column 15 for x = 3 and column 95 for x = 19, so the index stays
                // inside the row.
                const std::uint32_t rgba = pixels[size_t(y * bitmap.pixelHeight / h) * size_t(bitmap.pixelWidth) +
                                                  size_t(x * bitmap.pixelWidth / w)];
                // Alpha is the lowest byte and red the highest. There is no blending: from 128
                // upwards a pixel is painted in full colour.
                if ((rgba & 0xFF) < 128) continue;  // mostly transparent: the row shows through
                ::SetPixel(dc, int(rect.left) + x, int(rect.top) + y, RGB(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF));
            }
    }

private:
    WNodeHandle m_object;
};

}  // namespace

std::shared_ptr<Framework::IImage> MakeBitmapThumbnail(const WNodeHandle& object) {
    return std::make_shared<BitmapThumbnail>(object);
}

std::shared_ptr<Framework::IImage> MakeLinkIcon(const QvoString& id) {
    // LinkStatusIcon::kKindIcon has no row in the table, so it gives null just as an unknown id
    // does.
    const IconLook* look = LookOf(id);
    return look ? std::make_shared<LinkIcon>(*look) : nullptr;
}
