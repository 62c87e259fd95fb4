// What the view does as a window beyond message dispatch: activation and
// its events, its own scroll, the page-sorter mode, the frame's tab text,
// redraws after changes of its document.
#include <algorithm>
#include <optional>
#include <utility>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "Framework/Events/EventBroadcaster.h"
#include "TransientDraw/ObjectMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "Tools/ObjectGeometry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"

namespace {

QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }

// Thumbnail sizes of the page sorter by its size setting.
int ThumbnailSizeForSetting(int setting) {
    switch (setting) {
    case 1: return 150;
    case 3: return 350;
    default: return 250;
    }
}

QvoString DoubledAmpersands(const QvoString& text) {
    QvoString out;
    for (size_t i = 0; i < text.length(); ++i) out += text[i] == L'&' ? QvoString(L"&&") : QvoString(1, text[i]);
    return out;
}

}  // namespace

void WQZView::OnActivateView(bool activate, WQZView* activated, WQZView* deactivated) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const bool viewChanges = !app || app->GetActiveView() != activated;
    if (app && activate) app->SetActiveView(activated);
    if ((!activate || viewChanges) && deactivated && deactivated->GetDrawlibDocument()) deactivated->SetStateFlagD(false);
    WQZDoc* newDocument = activated ? activated->GetQZDocument() : nullptr;
    WQZDoc* oldDocument = deactivated ? deactivated->GetQZDocument() : nullptr;
    if (activate && activated) {
        // Feedback stays still while the view takes over the state machine.
        activated->GetTransientObjectMgr()->Pause(true);
        activated->SetStateFlagD(false);
        SMSetActiveStateMachine(&activated->GetStateMachine());
        activated->SetStateFlagD(true);
        activated->m_documentViewActive = true;
        if (newDocument != oldDocument) Hub().NotifyListeners(L"SelectionChange");
    }
    if (viewChanges && activate) Hub().NotifyListeners(L"ActiveViewChange");
    if (activate && newDocument && oldDocument) {
        const unsigned oldUnit = unsigned(oldDocument->GetDocPrefs().GetUnit());
        const unsigned newUnit = unsigned(newDocument->GetDocPrefs().GetUnit());
        double scale = newDocument->GetDocPrefs().GetDrawingScale();
        if (!(scale > 0)) scale = 1.0;
        if (oldUnit != newUnit) Hub().NotifyListenersOnIdle<unsigned, unsigned, double>(L"DocUnitChange", oldUnit, newUnit, scale);
    }
    if (newDocument != oldDocument && activate) Hub().NotifyListeners(L"GuidelineChange");
    if (activate && activated) {
        const std::shared_ptr<Transient::IObjectMgr> feedback = activated->GetTransientObjectMgr();
        if (!activated->IsPageSorterShown()) feedback->Pause(false);
        feedback->NotifyViewActivated(true);
    }
}

bool WQZView::OnScroll(unsigned codes, int position, bool doScroll) {
    if (!doScroll) return true;
    const int horizontal = int(codes & 0xFF), vertical = int((codes >> 8) & 0xFF);
    if (IsPageSorterShown()) {
        // TODO: the page-sorter image manager's own scrolls once it is attached to views.
        return true;
    }
    WQZZoomManager& zoom = GetZoom();
    zoom.OnScroll(WM_VSCROLL, vertical, position, false);
    zoom.OnScroll(WM_VSCROLL, 8, 0, false);
    zoom.OnScroll(WM_HSCROLL, horizontal, position, false);
    zoom.OnScroll(WM_HSCROLL, 8, 0, false);
    m_imageMgr->SetScrollPreviewShown(true);
    m_imageMgr->SetImageDirty(true);
    return true;
}

void WQZView::ShowPageSorter() {
    if (IsPageSorterShown()) return;
    GetTransientObjectMgr()->Pause(true);
    m_imageMgr->SetSuppressed(true);
    // TODO: the size setting comes from the view data source of the
    // view's data context (1 gives 150, 3 gives 350) once views carry one.
    m_pageSorterThumbnail = ThumbnailSizeForSetting(0);
    m_pageSorter = true;
    if (m_frame) m_frame->UpdateLayoutForViewMode(true);
    InvalidateRect(nullptr, true);
    Hub().NotifyListeners(L"PageSorterViewStateChanged");
}

