// The record the three ruler windows of a frame share, and the text frame's
// columns, indents and tabs that the text mode shows on the rulers.
#pragma once

#include <cstdint>

#include "TransientDraw/Polyline.h"
#include "Win32/Types.h"

class CWnd;

namespace Framework {

class IRulerInfoProvider;
class WRulerWnd;

struct RulerColumns {
    static constexpr int kMaxColumns = 32;
    int count = 0;  // 1 to 32 are shown
    int equalWidth = 0;
    int rightToLeft = 0;
    struct Column {
        int width = 0;   // internal units
        int gutter = 0;  // internal units
    } columns[kMaxColumns];
};

struct RulerIndents {
    int leading = 0;
    int right = 0;  // from the column's end
    int firstLine = 0;
    int left = 0;
};

struct RulerTab {
    int alignment = 0;
    int kind = 0;  // 0 left, 1 right, 2 centre, 3 decimal
    int position = 0;  // internal units
};

struct RulerTabs {
    static constexpr int kMaxTabs = 64;
    int16_t count = 0;  // 0 to 64
    int16_t reserved1 = 0, reserved2 = 0;
    uint16_t characterFormat = 0;
    RulerTab tabs[kMaxTabs];
};

struct RulerTextInfo {
    RulerColumns columns[2];  // by orientation: 0 vertical text, 1 horizontal text
    RECT firstLineMarker{}, leftMarker{}, rightMarker{};  // ruler pixels, from painting
    RulerIndents indents;
    RulerTabs tabs;
    int direction = 1;  // 1 horizontal text (horizontal ruler), 0 vertical text
    int rightToLeft = 0;
};

// What a GDI context would hold, kept for drawing on a canvas.
struct RulerDrawState {
    int x = 0, y = 0;
    uint32_t penColour = 0;
    int penStyle = 0;  // 0 solid, 2 dotted
    double penWidth = 1;
    uint32_t textColour = 0x0FF00000, backgroundColour = 0x0FF00000;
    int backgroundMode = -1;
    bool pointValid = false, penValid = false;
};

// Orientation indices of the per-axis fields.
enum RulerAxis : int { kRulerAxisVertical = 0, kRulerAxisHorizontal = 1 };

// Drag states of the ruler windows.
enum RulerDragState : int {
    kRulerDragNone = 0,
    kRulerIdle = 1,
    kRulerGuidelineDragging = 2,
    kRulerGuidelineArmed = 3,
    kRulerRelocating = 4,
    kRulerRelocationArmed = 5,
    kRulerIndentDragging = 9,
    kRulerColumnDragging = 11,
    kRulerTabDragging = 13,
    kRulerAltDragging = 14,
    kRulerAltArmed = 15,
};

// Where a drag started, and the notification argument.
enum RulerSource : int { kRulerSourceHorizontal = 1, kRulerSourceVertical = 2, kRulerSourceCorner = 3 };

enum RulerStyle : int { kRulerStylePlain = 0, kRulerStyleText = 1, kRulerStyleShortTicks = 2 };
enum RulerMode : int { kRulerModeNormal = 1, kRulerModeText = 26 };

struct WRulerData {
    static constexpr double kDefaultResolution = 11811024.0;  // 300 pixels per inch, per kilometre
    static constexpr int kControlId = 1124;

    CWnd* view = nullptr;  // coordinates below are its client coordinates
    WRulerWnd* notifyWindow = nullptr;  // the corner box
    IRulerInfoProvider* provider = nullptr;
    int controlId = kControlId;
    RulerTextInfo textInfo;
    WRulerWnd* verticalWindow = nullptr;
    WRulerWnd* horizontalWindow = nullptr;
    WRulerWnd* cornerWindow = nullptr;
    RulerDrawState drawStates[3];
    int style = kRulerStylePlain;
    double resolution[2] = {kDefaultResolution, kDefaultResolution};  // [axis]: pixels per kilometre
    double scale[2] = {1.0, 1.0};
    int resolutionMultiplier = 1;
    int dragState = kRulerIdle;
    int dragSource = 0;
    int notifyArgument = 0;
    int unit[2] = {1, 1};  // [axis]: vertical, horizontal
    int indentsShown = 0, tabsShown = 0, contextTabValid = 0;
    int textOriginX = 0, textOriginY = 0;
    double originX = 0, originY = 0;  // plain-mode origin, view pixels
    int rulerPosX = 0, rulerPosY = 0;  // x of the vertical ruler, y of the horizontal one (frame)
    POINT cursor{-1, 0}, previousCursor{-1, 0};  // view coordinates; x -1: none
    POINT dropPoint{}, rawDropPoint{}, pressPoint{};
    int clampMin = 0, clampMax = 0;
    int mode = kRulerModeNormal;
    int indentMarkerKind = 0, hoveredColumn = 0, columnDragKind = 0, markerFlags = 7, contextTab = 0;
    int hotSpotX = 0, hotSpotY = 0, currentColumn = 0;
    RECT horizontalBand{}, verticalBand{};
    RECT textArea{};
    int defaultTabKind = 0;
    // Hooks the frame may set: the snapped view point, the adjusted feedback
    // line, the origin cross.
    POINT (*snapHook)(void* context, POINT viewPoint) = nullptr;
    void (*feedbackHook)(void* context, POINT* start, POINT* end) = nullptr;
    void (*crossLineHook)(void* context, POINT viewPoint, bool shown) = nullptr;
    void* hookContext = nullptr;
    int created = 0;
    int fractionMode = 2;  // 0 decimal labels, 1 fractions, 2 fractions unless 10 subdivisions
    int subdivisionBase = 0;  // 0: derived from the horizontal unit on first use
    // The base the ruler derived itself (0 none): while subdivisionBase still
    // holds it, a new horizontal unit derives the base again.
    int derivedSubdivisionBase = 0;
    double minorStep[2] = {0, 0};  // [axis], internal units, as last painted
    // The guideline (or origin cross) feedback shown over the view while a drag runs.
    struct Feedback {
        bool shown = false;
        POINT start{}, end{};
    } feedback;
    // The feedback line on the view's transient layer (when the view has one).
    Transient::TransientPolyline feedbackLine{Transient::DefaultSurfaceStyle::kQZLightBluePen};
};

}  // namespace Framework
