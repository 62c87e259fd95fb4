// The program's view of a document: its window (ViewWindow) inside its
// frame (CViewFrameMgr), its zoom and scroll manager, its drawing state
// machine, its off-screen image manager and the dispatch of its window
// messages into the machine.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "AppFrameWork/QZView/WQZZoomManager.h"
#include "DocEngine/CDrawlibView.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolBase/IDrawViewComponent.h"
#include "Win32/GdiTypes.h"

namespace Math {
struct Rect;
}

class WQZDoc;
class CSnappingManager;
struct DrawingPlane;
class ViewWindow;
class ViewImageHost;
class CViewFrameMgr;
class CWnd;
namespace ViewImage {
class WViewImageMgr;
}
namespace Transient {
class IObjectMgr;
class ISurface;
class IView;
class IPenStyleOverride;
}  // namespace Transient

class WQZView : public CDrawlibView, public IDrawViewComponent {
public:
    // Error reported when a view window is made outside a frame.
    static constexpr int kNoFrameError = 3005;

    explicit WQZView(WQZDoc* document = nullptr, QvoString viewGuid = QvoString());
    ~WQZView() override;

    WQZDoc* GetQZDocument() const;
    WQZDoc* GetQZDoc() const { return GetQZDocument(); }

    // The GUID of the view kind ("ViewGuid"); new documents take it from the
    // active view when they are given none.
    const QvoString& GetViewGuid() const noexcept { return m_viewGuid; }

    // Deactivates and closes an in-place active OLE item of the view.
    void CloseInPlaceOleItem();
    bool HasInPlaceActiveItem() const noexcept { return m_inPlaceItemActive; }
    void SetInPlaceActiveItem(bool active) noexcept { m_inPlaceItemActive = active; }

    // Ends the view's part as the active document view.
    void DeactivateDocumentView(int reason, int flags, void* stateMachine);
    bool IsDocumentViewActive() const noexcept { return m_documentViewActive; }

    bool IsPageSorter() const noexcept { return m_pageSorter; }
    void SetPageSorter(bool on) noexcept { m_pageSorter = on; }
    bool IsPageSorterShown() const noexcept { return m_pageSorter; }

    // The view's drawing state machine (tool states), started on first use.
    DrawStateMachine& GetStateMachine();

    // Makes this the active view (and its document the active document) and
    // its machine the active state machine.
    void Activate();

    // ---- window behaviour ----
    // Activation moving from `deactivated` to `activated` (either may be
    // null): "ActiveViewChange" when the active view changes, "SelectionChange"
    // and "GuidelineChange" when the document does, "DocUnitChange" (on idle)
    // when the two documents' units differ.
    void OnActivateView(bool activate, WQZView* activated, WQZView* deactivated);
    // The view's own scroll: the low byte of `codes` is the horizontal code,
    // the next byte the vertical one. Answers whether scrolling is on.
    bool OnScroll(unsigned codes, int position, bool doScroll);
    // The page sorter in place of the drawing, and back.
    void ShowPageSorter();
    void HidePageSorter();
    int GetPageSorterThumbnailSize() const noexcept { return m_pageSorterThumbnail; }
    // The frame's tab title: the document title with "&" doubled, and
    // ":<number>" when the document has more than one view; the tooltip is
    // the path formatted the same way (the title without a path).
    void UpdateFrameTabText(int viewNumber);
    // Redraws after the document's page count changed: the page tabs follow.
    void OnPageCountChanged();
    // A page's size or orientation changed: the page, the scroll bars and
    // the rulers follow.
    void OnPagesChanged();
    // Redraws what a change of one object touched: kinds 0 and 1 with a node
    // its box (and a little around it for the outline); anything else, or
    // no node, the whole view.
    void InvalidateForObjectChange(int kind, const WNodeHandle* node);
    // Redraws a box in document coordinates (and a little around it for
    // antialiasing).
    void InvalidateDocumentArea(const Math::Rect& area);
    // Drawing off hides the selection and clears flag B; on sets A and B,
    // clears C and redraws everything.
    void EnableDrawing(bool on);
    // The display mode (0 simple wireframe, 1 wireframe, 2 draft, 3 normal,
    // 4 enhanced, 5 pixels, 6 pattern): a change is remembered, announced as
    // "ViewQualityChange" and answered true.
    bool ChangeViewQuality(int quality);
    int GetViewQuality() const;
    int GetPreviousViewQuality() const noexcept { return m_previousQuality; }
    // Changes the quality and redraws the whole view at it.
    void SetViewQuality(int quality);