void WQZView::HidePageSorter() {
    if (!IsPageSorterShown()) return;
    if (m_frame) m_frame->UpdateLayoutForViewMode(false);
    m_pageSorter = false;
    m_pageSorterThumbnail = 0;
    GetZoom().CalculateZoom();
    m_imageMgr->SetSuppressed(false);
    GetTransientObjectMgr()->Pause(false);
    InvalidateRect(nullptr, true);
    Hub().NotifyListeners(L"PageSorterViewStateChanged");
}

void WQZView::UpdateFrameTabText(int viewNumber) {
    WQZDoc* document = GetQZDocument();
    if (!m_frame || !document) return;
    QvoString title = DoubledAmpersands(document->GetTitle());
    QvoString tooltip = document->GetPathName().empty() ? title : DoubledAmpersands(document->GetPathName());
    if (document->GetViews().size() > 1) {
        const QvoString suffix = L":" + QvoString(std::to_wstring(viewNumber));
        title = title + suffix;
        tooltip = tooltip + suffix;
    }
    m_frame->SetTabText(title, tooltip);
}

void WQZView::InvalidateForObjectChange(int kind, const WNodeHandle* node) {
    CDrawlibDoc* document = GetDrawlibDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    std::optional<DocumentRect> box;
    if (node && model && (kind == 0 || kind == 1)) box = ObjectBounds(*model, *node);
    if (!box) {
        InvalidateRect(nullptr, true);
        return;
    }
    InvalidateDocumentArea(Math::Rect{box->left, box->bottom, box->right, box->top});
}

void WQZView::InvalidateDocumentArea(const Math::Rect& box) {
    // Outlines and antialiasing reach this far beyond an object's box.
    constexpr int kMarginPixels = 3;
    if (box.IsEmpty()) return;
    const WQZZoomManager& zoom = GetZoom();
    const DevicePoint a = zoom.DocumentToDevice({box.left, box.top});
    const DevicePoint b = zoom.DocumentToDevice({box.right, box.bottom});
    const RECT area{std::min(a.x, b.x) - kMarginPixels, std::min(a.y, b.y) - kMarginPixels,
                    std::max(a.x, b.x) + kMarginPixels + 1, std::max(a.y, b.y) + kMarginPixels + 1};
    ++m_invalidateCount;
    InvalidateRect(&area, false);
}

void WQZView::OnPageCountChanged() {
    if (m_frame) m_frame->UpdateTabs();
    InvalidateRect(nullptr, true);
}

void WQZView::OnPagesChanged() {
    GetZoom().UpdateScrollBars(true, true);
    InvalidateRect(nullptr, true);
}

void WQZView::EnableDrawing(bool on) {
    if (!on) {
        SetStateFlagB(false);
        return;
    }
    SetStateFlagA(true);
    SetStateFlagB(true);
    SetStateFlagC(false);
    InvalidateRect(nullptr, true);
}

int WQZView::GetViewQuality() const { return m_imageHost->GetDisplayMode(); }

bool WQZView::ChangeViewQuality(int quality) {
    constexpr int kPixelsQuality = 5;
    const int current = m_imageHost->GetDisplayMode();
    if (quality == current) return false;
    m_previousQuality = current;
    m_imageHost->SetDisplayMode(quality);
    // The pixel view zooms on whole device pixels: the zoom is worked out anew.
    if (current == kPixelsQuality || quality == kPixelsQuality) GetZoom().CalculateZoom();
    Hub().NotifyListeners(L"ViewQualityChange");
    return true;
}

void WQZView::SetViewQuality(int quality) {
    // TODO: drop the cached object images of the document's tree and
    // notify the view data source's bound properties ("*,-PageSorterZoomLevel")
    // once objects cache images and the view data source is attached to views.
    ChangeViewQuality(quality);
    InvalidateRect(nullptr, true);
}
