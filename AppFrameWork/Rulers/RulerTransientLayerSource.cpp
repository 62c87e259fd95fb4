// Gives the rulers the transient layer of the view they measure, so their
// guideline feedback and origin cross show as the view's feedback objects.
#include "Framework/Frames/RulerTransientLayer.h"
#include "AppFrameWork/QZView/ViewWindow.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "MFC/Wnd.h"

namespace {

Framework::RulerTransientLayer LayerOfViewWindow(HWND viewWindow) {
    auto* window = dynamic_cast<ViewWindow*>(CWnd::FromHandlePermanent(viewWindow));
    WQZView* view = window ? window->GetView() : nullptr;
    if (!view) return {};
    return Framework::RulerTransientLayer{view->GetTransientObjectMgr(), view->GetTransientDrawingInterface()};
}

const bool kInstalled = [] {
    Framework::SetRulerTransientLayerProvider(&LayerOfViewWindow);
    return true;
}();

}  // namespace