    // Makes the view's frame (a child of the main window) and the view's
    // window in it; false without a main window.
    bool CreateViewWindow();
    ViewWindow* GetViewWindow() const noexcept { return m_window; }
    HWND GetViewHandle() const;
    // Called by the window when it is destroyed.
    void OnViewWindowGone() noexcept { m_window = nullptr; }
    // The frame that holds the view (not owned unless the view made it).
    CViewFrameMgr* GetFrameManager() const noexcept { return m_frame; }
    // Shows or hides the frame's rulers as the view's setting and state ask,
    // and gives shown rulers the view's scale, origin and units.
    void UpdateRulers();
    // Passes the view's scale and origin to shown rulers (after zoom and scroll).
    void UpdateRulerScale();
    bool GetShowRulers() const noexcept { return m_showRulers; }
    void SetShowRulers(bool on) {
        m_showRulers = on;
        UpdateRulers();
    }
    void SetFrameManager(CViewFrameMgr* frame) noexcept { m_frame = frame; }
    // Makes the view's window inside the frame.
    bool CreateWindowIn(CViewFrameMgr& frame);

    // The device boxes of the active page's objects, bottom to top.
    std::vector<DeviceBox> GetObjectOutlines() const;

    // The zoom and scroll manager (made with the window, or on first use).
    WQZZoomManager& GetZoom();
    const WQZZoomManager& GetZoom() const { return const_cast<WQZView*>(this)->GetZoom(); }
    WQZZoomManager& ZoomMgr() { return GetZoom(); }
    // Zoom commands; false when nothing changed.
    bool ZoomIn();
    bool ZoomOut();
    bool ZoomToPage();
    bool ZoomToSelection();
    bool ZoomActualSize();
    bool ZoomPrevious();
    bool ZoomNext();

    ViewImage::WViewImageMgr* GetViewImageManager() const noexcept { return m_imageMgr.get(); }
    // What the image manager asks of the view (its visible rectangle among it).
    ViewImageHost* GetViewImageHost() const noexcept { return m_imageHost.get(); }

    // ---- window messages (the window's message map calls these) ----
    // WM_CREATE after the default creation: -1 refuses the window.
    int OnWindowCreate(ViewWindow* window, CWnd* asWindow);
    void OnWindowDestroy();
    void OnWindowSize(int width, int height);
    // WM_HSCROLL / WM_VSCROLL from the frame's bars.
    void OnWindowScroll(uint32_t message, int code, int position);
    // WM_ERASEBKGND: true when the background counts as erased.
    bool OnEraseBackground(HDC dc);
    // WM_PAINT: draws the update area through the image manager.
    void PaintWindow(HDC dc, const RECT& update);

    // A window message of the view. Keyboard, mouse, focus, timer, scroll
    // and size messages go to the state machine as message records (mouse
    // points rebuilt as (y << 16) | x, focus messages with the view's
    // window, size and scroll messages with zeros); false when the message
    // is not one of those or was held back (a click that closes an in-place
    // item, a move before the document finished loading). `result` gets
    // the machine's answer.
    bool DispatchViewMessage(uint32_t message, uint64_t wParam, int64_t lParam, int* result = nullptr);
    static bool IsStateMachineMessage(uint32_t message) noexcept;

