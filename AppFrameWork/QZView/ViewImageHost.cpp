/*
 * Answers an off-screen image manager's questions about one view and carries the finished pixels
 * to its window. The document and model are looked up through the view on each call, not cached,
 * so a changed document shows at the next question. Pixels gather in a single surface owned here,
 * made on demand by GetWindowSurface and copied out by ShowOnWindow. The view can lack a document
 * or a window, and the document and window calls test for that.
 */
#include "AppFrameWork/QZView/ViewImageHost.h"

#include <algorithm>

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/PageGeometry.h"
#include "Raster/RIPDraw.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

// Starts from the page and widens it to take in each object's bounds. A page spanning 0 to 100
// with an object from -20 to 50 gives left -20 and right 100. Document y grows upwards, hence the
// minimum for bottom and the maximum for top.
ZoomRect ViewDisplayArea(const CDrawModel* model) {
    if (!model) return {};
    ZoomRect area = ActivePageRect(*model);
    for (const WNodeHandle& node : PickableObjects(*model)) {
        std::optional<DocumentRect> box = ObjectBounds(*model, node);
        // An object without bounds adds nothing to the area.
        if (!box) continue;
        area.left = std::min(area.left, box->left);
        area.right = std::max(area.right, box->right);
        area.bottom = std::min(area.bottom, box->bottom);
        area.top = std::max(area.top, box->top);
    }
    return area;
}

ViewImageHost::~ViewImageHost() {
    if (m_surface) RIPDestroyImage(m_surface);
}

CDrawModel* ViewImageHost::GetDocumentModel() {
    CDrawlibDoc* document = m_view.GetDrawlibDocument();
    return document ? document->GetDrawModel() : nullptr;
}

bool ViewImageHost::IsPaintingInhibited() {
    CDrawlibDoc* document = m_view.GetDrawlibDocument();
    return document && document->IsPaintingInhibited();
}

WNodeHandle ViewImageHost::GetCurrentPage() {
    CDrawModel* model = GetDocumentModel();
    return model ? model->GetActivePage() : WNodeHandle();
}

// Null has two meanings here: the view has no document, or another view is the document's active
// one.
CDrawlibDoc* ViewImageHost::GetActiveViewDocument() {
    CDrawlibDoc* document = m_view.GetDrawlibDocument();
    return document && document->GetActiveView() == &m_view ? document : nullptr;
}

// The origin is 0,0, so right and bottom are also the width and height; GetWindowSurface relies on
// this.
RECT ViewImageHost::GetVisibleRect() {
    int width = 0, height = 0;
    m_view.GetClientSize(&width, &height);
    return {0, 0, width, height};
}

void ViewImageHost::DPtoLP(int x, int y, double* lx, double* ly) {
    const ZoomPoint p = m_view.GetZoom().DPtoLP(x, y);
    *lx = p.x;
    *ly = p.y;
}

bool ViewImageHost::IsScrollingActive() { return m_view.GetZoom().IsScrollingActive(); }
bool ViewImageHost::IsPanningActive() { return m_view.GetZoom().IsPanningActive(); }
bool ViewImageHost::IsZoomingActive() { return m_view.GetZoom().IsZoomingActive(); }

ViewImage::BackgroundColours ViewImageHost::GetBackgroundColours() {
    return ViewImage::MakeBackgroundColours(kViewDesktopColour, ViewImage::PaperColourModel::Rgb, false);
}

ViewImage::PageBackgroundLayout ViewImageHost::GetPageBackgroundLayout() {
    // The page goes where the image puts the objects, so that both share one
    // rounding.
    ViewImage::PageBackgroundLayout layout{};
    const CDrawModel* model = GetDocumentModel();
    if (!model) {
        layout.pagesHidden = true;  // no document, no page
        return layout;
    }
    const ZoomRect page = ActivePageRect(*model);
    const WOffScreenViewImage* image = m_view.GetViewImageManager()->GetOffScreenImage();
    // Minimum and maximum put the mapped corners in order, whichever way the image's axes run.
    const POINT a = image->LPtoDP(page.left, page.top), b = image->LPtoDP(page.right, page.bottom);
    // The right and bottom edges are inclusive, hence the - 1: edges mapped to 10 and 110 give 10
    // to 109, which is 100 pixels.
    layout.currentPage = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1};
    return layout;
}

// The surface is reused until the client size changes, then destroyed and made again, so a pointer
// from an earlier call must not be kept across a resize. An empty client area still gets a surface
// of 1 by 1.
RIPImage* ViewImageHost::GetWindowSurface() {
    const RECT visible = GetVisibleRect();
    const int width = std::max<int>(1, visible.right), height = std::max<int>(1, visible.bottom);
    if (m_surface && (RIPGetWidth(m_surface) != width || RIPGetHeight(m_surface) != height)) {
        RIPDestroyImage(m_surface);
        m_surface = nullptr;
    }
    if (!m_surface) m_surface = RIPCreateImageEx(1, width, height, kScreenDpi, kScreenDpi, 2, kViewDesktopColour);
    return m_surface;
}

bool ViewImageHost::HasUpdateRect() {
    HWND window = m_view.GetViewHandle();
    RECT update;
    // The leading :: selects the Win32 function; the member of the same name returns the area of
    // the paint in progress. FALSE leaves the background unerased.
    return window && ::GetUpdateRect(window, &update, FALSE);
}

void ViewImageHost::ScrollWindow(int, int) {
    // The window shows the surface, which the next paint fills from the
    // shifted image: the whole window is owed.
    if (HWND window = m_view.GetViewHandle()) ::InvalidateRect(window, nullptr, FALSE);
}

// UpdateWindow sends WM_PAINT at once if some area is invalid, so painting happens inside this
// call.
void ViewImageHost::UpdateWindowNow() {
    if (HWND window = m_view.GetViewHandle()) ::UpdateWindow(window);
}

// Takes the rectangle out of the pending update area, so that it causes no further WM_PAINT.
void ViewImageHost::ValidateWindowRect(const RECT& rect) {
    if (HWND window = m_view.GetViewHandle()) ::ValidateRect(window, &rect);
}

void ViewImageHost::RequestRepaint() {
    if (HWND window = m_view.GetViewHandle()) ::InvalidateRect(window, nullptr, FALSE);
}

bool ViewImageHost::SetViewTimer(int id, int milliseconds) {
    ViewImage::WViewImageMgr* manager = m_view.GetViewImageManager();
    // The callback holds a plain pointer to the manager, so the timer must be stopped before the
    // manager goes away. A nonzero result from StartViewTimer means success.
    return m_view.StartViewTimer(uint64_t(id), unsigned(milliseconds), [manager] { manager->OnResumeTimer(); }) != 0;
}

void ViewImageHost::KillViewTimer(int id) { m_view.StopViewTimer(uint64_t(id)); }

void ViewImageHost::SendAppEvent(const char* name) { IAppEventBroadcaster::GetInstance().NotifyListeners(QvoString::FromUtf8(name)); }

bool ViewImageHost::IsNodeSelected(const WNodeHandle& node) {
    CDrawModel* model = GetDocumentModel();
    return model && model->IsSelected(node);
}

// Does nothing until GetWindowSurface has made a surface. The copy starts at 0,0 and covers the
// whole surface, whatever the update area is.
void ViewImageHost::ShowOnWindow(HDC dc) {
    if (!m_surface || !dc) return;
    RIPDisplayImageRect(m_surface, dc, {0, 0, RIPGetWidth(m_surface), RIPGetHeight(m_surface)});
}

void ViewImageHost::DrawSelectionFeedback(RIPImage* window) { m_view.DrawTransientObjects(window); }
