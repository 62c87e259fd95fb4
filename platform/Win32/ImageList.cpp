/*
 * Keeps equally sized ARGB images in heap-allocated lists and paints them pixel by pixel onto a
 * device context. A handle is the plain address of a list, and the caller owns it from
 * ImageList_Create until ImageList_Destroy. One drag state serves the whole process: a mutex
 * guards it, ImageList_BeginDrag starts it, and entering or moving fails until then. Nothing here
 * paints the drag image; GetDragImageState hands out a copy of the state. The lists themselves
 * have no lock, so threads sharing one must take turns.
 */
#include "Win32/ImageList.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Win32/Gdi.h"

struct _IMAGELIST {
    int width = 0, height = 0;
    COLORREF background = CLR_NONE;
    std::vector<std::vector<uint32_t>> images;
};

namespace {

bool Valid(HIMAGELIST list, int index) { return list && index >= 0 && size_t(index) < list->images.size(); }

std::mutex& DragLock() {
    static std::mutex lock;
    return lock;
}
QvoWin32::DragImageState& Drag() {
    static QvoWin32::DragImageState state;
    return state;
}

}  // namespace

HIMAGELIST ImageList_Create(int width, int height, UINT, int initial, int) {
    // The upper limit bounds an image at 4096 × 4096 = 16,777,216 pixels.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    auto* list = new _IMAGELIST;
    list->width = width, list->height = height;
    list->images.reserve(size_t(std::max(0, initial)));
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    if (!list) return FALSE;
    {
        // A drag that uses this list is cleared before the list is freed; otherwise the drag state
        // would keep a dangling handle.
        std::lock_guard hold(DragLock());
        if (Drag().list == list) Drag() = {};
    }
    delete list;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) { return list ? int(list->images.size()) : 0; }

BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height) {
    if (!list || !width || !height) return FALSE;
    *width = list->width, *height = list->height;
    return TRUE;
}

int ImageList_AddPixels(HIMAGELIST list, const uint32_t* argb) {
    if (!list || !argb) return -1;
    // Copies exactly width × height values, so a 16 × 16 list reads 256 of them from the caller's
    // array, which may be freed afterwards.
    list->images.emplace_back(argb, argb + size_t(list->width) * size_t(list->height));
    return int(list->images.size()) - 1;
}

uint32_t ImageList_GetPixel(HIMAGELIST list, int index, int x, int y) {
    if (!Valid(list, index) || x < 0 || y < 0 || x >= list->width || y >= list->height) return 0;
    return list->images[size_t(index)][size_t(y) * size_t(list->width) + size_t(x)];
}

COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF colour) {
    if (!list) return CLR_NONE;
    const COLORREF old = list->background;
    list->background = colour;
    return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST list) { return list ? list->background : CLR_NONE; }

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    if (!Valid(list, index) || !dc) return FALSE;
    const bool fillMasked = !(style & ILD_TRANSPARENT) && list->background != CLR_NONE;
    const std::vector<uint32_t>& image = list->images[size_t(index)];
    for (int row = 0; row < list->height; ++row)
        for (int column = 0; column < list->width; ++column) {
            const uint32_t p = image[size_t(row) * size_t(list->width) + size_t(column)];
            // Alpha is a switch, not a blend: 0xFF102030 and 0x01102030 both paint red 0x10, green
            // 0x20, blue 0x30 at full strength, while 0x00102030 takes the background or leaves
            // the target untouched.
            if (p >> 24)
                SetPixel(dc, x + column, y + row, RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p)));
            else if (fillMasked)
                SetPixel(dc, x + column, y + row, list->background);
        }
    return TRUE;
}

BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotSpotX, int hotSpotY) {
    if (!Valid(list, index)) return FALSE;
    std::lock_guard hold(DragLock());
    // Resets first so that the shown flag, window and point of an earlier drag do not carry over.
    Drag() = {};
    Drag().list = list, Drag().index = index, Drag().hotSpot = POINT{hotSpotX, hotSpotY};
    return TRUE;
}

BOOL ImageList_DragEnter(HWND lockWindow, int x, int y) {
    std::lock_guard hold(DragLock());
    if (!Drag().list) return FALSE;
    Drag().shown = true, Drag().window = lockWindow, Drag().point = POINT{x, y};
    return TRUE;
}

BOOL ImageList_DragMove(int x, int y) {
    std::lock_guard hold(DragLock());
    if (!Drag().list) return FALSE;
    Drag().point = POINT{x, y};
    return TRUE;
}

BOOL ImageList_DragLeave(HWND) {
    std::lock_guard hold(DragLock());
    // Only hides the image; the list, index and hot spot stay, so ImageList_DragEnter can show it
    // again.
    Drag().shown = false;
    return TRUE;
}

void ImageList_EndDrag() {
    std::lock_guard hold(DragLock());
    Drag() = {};
}

namespace QvoWin32 {
DragImageState GetDragImageState() {
    std::lock_guard hold(DragLock());
    return Drag();
}
}  // namespace QvoWin32