    // Where the right button last went down (device pixels).
    DevicePoint GetLastRightButtonPoint() const noexcept { return m_lastRightButton; }
    // The client rectangle the size handler remembered.
    RECT GetRememberedClientRect() const noexcept { return m_clientRect; }

    // Redraw requests since the view was made.
    int GetInvalidateCount() const noexcept { return m_invalidateCount; }
    // Redraws the whole view (the image is drawn again from the document).
    void InvalidateRect(const RECT* rect, bool erase);

    // ---- timers ----
    // Starts (or restarts) the view timer of that id; answers the id, 0 on failure.
    uint64_t StartViewTimer(uint64_t id, unsigned milliseconds, std::function<void()> tick);
    // 0 when no timer of that id runs.
    int StopViewTimer(uint64_t id);
    bool IsViewTimerRunning(uint64_t id) const { return m_timers.count(id) != 0; }
    // A tick of the timer (the window's timer procedure calls it).
    void OnViewTimer(uint64_t id);

    // ---- per-view values ----
    uint32_t GetViewSerialNumber() const noexcept { return m_serialNumber; }
    bool GetStateFlagA() const noexcept { return m_flagA; }
    void SetStateFlagA(bool on) noexcept { m_flagA = on; }
    bool GetStateFlagB() const noexcept { return m_flagB; }
    // Ignored while the page sorter is shown.
    void SetStateFlagB(bool on) noexcept {
        if (!IsPageSorterShown()) m_flagB = on;
    }
    bool GetStateFlagC() const noexcept { return m_flagC; }
    void SetStateFlagC(bool on) noexcept { m_flagC = on; }
    bool GetStateFlagD() const noexcept { return m_flagD; }
    void SetStateFlagD(bool on) noexcept { m_flagD = on; }
    bool GetStateFlagE() const noexcept { return m_flagE; }
    const QvoString& GetCursorText() const noexcept { return m_cursorText; }
    const QvoString& SetCursorText(const QvoString& text);
    // The cursor for the client area: the name set (e.g. "IDC_ARROW").
    QvoString UpdateCursor();
    // Sends message 16389 with the argument to the state machine.
    int SendStateMachineMessage(uint64_t argument);

    // ---- page sorter (defined in AppFrameWork/PageSorter/WQZViewPageSorter.cpp) ----
    // The view's page-sorter manager while the sorter is shown, else null.
    class IPageImageManager* GetPageImageManager() const;
    // Makes the page sorter (thumbnails of the current zoom level's size)
    // and fires "PageSorterViewStateChanged"; false when it cannot.
    bool EnterPageSorter();
    // Only while the sorter is shown: destroys it, gives drawing back to
    // the view and fires "PageSorterViewStateChanged".
    void LeavePageSorter();

    // IDrawViewComponent
    uint32_t GetViewNumber() const override { return m_viewNumber; }
    IDrawStateMachine* GetDrawStateMachine() override { return &GetStateMachine(); }
    bool HasDocument() const override { return GetDrawlibDocument() != nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return CDrawlibView::GetDocument(); }
    DocumentPoint DeviceToDocument(int x, int y) const override { return GetZoom().DeviceToDocument(x, y); }
    void InvalidateView() override;
    void SetCursorKey(const QvoString& key) override { SetCursorText(key); }
    // The import placement handed to the view (AppFrameWork/ImportPlacement).
    IImportPlaceState* GetImportPlaceState() override { return m_importPlacement.get(); }
    void SetImportPlaceState(std::shared_ptr<IImportPlaceState> placement) { m_importPlacement = std::move(placement); }

    // ---- what the window's children and the zoom manager ask ----
    void GetClientSize(int* width, int* height) const;
    HWND GetScrollBarCtrl(int bar) const;

private:
    std::shared_ptr<IImportPlaceState> m_importPlacement;
    class ZoomHost;
    void StartStateMachine();
    void EnsureZoom();
    // A new view shows its page's top-left corner a margin inside the window.
    void ShowPageCorner();

