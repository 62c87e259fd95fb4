/*
 * Turns one wheel message into one view action. OnMouseWheel leaves the wheel alone during a mouse
 * capture, otherwise passes the preference, modifiers and delta to Decide, which touches no state,
 * and carries out the answer. Zooming goes to the view itself; scrolling and panning go through
 * ScrollLine to its zoom manager, as if a scroll bar had been used.
 */
#include "AppFrameWork/QZView/WheelPlugIn.h"

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/QZView/WQZZoomManager.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace ViewWheel {

Action Decide(int behaviour, bool firstModifier, bool secondModifier, int delta) {
    // The first modifier is tested first, so it wins when both are held: behaviour 1 with both and
    // delta -120 gives Scroll, then ScrollDown.
    enum class Kind { None, Zoom, Scroll, Pan } kind = Kind::None;
    if (behaviour == 0 || behaviour == 1) {
        if (firstModifier) kind = behaviour == 0 ? Kind::Zoom : Kind::Scroll;
        else if (secondModifier) kind = Kind::Pan;
        else kind = behaviour == 0 ? Kind::Scroll : Kind::Zoom;
    }
    // Only the sign counts, so a delta of 240 gives one step, just as 120 does.
    const bool forward = delta > 0;
    switch (kind) {
    case Kind::Zoom: return forward ? Action::ZoomIn : Action::ZoomOut;
    case Kind::Scroll: return forward ? Action::ScrollUp : Action::ScrollDown;
    case Kind::Pan: return forward ? Action::PanLeft : Action::PanRight;
    case Kind::None: break;
    }
    return Action::None;
}

namespace {
// One line of the scroll bar, ended as a scroll ends.
void ScrollLine(WQZView& view, UINT message, int code) {
    WQZZoomManager& zoom = view.GetZoom();
    zoom.OnScroll(message, code, 0, false);
    // The wheel brings no end code of its own, so each line is closed here at once.
    zoom.OnScroll(message, SB_ENDSCROLL, 0, false);
}
}  // namespace

Action OnMouseWheel(WQZView& view, int delta, bool firstModifier, bool secondModifier) {
    const HWND window = view.GetViewHandle();
    if (window && GetCapture() == window) return Action::None;
    const Action action =
        Decide(static_cast<int>(QZPrefs::MouseWheelBehavior.GetValue()), firstModifier, secondModifier, delta);
    switch (action) {
    case Action::ZoomIn: view.ZoomIn(); break;
    case Action::ZoomOut: view.ZoomOut(); break;
    case Action::ScrollUp: ScrollLine(view, WM_VSCROLL, SB_LINEUP); break;
    case Action::ScrollDown: ScrollLine(view, WM_VSCROLL, SB_LINEDOWN); break;
    // SB_LINEUP has the same value as SB_LINELEFT, so with WM_HSCROLL it means one line left.
    case Action::PanLeft: ScrollLine(view, WM_HSCROLL, SB_LINEUP); break;
    case Action::PanRight: ScrollLine(view, WM_HSCROLL, SB_LINEDOWN); break;
    case Action::None: break;
    }
    return action;
}

}  // namespace ViewWheel
