// A view's off-screen image and the redraw of it: the rectangles still to be
// drawn, the display objects run over them (interruptibly, resumed later),
// scrolling, and the blit to the window.
#pragma once

#include <memory>
#include <vector>

#include "AppFrameWork/ViewImage/IViewImageHost.h"
#include "AppFrameWork/ViewImage/PendingRectQueue.h"
#include "DocEngine/DisplayClasses.h"

namespace ViewImage {

constexpr int kResumeTimerId = 8;
constexpr int kResumeTimerMilliseconds = 250;

class WViewImageMgr {
public:
    explicit WViewImageMgr(IViewImageHost* view);
    ~WViewImageMgr();
    WViewImageMgr(const WViewImageMgr&) = delete;
    WViewImageMgr& operator=(const WViewImageMgr&) = delete;

    // The background erase of a paint; true when the view does not use the image.
    bool EraseBackground(__CGIDC* dc);
    void Scroll(int dx, int dy);
    void Paint(__CGIDC* dc, bool incremental);
    void SetResumeTimerWanted(bool wanted);
    void ResumeInterruptedPaint();
    // Called by the view's timer with the resume id.
    void OnResumeTimer();
    bool ValidateClientArea();
    bool IsImageDirty() const noexcept { return m_imageDirty; }
    void SetImageDirty(bool dirty) noexcept { m_imageDirty = dirty; }
    WOffScreenViewImage* GetOffScreenImage() noexcept { return m_image.get(); }
    bool IsScrollPreviewShown() const noexcept { return m_scrollPreviewShown; }
    void SetScrollPreviewShown(bool shown) noexcept { m_scrollPreviewShown = shown; }

    // Runs (or resumes) a display object of the page over the image; true
    // when the page was drawn to its end. `resumeOut` receives the node the
    // next call should start from.
    bool DisplayPage(CDrawModel* document, WNodeHandle page, WNodeHandle startNode, int option,
                     WNodeHandle* resumeOut, __CGIDC* dc, WOffScreenViewImage* image, int mode, bool allowAbort,
                     bool maskMode, bool pageBackground);

    bool FillImageWithDesktop();
    bool FillImageRectWithDesktop(const RECT& rect);
    void DrawPageBackgroundIntoImage(RIPImage* raster, const RECT& rect);
    // Unless `keepFeedback`, the feedback is taken off and put back around the blit.
    bool BlitImage(__CGIDC* dc, bool keepFeedback);
    // The selection highlight of one node, straight on the window.
    void HighlightNode(const WNodeHandle& node);
    // Selection outlines and highlights over the window.
    void DrawSelectionFeedback(bool all);
    bool BlitImageRect(__CGIDC* dc, const RECT& rect);
    bool UsesOffScreenImage();
    void SetSuppressed(bool suppressed) noexcept { m_suppressed = suppressed; }
    bool IsSuppressed() const noexcept { return m_suppressed; }
    bool IsWaitCursorAllowed() const noexcept { return m_waitCursorAllowed; }
    void SetWaitCursorAllowed(bool allowed) noexcept { m_waitCursorAllowed = allowed; }
    void AddScrolledInvalidRect(const RECT& rect);
    void BeginComplexScroll();
    int ClearPendingScroll() noexcept {
        m_pendingScrollX = m_pendingScrollY = 0;
        return 0;
    }
    void ClearTransformNotSimple() noexcept { m_transformNotSimple = false; }
    bool NoteTransform(const MATRIX& matrix);
    bool UpdateImageAttributes(__CGIDC* dc);

    const PendingRectQueue& GetPendingRects() const noexcept { return m_pending; }
    bool WasLastRedrawInterrupted() const noexcept { return m_lastRedrawInterrupted; }
    POINT GetPendingScroll() const noexcept { return {m_pendingScrollX, m_pendingScrollY}; }

private:
    void HideFeedback();
    void ShowFeedback();
    bool ComplexScrollAllowed();
    void ApplyPendingScroll();
    void RedrawLoop(__CGIDC* dc, bool incremental);
    void DrawScrollPreview(__CGIDC* dc);
    void FinishComplexScroll();
    void DrawBackgroundInto(const RECT& rect);
    void DropKeptDisplay();

    IViewImageHost* m_view;
    std::unique_ptr<WOffScreenViewImage> m_image;
    bool m_imageDirty = true;
    bool m_lastRedrawInterrupted = false;
    bool m_scrollPreviewShown = false;
    int m_pendingScrollX = 0, m_pendingScrollY = 0;
    bool m_suppressed = false;
    bool m_waitCursorAllowed = true;
    std::unique_ptr<COffScreenImageDisplay> m_keptDisplay;
    COLORREF m_desktopColour = 0xFFFFFF;
    PendingRectQueue m_pending;
    bool m_transformNotSimple = false;
    bool m_skipUpdateRegion = false;
    // A scroll that could not shift the image owes the whole area.
    bool m_redrawAll = false;
};

}  // namespace ViewImage
