// The view as its off-screen image manager sees it: the document and page
// it shows, its zoom, its background and page, its window and the pixels the
// image is blitted to before they go to the window.
#pragma once

#include "AppFrameWork/ViewImage/IViewImageHost.h"
#include "DocEngine/WZoomManager.h"

class WQZView;

// The desktop around the pages.
constexpr COLORREF kViewDesktopColour = RGB(200, 200, 200);

// The document area a view can show: the active page and its objects;
// nothing (an empty rectangle) without a document.
ZoomRect ViewDisplayArea(const CDrawModel* model);

class ViewImageHost : public ViewImage::IViewImageHost {
public:
    explicit ViewImageHost(WQZView& view) : m_view(view) {}
    ~ViewImageHost() override;
    ViewImageHost(const ViewImageHost&) = delete;
    ViewImageHost& operator=(const ViewImageHost&) = delete;

    CDrawModel* GetDocumentModel() override;
    WNodeHandle GetCurrentPage() override;
    CDrawlibDoc* GetActiveViewDocument() override;
    int GetDisplayMode() override { return m_displayMode; }
    void SetDisplayMode(int mode) noexcept { m_displayMode = mode; }
    // Snapshots and scripts expect a paint to finish the drawing.
    bool IsInterruptibleDisplay() override { return false; }
    RECT GetVisibleRect() override;
    void DPtoLP(int x, int y, double* lx, double* ly) override;
    bool IsScrollingActive() override;
    bool IsPanningActive() override;
    bool IsZoomingActive() override;
    bool IsPaintingInhibited() override;
    ViewImage::BackgroundColours GetBackgroundColours() override;
    ViewImage::PageBackgroundLayout GetPageBackgroundLayout() override;
    CInterruptedDisplayInfo* GetInterruptInfo() override { return &m_info; }
    RIPImage* GetWindowSurface() override;
    RECT GetUpdateRect() override { return m_update; }
    bool HasUpdateRect() override;
    void ScrollWindow(int dx, int dy) override;
    void UpdateWindowNow() override;
    void ValidateWindowRect(const RECT& rect) override;
    void RequestRepaint() override;
    bool SetViewTimer(int id, int milliseconds) override;
    void KillViewTimer(int id) override;
    void SendAppEvent(const char* name) override;
    bool IsNodeSelected(const WNodeHandle& node) override;
    // The view's feedback objects (cross hair, selection handles ...) go
    // over the pixels after every blit.
    void DrawSelectionFeedback(RIPImage* window) override;

    // The area the paint in progress covers.
    void SetUpdateRect(const RECT& update) noexcept { m_update = update; }
    // Copies the blitted pixels to the window's context.
    void ShowOnWindow(HDC dc);

private:
    WQZView& m_view;
    CInterruptedDisplayInfo m_info;
    RIPImage* m_surface = nullptr;
    RECT m_update{};
    int m_displayMode = 3;
};
