// The view's companion objects (see WQZView::GetCompanions).
#pragma once

#include <memory>
#include <optional>

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewImage/CNavigatorThumbImg.h"
#include "AppFrameWork/ViewTools/CNavigator.h"
#include "AppFrameWork/ViewTools/CrossHair.h"
#include "AppFrameWork/ViewTools/ContextMenuGuids.h"
#include "AppFrameWork/ViewTools/RightMouseButton.h"
#include "Framework/LiquidView.h"

class WQZView::Companions {
public:
    // The navigator's thumbnail: the small additional image of the view.
    static constexpr int kSmallImageSize = 512;

    explicit Companions(WQZView& view);
    ~Companions();
    Companions(const Companions&) = delete;
    Companions& operator=(const Companions&) = delete;

    QZCore::CViewCrossHair& GetCrossHair() { return m_crossHair; }
    // The cross hair's place among the view's transient objects.
    bool IsCrossHairRegistered() const { return m_crossHair.IsShown(); }
    // The view's mouse moves: while the "CrossHairCursor" preference is on
    // and the view is the active one, the cross hair is shown and follows the
    // pointer (device point); otherwise it goes.
    void OnMouseMoveForCrossHair(POINT devicePoint);
    // The cross hair to the document point under the pointer's last place.
    void MoveCrossHairToPointer();

    QZCore::IQZRMBCommands& GetRMBCommands() { return m_rmbCommands; }
    QZCore::IContextMenuView& GetContextMenuView() { return m_contextMenuView; }
    // The right-button tracker with a message of the view.
    int OnRightButtonMessage(UINT message, WPARAM wParam, LPARAM lParam);
    struct ShownMenu {
        const wchar_t* kind;  // "provider", "empty" or "object"
        POINT point;
        QvoString guid;  // the menu's GUID (empty: none shown)
        bool zoomedOut = false;  // no menu: the tool's right click zoomed out
    };
    std::optional<ShownMenu> GetLastMenu() const { return m_contextMenuView.m_lastMenu; }

    ViewImage::CNavigatorThumbImg* GetSmallImage() const { return m_smallImage.get(); }
    // The additional images: only the small one, as the engine offers no
    // interface for the large one.
    bool AreImagesVisible() const { return !m_smallHidden; }
    void SetImagesShown(bool shown) { m_smallShown = shown; }
    bool AreImagesShown() const { return m_smallShown; }
    // Renders the small image a step further (mode 4); true when it is complete.
    bool RenderImages(bool flag);
    void InvalidateImages(const RECT* deviceRect) { m_smallImage->Invalidate(deviceRect); }
    // The small image's raster; rendered first when there is none and `render` asks for it.
    RIPImage* GetAdditionalViewImage(bool render);
    Navigator::INavigatorHost& GetNavigatorHost() { return m_navigatorHost; }
    bool ShowNavigator(POINT screenPoint);
    Navigator::CNavigator* GetNavigator() const { return m_navigator.get(); }

    // Live zoom and pan (live resizing and touch gestures).
    void BeginLiveZoom(POINT point);
    void EndLiveZoom();
    void BeginLivePan(POINT point);
    void EndLivePan();
    void BeginTouchZoom(POINT centre);
    void UpdateTouchZoom(double scale, double offsetX, double offsetY);
    void EndTouchZoom();
    void BeginTouchPan(POINT point);
    void UpdateTouchPan(double offsetX, double offsetY);
    void EndTouchPan();
    // The view's answer to the framework's live resizing.
    Framework::ILiquidView& GetLiquidView() { return m_liquidView; }
    bool IsGestureInProgress() const { return m_gesture; }
    bool IsDrawingEnabled() const { return m_drawingEnabled; }

private:
    class CrossHairView : public QZCore::ICrossHairView {
    public:
        explicit CrossHairView(WQZView& view) : m_view(&view) {}
        Transient::IObjectMgr* GetTransientObjectMgr() override;
        bool IsCrossHairWanted() const override;
        std::pair<POINT, POINT> VisibleDocumentCorners() const override;
        bool HoldsMouseCapture() const override;
        HWND GetWindowHandle() const override;
        QvoString GetAppCursorName() const override;
        void SetAppCursorName(const QvoString& name) override;
        // TODO: the view's drawing plane (WQZView::GetDrawingPlane) once
        // views carry one; until then every view draws on the flat plane.

    private:
        WQZView* m_view;
    };

