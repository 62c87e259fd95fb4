// Image lists: images of one size kept together and drawn by index, and the
// drag image that follows the pointer while something is dragged. Pixels are
// 0xAARRGGBB; a pixel whose alpha is 0 is masked out.
#pragma once

#include <cstdint>

#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;

inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
inline constexpr UINT ILC_COLOR32 = 0x0020;
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
// Adds one image of the list's size from width × height pixels; its index, -1 on failure.
int ImageList_AddPixels(HIMAGELIST list, const uint32_t* argb);
// The pixel of an image, 0 (masked out) outside it.
uint32_t ImageList_GetPixel(HIMAGELIST list, int index, int x, int y);
// The colour masked pixels take when drawn without ILD_TRANSPARENT; CLR_NONE keeps them out.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF colour);
COLORREF ImageList_GetBkColor(HIMAGELIST list);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);

// The drag image: BeginDrag picks it and its hot spot, DragEnter shows it in
// a window at a point of that window, DragMove moves it, DragLeave hides it,
// EndDrag ends the drag.
BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotSpotX, int hotSpotY);
BOOL ImageList_DragEnter(HWND lockWindow, int x, int y);
BOOL ImageList_DragMove(int x, int y);
BOOL ImageList_DragLeave(HWND lockWindow);
void ImageList_EndDrag();

namespace QvoWin32 {
struct DragImageState {
    HIMAGELIST list = nullptr;
    int index = -1;
    POINT hotSpot{};
    bool shown = false;
    HWND window = nullptr;
    POINT point{};  // in the window
};
DragImageState GetDragImageState();
}  // namespace QvoWin32