    std::unique_ptr<ZoomHost> m_zoomHost;
    std::unique_ptr<WQZZoomManager> m_zoom;
    std::unique_ptr<ViewImageHost> m_imageHost;
    std::unique_ptr<ViewImage::WViewImageMgr> m_imageMgr;
    ViewWindow* m_window = nullptr;  // deletes itself with its window
    CViewFrameMgr* m_frame = nullptr;
    bool m_showRulers = true;
    std::unique_ptr<CViewFrameMgr> m_ownedFrame;
    std::map<uint64_t, std::function<void()>> m_timers;
    QvoString m_viewGuid;
    QvoString m_cursorText;
    uint32_t m_viewNumber;
    uint32_t m_serialNumber;
    int m_invalidateCount = 0;
    DevicePoint m_lastRightButton{};
    RECT m_clientRect{};
    bool m_clientRectKnown = false;
    bool m_refreshPending = true;
    bool m_started = false;
    bool m_inPlaceItemActive = false;
    bool m_documentViewActive = true;
    bool m_pageSorter = false;
    bool m_flagA = false, m_flagB = false, m_flagC = false, m_flagD = true, m_flagE = true;
    int m_pageSorterThumbnail = 0;
    int m_previousQuality = 3;
    // Last, so that it goes first: its states still reach the view's parts.
    DrawStateMachine m_stateMachine;

    // ---- view companions and pick feedback (AppFrameWork/QZView/WQZViewCompanions.cpp,
    // AppFunctionalCore/PickDisplay/WQZViewPickDisplay.cpp) ----
public:
    class Companions;
    // The cross hair, the right-button commands, the navigator thumbnail and
    // the touch and live-resize handling, made on first use.
    Companions& GetCompanions();
    // Shows the navigator centred on the pointer's screen position; false when it cannot.
    bool ShowNavigator(POINT screenPoint);
    // Fills the document's selection-box record for the distort mode and
    // shows (or hides) the box; nothing while the selection is hidden.
    void SetPickDisplay(int mode, bool show, bool update, bool noDisplay);
    // Shows or hides the selection box of the record (handles and centre mark).
    void DisplaySelectionBox(bool show, bool refresh);
    bool IsSelectionBoxShown() const noexcept { return m_selectionBoxShown; }

private:
    std::shared_ptr<Companions> m_companions;
    bool m_selectionBoxShown = false;

    // ---- selection display: effect vectors, handles, dotted outline; eyedropper
    // (AppFunctionalCore/PickDisplay/WQZViewSelectionDisplay.cpp,
    // AppFrameWork/ViewTools/Eyedropper.cpp) ----
public:
    class PickToolObjects;
    // Shows or hides the selection box through the context: the effect
    // vectors, the handles and the document's part of the box.
    void DisplaySelectionBoxUsingDC(HDC dc, bool show, bool refresh, bool extra);
    // The same through the view's own context; nothing while macros optimise display.
    void RedrawSelectionBox(bool show, bool flag);
    // The dotted outline of highlighted objects (mode 0 hides, or removes the node).
    void UpdateDottedOutline(int mode, const WNodeHandle* node);
    // Whether the view allows its selection box to be shown; kept while the page sorter is shown.
    bool GetSelectionBoxFlag() const noexcept { return m_selectionBoxFlag; }
    void SetSelectionBoxFlag(bool on) noexcept {
        if (!IsPageSorterShown()) m_selectionBoxFlag = on;
    }
    bool IsSelectionDisplayOn() const noexcept { return m_selectionDisplayFlag; }
    bool GetSelectionDisplayFlag() const noexcept { return m_selectionDisplayFlag; }
    void SetSelectionDisplayFlag(bool on) noexcept { m_selectionDisplayFlag = on; }
    bool GetSelectionShownState() const noexcept { return m_selectionBoxShown; }
    void SetSelectionShownState(bool shown) noexcept { m_selectionBoxShown = shown; }
    // Whether the effect vectors were last drawn shown.
    bool GetStoredVectorState() const noexcept { return m_storedVectorState; }
    // The pick tool's transient objects of the view (handles, dotted outline), made on first use.
    PickToolObjects& GetPickToolObjects();
    // The colour picker's source: samples the view's image.
    class IEyedropperSource& GetEyedropperSource();

private:
    bool m_selectionBoxFlag = true;
    bool m_selectionDisplayFlag = true;
    bool m_storedVectorState = false;
    std::shared_ptr<PickToolObjects> m_pickToolObjects;
    std::shared_ptr<class IEyedropperSource> m_eyedropperSource;