    class ContextMenuView : public QZCore::IContextMenuView {
    public:
        explicit ContextMenuView(WQZView& view) : m_view(&view) {}
        POINT ClientToScreen(POINT client) const override;
        POINT ScreenToClient(POINT screen) const override;
        POINT ClientToDocument(POINT client) const override;
        QZCore::ContextMenuFacts FactsAt(POINT documentPoint, int shift, int ctrl) override;
        void SelectAsPickTool(POINT documentPoint, const WNodeHandle& target, int shift, int ctrl) override;
        void RedrawSelectionBox() override;
        void DescribeSelection() override;
        void ShowProviderMenu(POINT screenPoint) override;
        void ShowEmptyAreaMenu(POINT clientPoint) override;
        void ShowObjectMenu(const WNodeHandle& target, POINT clientPoint) override;
        std::optional<ShownMenu> m_lastMenu;

    private:
        void Record(const wchar_t* kind, POINT point, const QvoString& guid = QvoString(), bool zoomedOut = false);
        // The facts of the tool in use for the menus of a click at the point.
        QZCore::ViewMenuFacts MenuFacts(const WNodeHandle& target, POINT clientPoint) const;
        void ShowChosenMenu(const wchar_t* kind, const QZCore::ViewMenuChoice& choice, const WNodeHandle& target,
                            POINT clientPoint);
        WQZView* m_view;
    };

    class ThumbnailView : public ViewImage::INavigatorView {
    public:
        explicit ThumbnailView(WQZView& view) : m_view(&view) {}
        CDrawModel* GetDocumentModel() override;
        WNodeHandle GetCurrentPage() override;
        std::vector<RECT> GetPageRects() override;
        RECT GetDisplayArea() override;
        COLORREF GetCanvasColour() override;
        RECT DeviceToLogical(const RECT& device) override;
        RECT GetVisibleLogicalRect() override;
        void ZoomToRect(const RECT& logical) override;

    private:
        WQZView* m_view;
    };

    class NavigatorHost : public Navigator::INavigatorHost {
    public:
        NavigatorHost(WQZView& view, Companions& companions) : m_view(&view), m_companions(&companions) {}
        bool HasThumbnail() override;
        bool ThumbnailNeedsUpdate() override;
        bool UpdateThumbnail() override;
        void KeepVisibleOnPage() override;
        Navigator::DocRect ThumbnailPageRect() override;
        int ThumbnailBaseSize() override;
        Navigator::DocRect VisibleDocRect() override;
        void ScrollPointToCorner(POINT documentPoint) override;
        void SetScrollingActive(bool active) override;
        void RefreshAfterPan() override;
        bool DrawThumbnail(HDC dc, const Navigator::DocRect& extent, int width, int height) override;
        bool IsThumbnailFinished() override;
        void RenderThumbnailFurther(const std::function<void()>& progress) override;

    private:
        WQZView* m_view;
        Companions* m_companions;
    };

    class LiquidView : public Framework::ILiquidView {
    public:
        LiquidView(WQZView& view, Companions& companions) : m_view(&view), m_companions(&companions) {}
        void BeginLiveZoom(POINT point) override { m_companions->BeginLiveZoom(point); }
        void EndLiveZoom() override { m_companions->EndLiveZoom(); }
        void BeginLivePan(POINT point) override { m_companions->BeginLivePan(point); }
        void EndLivePan() override { m_companions->EndLivePan(); }
        void ClearTransformNotSimple() override;
        void InvalidateTransientObjects() override;
        void NoteTransform(const double (&matrix)[6]) override;

    private:
        WQZView* m_view;
        Companions* m_companions;
    };

    WQZView* m_view;
    LiquidView m_liquidView{*m_view, *this};
    CrossHairView m_crossHairView;
    QZCore::CViewCrossHair m_crossHair;
    ContextMenuView m_contextMenuView;
    QZCore::CDrawRightMouseButton m_rmbCommands;
    ThumbnailView m_thumbnailView;
    NavigatorHost m_navigatorHost;
    std::unique_ptr<ViewImage::CNavigatorThumbImg> m_smallImage;
    std::unique_ptr<Navigator::CNavigator> m_navigator;
    bool m_smallHidden = false;
    bool m_smallShown = false;
    bool m_gesture = false;
    bool m_drawingEnabled = true;
    double m_zoomAtStart = 1.0;
    POINT m_gestureCentre{};
    POINT m_panStart{}, m_lastPan{};
    std::optional<POINT> m_lastPointer;  // where the last mouse move over the view was
};
