// The image view: a window class for showing a raster inside a dialog. It
// zooms in steps or to fit, pans by dragging, picks the colour under the
// pointer or places a marker, and tells its parent what happens.
#pragma once

#include "AppFrameWork/ImageView/ImageViewZoom.h"
#include "Raster/RIPImage.h"
#include "Strings/QvoString.h"
#include "Win32/Messages.h"
#include "Win32/Types.h"

inline constexpr const wchar_t* kImageViewClassName = L"PXA60_RipImageView";

// Style bits: bit 0 starts the window in mode 1; 0x8 shows the zoom percentage.
inline constexpr DWORD IVS_PANZOOM = 0x1;
inline constexpr DWORD IVS_SHOWZOOM = 0x8;

// WM_NOTIFY codes to the parent (ImageViewNotify).
inline constexpr UINT IVN_COLORPICKED = 1034;
inline constexpr UINT IVN_MARKERPLACED = 1035;
inline constexpr UINT IVN_COLORUNDER = 1036;
inline constexpr UINT IVN_POINTERMOVED = 1037;
// WM_COMMAND code (high word): the zoom or the view changed (modes 1 and 2).
inline constexpr WORD IVN_VIEWCHANGED = 1;

inline constexpr UINT_PTR kImageViewTimer = 1;
inline constexpr UINT kImageViewTimerMs = 1000;

struct ImageViewNotify {
    NMHDR hdr;
    POINT point;       // image pixels, x to the right, y down from the top row
    COLORREF colour;   // the colour codes only
};

// Modes: 0 plain, 1 zoom and pan, 2 zoom, 3 pick colours, 4 place the marker.
enum class ImageViewMode : unsigned { Plain = 0, PanZoom = 1, Zoom = 2, PickColour = 3, Marker = 4 };

// The window's state, behind its window extra bytes 0.
struct ImageViewState {
    RIPImage* image = nullptr;  // not owned
    RECT imageRect{};           // the image's extent in image pixels
    ImageView::Zoom zoom;
    // The image point at the visible area's top-left corner.
    double originX = 0, originY = 0;
    QvoString cursorKeys[4];    // modes 1 to 4
    POINT pressPoint{};
    bool dragged = false;
    bool pressed = false;
    bool reportMoves = false;
    bool timerUsed = false;
    bool timerUsedAtPress = false;
    POINT marker{};
    bool markerShown = false;
    ImageViewMode mode = ImageViewMode::Plain;
};

bool RegisterImageViewClass();
// The state of a window of the class; null for any other window.
ImageViewState* ImageViewStateOf(HWND hwnd);
// Shows a raster (null: none) fitted into the window.
void ImageViewSetImage(HWND hwnd, RIPImage* image);
// The client rectangle inset by the 2-pixel frame.
RECT ImageViewVisibleArea(HWND hwnd);