    // ---- transient feedback (AppFrameWork/QZView/WQZViewTransient.cpp) ----
public:
    class TransientParts;
    // The view's feedback-object manager, made on first request.
    void GetTransientObjectMgr(std::shared_ptr<Transient::IObjectMgr>& manager);
    std::shared_ptr<Transient::IObjectMgr> GetTransientObjectMgr();
    // A surface on the window's pixels with the view's mapping; null without a window surface.
    std::shared_ptr<Transient::ISurface> GetTransientSurface();
    // The view as feedback objects see it.
    Transient::IView* GetTransientDrawingInterface();
    // The active layer's wireframe colour as the pen of feedback objects.
    Transient::IPenStyleOverride* GetPenStyleOverride();
    // Draws the registered objects over a paint's pixels.
    void DrawTransientObjects(struct RIPImage* window);
    // A mouse move (device point): the cross hair follows it while the
    // "CrossHairCursor" preference is on, and goes when it is turned off.
    void TrackCrossHair(POINT devicePoint);
    // After a zoom: the cross hair, while shown, moves to the document point
    // under the pointer's last place.
    void MoveCrossHairs();

private:
    TransientParts& GetTransientParts();
    std::shared_ptr<TransientParts> m_transientParts;

    // ---- drawing plane and roll-over preview (the view commands) ----
public:
    // The plane the view shows: the shared default plane, or one of the
    // document's profile planes.
    const DrawingPlane* GetDrawingPlane() const;
    void SetDrawingPlane(const DrawingPlane* plane) noexcept { m_drawingPlane = plane; }
    bool IsRollOverLivePreview() const noexcept { return m_rollOverLivePreview; }
    // On: the roll-over preview state is pushed; off: it goes and the pick
    // state starts again.
    void SetRollOverLivePreview(bool on);
    // The preview state left by itself.
    void ForgetRollOverLivePreview() noexcept { m_rollOverLivePreview = false; }
    // View settings of the enhanced and pixel qualities.
    bool GetSimulateOverprints() const noexcept { return m_simulateOverprints; }
    void SetSimulateOverprints(bool on) noexcept { m_simulateOverprints = on; }
    bool GetLimitEffectResolution() const noexcept { return m_limitEffectResolution; }
    void SetLimitEffectResolution(bool on) noexcept { m_limitEffectResolution = on; }

private:
    const DrawingPlane* m_drawingPlane = nullptr;  // null: the default plane
    bool m_rollOverLivePreview = false;
    bool m_simulateOverprints = false;
    bool m_limitEffectResolution = false;

    // ---- snapping (AppFrameWork/QZView/WQZViewSnapping.cpp) ----
public:
    class SnapView;
    // The view's snapping manager, made with the view; null while the view goes.
    ISnappingManager* GetSnappingManager() override;
    CSnappingManager* GetSnapping() const noexcept { return m_snapping.get(); }

private:
    void CreateSnapping();
    // Last: the manager goes first, while the parts it reaches are whole.
    std::shared_ptr<SnapView> m_snapView;
    std::unique_ptr<CSnappingManager> m_snapping;
};

// The active view when it is one of this program's views, else null.
WQZView* GetActiveQZView();
