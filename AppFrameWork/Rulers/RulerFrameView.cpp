/*
 * Leads from a frame to the program's view behind it, and tests points against that view's window.
 */
#include "AppFrameWork/Rulers/RulerFrameView.h"

#include "Framework/Frames/DesktopPageView.h"
#include "AppFrameWork/QZView/ViewWindow.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"

namespace QZRulers {

WQZView* ViewOfFrame(const Framework::IAppDesktopPageView* frame) {
    if (!frame) return nullptr;
    // A frame manager hands out its view directly; any other frame is asked for its window, and
    // one that is no ViewWindow gives null.
    if (auto* manager = dynamic_cast<const CViewFrameMgr*>(frame)) return manager->GetQZView();
    auto* window = dynamic_cast<ViewWindow*>(frame->GetView());
    return window ? window->GetView() : nullptr;
}

bool InViewClientArea(const WQZView& view, POINT point) {
    const ViewWindow* window = view.GetViewWindow();
    if (!window || !window->m_hWnd) return false;
    RECT client;
    window->GetClientRect(&client);
    // The right and bottom edges lie outside: with a client area 800 wide, x 799 is in and 800 is
    // out.
    return point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
}

}  // namespace QZRulers
