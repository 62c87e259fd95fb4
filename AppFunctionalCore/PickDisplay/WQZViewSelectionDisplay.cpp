// The view's drawing of its selection box: the effect tools' vectors, the
// pick tool's handles and the application's listeners, through a device
// context.
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/PickDisplay/PickDisplayPreferences.h"
#include "AppFunctionalCore/PickDisplay/SelectionDisplayHooks.h"
#include "AppFunctionalCore/PickDisplay/ViewPickToolObjects.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "ToolLibs/EffectVectors.h"
#include "Win32/Paint.h"
#include "services/Components/ComponentManager.h"

namespace {

// The drop shadow's vector is offered only for what can carry a shadow.
bool SelectionAllowsDropShadow(const CDrawModel& model) {
    if (model.GetSelectionCount() == 0) return false;
    const NodeData* first = model.GetData(model.GetFirstSelected());
    return !first || first->objectType != OBJ_GUIDELINE;
}

ISelBoxVectorDrawer* FindSelBoxVectorDrawer(WQZApp* app) {
    CCoreComponentManager* components = app ? app->GetCoreComponentManager() : nullptr;
    IDrawCoreComponent* service = components ? components->FindComponent(CLSID_SelectionBoxExtensionService) : nullptr;
    void* drawer = nullptr;
    if (service) service->GetInterface(IID_ISelBoxVectorDrawer, &drawer);
    return static_cast<ISelBoxVectorDrawer*>(drawer);
}

void DrawEffectVectors(WQZView& view, WQZDoc& document, HDC dc, bool show, bool refresh) {
    WQZApp* app = WQZApp::Get();
    const WDrawSelBoxData data{show, refresh, dc};
    if (ISelBoxVectorDrawer* drawer = FindSelBoxVectorDrawer(app)) drawer->DrawSelBoxVectors(&view, data);
    OSFFShowVectorUsingDC(&view, dc, show);
    TRNCYShowVectorUsingDC(&view, dc, show);
    if (app) app->GetSelectionBoxExtension().DrawVectors(&view, dc, show, refresh);
    OSDSTShowVectorUsingDC(&view, dc, show);
    OSCTRShowVectorUsingDC(&view, dc, show);
    CDrawModel* model = document.GetDrawModel();
    SHDShowVectorUsingDC(&view, dc, show && model && SelectionAllowsDropShadow(*model));
    BLKSHDShowVectorUsingDC(&view, dc, show);
}

}  // namespace

WQZView::PickToolObjects& WQZView::GetPickToolObjects() {
    if (!m_pickToolObjects) m_pickToolObjects = std::make_shared<PickToolObjects>(*this);
    return *m_pickToolObjects;
}

void WQZView::DisplaySelectionBoxUsingDC(HDC dc, bool show, bool refresh, bool extra) {
    // TODO: the linked-frame indicators (ShowLinkIndicatorsForSelection (view, dc, show, extra, or 0
    // with refresh)) follow the box once they exist; `extra` is only theirs.
    (void)extra;
    PickToolObjects& objects = GetPickToolObjects();
    WQZDoc* document = GetQZDoc();
    if (!document || MacrosOptimiseDisplay() || !IsSelectionDisplayOn()) return;

    if (!refresh || show == m_storedVectorState) DrawEffectVectors(*this, *document, dc, show, refresh);

    if (refresh) {
        if (GetSelectionShownState() != show) return;
    } else {
        // Hiding is always allowed, so that a box never stays behind.
        if (GetSelectionShownState() == show || (show && !GetSelectionBoxFlag())) return;
    }
    SetSelectionShownState(show);
    m_storedVectorState = show;

    WQZApp* app = WQZApp::Get();
    if (show) {
        objects.ShowHandles();
        if (app) {
            ISelectionDisplayListener& listener = app->GetSelectionDisplayListener();
            if (StateMachine::GetActiveStateIdentifier() == StateIds::kPick)
                listener.OnShownInPickState(this);
            else
                listener.OnShownInOtherState(this);
        }
    } else {
        objects.HideHandles();
        if (app) app->GetSelectionDisplayListener().OnHidden(this);
    }
    // TODO: on a compatible context the document draws its own part of the box for the first
    // selected object (WQZDoc::DrawSelectionBoxPart (node, dc, show, refresh)); documents have none yet.
}

void WQZView::RedrawSelectionBox(bool show, bool flag) {
    if (MacrosOptimiseDisplay()) return;
    HWND window = GetViewHandle();
    HDC dc = window ? ::GetDC(window) : nullptr;
    DisplaySelectionBoxUsingDC(dc, show, false, flag);
    if (dc) ::ReleaseDC(window, dc);
}

void WQZView::PickToolObjects::ShowHandles() {
    m_handles.Show(m_view.GetDrawlibDocument(), m_view.GetTransientDrawingInterface(), m_view.GetTransientObjectMgr());
}

PickTool::TransientDottedSelectionOutline& WQZView::PickToolObjects::MakeDottedOutline() {
    if (!m_outline) m_outline = std::make_unique<PickTool::TransientDottedSelectionOutline>(m_view.GetTransientObjectMgr());
    return *m_outline;
}

void WQZView::PickToolObjects::DeleteDottedOutline() {
    if (!m_outline) return;
    m_outline->Reset();
    m_outline->Hide();
    m_outline.reset();
}

void WQZView::UpdateDottedOutline(int mode, const WNodeHandle* node) {
    PickToolObjects& objects = GetPickToolObjects();
    if (!QZPrefs::PickDisplay::DottedSelectionOutline.GetValue()) {
        objects.DeleteDottedOutline();
        return;
    }
    PickTool::TransientDottedSelectionOutline& outline = objects.MakeDottedOutline();
    if (mode != PickTool::SEL_OUTLINE_HIDE) {
        if (node) outline.UpdateOutline(mode, GetTransientDrawingInterface(), GetDrawlibDocument(), *node);
    } else if (!node) {
        outline.Reset();
        outline.Hide();
        return;
    } else {
        outline.RemoveOutline(*node);
        if (outline.IsEmpty()) objects.DeleteDottedOutline();
        return;
    }
    outline.Show();
}
