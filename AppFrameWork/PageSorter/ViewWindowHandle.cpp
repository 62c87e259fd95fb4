// Kept apart from the host: the window's headers and the engine's do not meet.
#include "AppFrameWork/PageSorter/PageSorterHost.h"
#include "AppFrameWork/QZView/ViewWindow.h"
#include "AppFrameWork/QZView/WQZView.h"

HWND ViewWindowHandle(WQZView* view) {
    return view && view->GetViewWindow() ? view->GetViewWindow()->GetSafeHwnd() : nullptr;
}
