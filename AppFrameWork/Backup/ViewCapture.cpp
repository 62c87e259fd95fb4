/*
 * Recognises this program's views by a dynamic cast and compares their window with the one holding
 * the mouse capture.
 */
#include "AppFrameWork/Backup/ViewCapture.h"

#include "AppFrameWork/QZView/ViewWindow.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Win32/Windows.h"

bool IsQZView(CDrawlibView* view) { return dynamic_cast<WQZView*>(view) != nullptr; }

bool IsQZViewHoldingMouseCapture(CDrawlibView* view) {
    auto* qzView = dynamic_cast<WQZView*>(view);
    if (!qzView || !qzView->GetViewWindow()) return false;
    HWND capture = GetCapture();
    // Without the null test, a window with no handle would match an absent capture.
    return capture && capture == qzView->GetViewWindow()->GetSafeHwnd();
}
