// The view's rulers: shown by its frame while the view asks for them.
#include "AppFrameWork/QZView/WQZView.h"

#include "AppFrameWork/Rulers/CDrawRulers.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "Framework/Events/EventBroadcaster.h"

// Does nothing until the view has both a frame and a Drawlib document. The layout is recalculated
// before UpdateRulerScale so that the scale is taken from the client area that is left beside the
// rulers.
void WQZView::UpdateRulers() {
    CViewFrameMgr* frame = GetFrameManager();
    if (!frame || !GetDrawlibDocument()) return;
    const bool show = m_showRulers && !IsPageSorter() && !HasInPlaceActiveItem();
    if (show) frame->ShowRulers();
    else frame->HideRulers();
    frame->RecalcLayout();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"UpdateShowRulers");
    UpdateRulerScale();
}

// Hidden rulers are left alone; UpdateRulers calls this again after showing them.
void WQZView::UpdateRulerScale() {
    CViewFrameMgr* frame = GetFrameManager();
    Framework::WRuler* ruler = frame ? frame->GetRuler() : nullptr;
    if (!ruler || !frame->AreRulersShown()) return;
    UpdateRulersFromView(*ruler, *this);
    ruler->Invalidate();
}
