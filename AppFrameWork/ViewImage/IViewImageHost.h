// What the view image manager needs of its view: the document and page it
// shows, the view's mapping and state, and its window.
#pragma once

#include "AppFrameWork/ViewImage/PageBackgroundGeometry.h"
#include "AppFrameWork/ViewImage/ViewBackgroundColours.h"
#include "DocEngine/DisplayInterruptInfo.h"
#include "DocEngine/DrawModel.h"
#include "Raster/RIPImage.h"

class CDrawlibDoc;

namespace ViewImage {

class IViewImageHost {
public:
    virtual ~IViewImageHost() = default;

    // ---- the document ----
    virtual CDrawModel* GetDocumentModel() = 0;
    virtual WNodeHandle GetCurrentPage() = 0;
    // 0 when the document is ready to be drawn.
    virtual int GetDocumentState() { return 0; }
    virtual bool IsPaintingInhibited() { return false; }
    // The document when this view is its active view (the image then shows
    // what the application shows of it), else null.
    virtual CDrawlibDoc* GetActiveViewDocument() { return nullptr; }

    // ---- the view's preferences ----
    // 0 simple wireframe, 1 wireframe, 2 draft, 3 normal, 4 enhanced, 5 pixels, 6 pattern.
    virtual int GetDisplayMode() = 0;
    virtual int GetEnhancedDisplayValue() { return 0; }
    virtual bool IsInterruptibleDisplay() { return true; }
    // Off: an interrupted redraw is not resumed by the timer but finished at once.
    virtual bool AreResumableRedrawsOn() { return true; }
    virtual bool IsComplexScrollAllowed() { return true; }
    virtual int GetNodesPerSlice() { return 64; }
    virtual bool IsFullScreenPreview() { return false; }

    // ---- the mapping ----
    // The client area that the image covers, device pixels.
    virtual RECT GetVisibleRect() = 0;
    virtual void DPtoLP(int x, int y, double* lx, double* ly) = 0;
    virtual bool IsScrollingActive() { return false; }
    virtual bool IsPanningActive() { return false; }
    virtual bool IsZoomingActive() { return false; }

    // ---- the background ----
    virtual BackgroundColours GetBackgroundColours() = 0;
    virtual PageBackgroundLayout GetPageBackgroundLayout() = 0;

    // ---- the window ----
    virtual CInterruptedDisplayInfo* GetInterruptInfo() = 0;
    // The window's pixels, where the image is blitted.
    virtual RIPImage* GetWindowSurface() = 0;
    // The area the window wants painted now.
    virtual RECT GetUpdateRect() = 0;
    virtual bool HasUpdateRect() { return !(GetUpdateRect().right <= GetUpdateRect().left); }
    virtual void ScrollWindow(int /*dx*/, int /*dy*/) {}
    // Paints the invalid area of the window at once.
    virtual void UpdateWindowNow() {}
    virtual void ValidateWindowRect(const RECT&) {}
    // The window should be painted again (its invalid area is in the record).
    virtual void RequestRepaint() {}
    virtual bool SetViewTimer(int /*id*/, int /*milliseconds*/) { return false; }
    virtual void KillViewTimer(int /*id*/) {}
    virtual void SendAppEvent(const char* /*name*/) {}

    // ---- the on-screen feedback (selection handles, tool feedback) ----
    // The tools that draw their own feedback take it off the window.
    virtual void HideToolFeedback() {}
    // Draws the selection feedback over the window's pixels.
    virtual void DrawSelectionFeedback(RIPImage* /*window*/) {}
    virtual void ShowToolFeedback() {}
    virtual bool ShowsSelectionFeedback() { return true; }
    virtual bool AreSelectionHighlightsOn() { return true; }
    virtual bool IsNodeSelected(const WNodeHandle& /*node*/) { return false; }
    // Draws one node's highlight over the window's pixels.
    virtual void DrawNodeHighlight(RIPImage* /*window*/, const WNodeHandle& /*node*/) {}
    // Automation runs with its drawing held back.
    virtual bool IsAutomationOptimised() { return false; }
};

}  // namespace ViewImage
