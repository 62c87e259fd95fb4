/*
 * Keeps a view's off-screen image up to date and copies it to the window. Paint either shows the
 * image as it stands, while scrolling or panning, or enters RedrawLoop, which applies the pending
 * scroll, refreshes the image attributes, queues the rectangles to redraw and draws them one by
 * one through DisplayPage. A redraw can stop partway: the pending queue, the resume node and, in
 * some modes, a kept display carry it over to a later paint. These three describe one unfinished
 * redraw, so code that discards the image's content must reset them together. The dirty flag
 * decides whether a paint redraws or merely copies.
 */
#include "AppFrameWork/ViewImage/WViewImageMgr.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/ViewImage/ViewImageBackgrounds.h"

namespace ViewImage {

namespace {

constexpr double kTransformTolerance = 2.220446049250313e-16;
// An image edge that moves less than this (in pixels) is not a change.
constexpr double kEdgeTolerancePixels = 0.01;

// Raises the paint nesting depth for the length of a paint.
class PaintDepthGuard {
public:
    explicit PaintDepthGuard(CInterruptedDisplayInfo* info) : m_info(info) { ++m_info->paintDepth; }
    ~PaintDepthGuard() { --m_info->paintDepth; }
    PaintDepthGuard(const PaintDepthGuard&) = delete;
    PaintDepthGuard& operator=(const PaintDepthGuard&) = delete;

private:
    CInterruptedDisplayInfo* m_info;
};

bool IsScaledOrSkewedOrRotated(const MATRIX& m, double tolerance) {
    return std::fabs(m.d11 - 1) > tolerance || std::fabs(m.d21) > tolerance || std::fabs(m.d12) > tolerance ||
           std::fabs(m.d22 - 1) > tolerance;
}

}  // namespace

WViewImageMgr::WViewImageMgr(IViewImageHost* view) : m_view(view), m_image(std::make_unique<WOffScreenViewImage>()) {}

WViewImageMgr::~WViewImageMgr() = default;

// Full-screen preview uses the image whatever the display mode. Otherwise modes 1 and 3 to 6 do,
// so modes 0 and 2, for example, draw without it.
bool WViewImageMgr::UsesOffScreenImage() {
    if (m_view->IsFullScreenPreview()) return true;
    const int mode = m_view->GetDisplayMode();
    return mode == 1 || (mode >= 3 && mode <= 6);
}

bool WViewImageMgr::ComplexScrollAllowed() {
    return m_view->IsComplexScrollAllowed() && !m_view->IsZoomingActive() && !m_transformNotSimple;
}

bool WViewImageMgr::NoteTransform(const MATRIX& matrix) {
    const bool notSimple = IsScaledOrSkewedOrRotated(matrix, kTransformTolerance);
    // The flag is raised here but not lowered by a later simple matrix, so one scaled, skewed or
    // rotated transform is enough to turn complex scrolling off.
    if (notSimple) m_transformNotSimple = true;
    return notSimple;
}

bool WViewImageMgr::UpdateImageAttributes(__CGIDC*) {
    const RECT visible = m_view->GetVisibleRect();
    // An empty visible rectangle still gives an image of 1 by 1 pixel.
    const int width = std::max<int>(1, visible.right - visible.left);
    const int height = std::max<int>(1, visible.bottom - visible.top);
    double l, t, r, b;
    m_view->DPtoLP(visible.left, visible.top, &l, &t);
    m_view->DPtoLP(visible.left + width, visible.top + height, &r, &b);
    const WOffScreenViewImage::ImageAttributes next{{l, t, r, b}, width, height, 1};

    const WOffScreenViewImage::ImageAttributes& current = m_image->GetImageAttributes();
    bool changed = true;
    if (current.flag == 1 && current.width == width && current.height == height) {
        const double lw = next.logical.right - next.logical.left;
        const double lh = next.logical.bottom - next.logical.top;
        // A logical extent of zero would be a divisor in the test below, so the edges count as
        // unmoved. The type and colour checks further down can still report a change.
        if (lw == 0 || lh == 0) {
            changed = false;
        } else {
            // Turns a logical shift into pixels. With 1000 pixels over 200 logical units, a shift
            // of 0.001 is 0.005 pixels and is ignored, while 0.004 is 0.02 pixels and counts.
            auto moved = [](double a, double b, double pixels, double logical) {
                return std::fabs(a - b) * pixels / std::fabs(logical) >= kEdgeTolerancePixels;
            };
            changed = moved(next.logical.left, current.logical.left, width, lw) ||
                      moved(next.logical.right, current.logical.right, width, lw) ||
                      moved(next.logical.top, current.logical.top, height, lh) ||
                      moved(next.logical.bottom, current.logical.bottom, height, lh);
        }
    }
    const int type = UsesOffScreenImage() ? 1 : 0;
    // A conversion of the image's type is a change; it is made with the
    // attributes below, once the pixel size is known.
    if (m_image->GetType() != type) changed = true;
    const COLORREF desktop = m_view->GetBackgroundColours().desktop;
    if (desktop != m_desktopColour) {
        m_desktopColour = desktop;
        changed = true;
    }
    // The stored attributes stay as they were, so small shifts are measured from the last accepted
    // position and add up until they pass the tolerance.
    if (!changed) return false;

    m_image->SetImageAttributes(next);
    m_image->ConvertToType(type);
    m_imageDirty = true;
    // Outside a complex scroll the old pixels no longer fit the new attributes, so the image is
    // refilled and the unfinished redraw is forgotten. During one they are kept, because
    // FinishComplexScroll still has to shift both the pixels and the pending rectangles.
    if (!m_image->GetComplexScroll()) {
        if (type == 1) FillImageWithDesktop();
        m_pending.Clear();
        DropKeptDisplay();
        m_view->GetInterruptInfo()->resumeNode = {};
    }
    return true;
}

bool WViewImageMgr::FillImageWithDesktop() {
    RIPImage* raster = m_image->GetRaster();
    if (!raster) return false;
    FillRasterWithDesktop(raster, m_desktopColour);
    m_view->GetInterruptInfo()->desktopFilled = true;
    return true;
}

bool WViewImageMgr::FillImageRectWithDesktop(const RECT& rect) {
    return FillRasterRectWithDesktop(m_image->GetRaster(), rect, m_desktopColour);
}

void WViewImageMgr::DrawPageBackgroundIntoImage(RIPImage* raster, const RECT& rect) {
    if (!raster) return;
    RIPRect saved;
    const bool clipped = RIPGetClipRect(raster, &saved);
    // The given rectangle replaces any earlier clip while the pages are drawn. Hidden pages skip
    // the drawing, but the clip is still put back below.
    RIPSetClipRect(raster, RIPRectFromDeviceRect(rect, RIPGetHeight(raster)));
    const PageBackgroundLayout layout = m_view->GetPageBackgroundLayout();
    if (!layout.pagesHidden) DrawPageBackgroundIntoRaster(raster, layout, m_view->GetBackgroundColours());
    if (clipped)
        RIPSetClipRect(raster, saved);
    else
        RIPRemoveClip(raster);
}

void WViewImageMgr::DrawBackgroundInto(const RECT& rect) {
    FillImageRectWithDesktop(rect);
    DrawPageBackgroundIntoImage(m_image->GetRaster(), rect);
}

bool WViewImageMgr::BlitImage(__CGIDC*, bool keepFeedback) {
    // With keepFeedback the caller looks after the feedback itself, as RedrawLoop does by hiding
    // it before its loop and showing it after the last blit.
    if (!keepFeedback) HideFeedback();
    const bool blitted = m_image->BlitToDC(m_view->GetWindowSurface());
    if (!keepFeedback) ShowFeedback();
    return blitted;
}

bool WViewImageMgr::BlitImageRect(__CGIDC*, const RECT& rect) {
    HideFeedback();
    const bool blitted = m_image->BlitRectToDC(m_view->GetWindowSurface(), rect);
    ShowFeedback();
    return blitted;
}

void WViewImageMgr::HideFeedback() {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    // Hiding is a flag, not a count: a second call does nothing, and a single ShowFeedback undoes
    // them all.
    if (m_view->IsFullScreenPreview() || info->feedbackHidden) return;
    m_view->HideToolFeedback();
    info->feedbackHidden = true;
}

void WViewImageMgr::ShowFeedback() {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    if (info->feedbackHidden) {
        // The blit drew over the feedback: it goes back on the new pixels.
        DrawSelectionFeedback(true);
        m_view->ShowToolFeedback();
    }
    info->feedbackHidden = false;
}

void WViewImageMgr::DrawSelectionFeedback(bool) {
    if (!m_view->ShowsSelectionFeedback()) return;
    m_view->DrawSelectionFeedback(m_view->GetWindowSurface());
}

void WViewImageMgr::HighlightNode(const WNodeHandle& node) {
    if (m_view->IsAutomationOptimised() || m_suppressed || !m_view->AreSelectionHighlightsOn()) return;
    if (!m_view->IsNodeSelected(node) || !m_view->ShowsSelectionFeedback()) return;
    m_view->DrawNodeHighlight(m_view->GetWindowSurface(), node);
}

void WViewImageMgr::DropKeptDisplay() {
    if (!m_keptDisplay) return;
    m_keptDisplay->EndDisplay(m_keptDisplay->GetViewDC());
    m_keptDisplay.reset();
}

// Draws the nodes of a page from startNode on, with null arguments replaced by the view's own
// document, page and image. Returns true when the page is finished, with resumeOut empty, and
// false when it stopped early, with resumeOut naming the node to go on from. If no display can be
// made, resumeOut stays at the start node, so the caller can try again from there.
bool WViewImageMgr::DisplayPage(CDrawModel* document, WNodeHandle page, WNodeHandle startNode, int option,
                                WNodeHandle* resumeOut, __CGIDC* dc, WOffScreenViewImage* image, int mode,
                                bool allowAbort, bool maskMode, bool pageBackground) {
    if (!document) document = m_view->GetDocumentModel();
    if (!page) page = m_view->GetCurrentPage();
    if (!startNode) startNode = page;
    if (!image) image = m_image.get();
    if (resumeOut) *resumeOut = startNode;

    // Moving the kept display out empties the member, so it is used at most once. It is stored
    // again below only if this pass is interrupted too.
    std::unique_ptr<COffScreenImageDisplay> display = std::move(m_keptDisplay);
    const bool takenOver = display != nullptr;
    if (!display) {
        display = maskMode ? std::make_unique<CMaskDisplay>(document, m_view, nullptr, image)
                           : MakeDisplayForMode(mode, document, m_view, image, m_view->GetEnhancedDisplayValue());
        if (!display) return false;
    }
    // A display taken over goes on with its own node walk: the page, start node and options of
    // this call are not applied, and StartDisplay is not repeated. Its page background is switched
    // off so that it does not cover nodes already drawn.
    if (takenOver) {
        display->SetViewDC(dc);
        display->SetDisplayPageBackground(false);
    } else {
        display->SetPage(page);
        display->SetStartNode(startNode);
        display->SetOption(option);
        // RedrawLoop leaves the rectangle being drawn in the queue, so with three pending this is
        // false for the first two and true for the last.
        display->SetSingleRect(m_pending.Size() < 2);
        display->SuspendLensEffect(maskMode);
        display->SetAllowAbort(allowAbort);
        display->SetDisplayPageBackground(pageBackground);
        display->SetNodesPerSlice(m_view->GetNodesPerSlice());
        if (image == m_image.get()) display->SetViewDocument(m_view->GetActiveViewDocument());
        display->SetViewDC(dc);
        display->StartDisplay(dc);
    }

    bool completed = true;
    WNodeHandle next;
    // An invalid display draws nothing and counts as completed, so its rectangle is not tried
    // again.
    if (display->IsValid()) {
        image->PreDisplay();
        completed = display->DoDisplay(nullptr) != 0;
        image->PostDisplay();
        if (!completed) next = CScreenDisplay2::GetNodeToDisplayAfter(display->GetLastNodeDrawn());
        // Nothing after the last node drawn: the page is done.
        if (!completed && !next) completed = true;
    }
    if (resumeOut) *resumeOut = completed ? WNodeHandle() : next;

    if (!completed && (mode == 4 || mode == 5)) {
        display->UpdateDisplay();
        m_keptDisplay = std::move(display);
    } else {
        display->EndDisplay(dc);
    }
    return completed;
}

bool WViewImageMgr::EraseBackground(__CGIDC* dc) {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    // While a scroll shift is under way or painting is blocked, the background is reported as
    // handled although nothing is drawn.
    if (m_image->GetComplexScroll() || info->paintBlocked) return true;
    if (m_suppressed || info->paintDepth > 0) return false;

    const bool uses = UsesOffScreenImage();
    const bool inhibited = m_view->IsPaintingInhibited();
    const bool savedDirty = m_imageDirty;
    // With painting inhibited the image passes for clean, so the fills below are skipped. The
    // saved flag is merged back at the end with an OR, so a change that UpdateImageAttributes
    // finds in between is not lost.
    if (uses && inhibited) m_imageDirty = false;
    if (!uses) m_imageDirty = true;

    if ((m_view->IsScrollingActive() || m_view->IsPanningActive()) && !m_view->IsZoomingActive()) {
        if (m_imageDirty) {
            FillDesktopDirect(dc, m_desktopColour);
            info->desktopFilled = true;
        }
    } else if (m_imageDirty) {
        if (m_scrollPreviewShown) {
            // Paint makes up for this by calling back here if the desktop is still unfilled. For
            // an off-screen image, a true result from UpdateImageAttributes means that it has just
            // been refilled, so the narrower fill of the update rectangle is left out.
            info->backgroundDeferred = true;
        } else if (!UpdateImageAttributes(dc)) {
            // An interrupted redraw resumes over what it drew: keep it.
            if (!uses) {
                FillDesktopDirect(dc, m_desktopColour);
                info->desktopFilled = true;
            } else if (!info->resumeNode) {
                m_image->PreDisplay();
                FillImageRectWithDesktop(Rects::Intersect(m_view->GetUpdateRect(), m_view->GetVisibleRect()));
                m_image->PostDisplay();
                info->desktopFilled = true;
            }
        }
    } else {
        UpdateImageAttributes(dc);
    }
    if (uses && inhibited) m_imageDirty = savedDirty || m_imageDirty;
    return !uses;
}

void WViewImageMgr::Paint(__CGIDC* dc, bool incremental) {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    if (m_suppressed || info->paintDepth > 0) return;
    PaintDepthGuard depth(info);

    const bool uses = UsesOffScreenImage();
    const bool inhibited = m_view->IsPaintingInhibited();
    const bool savedDirty = m_imageDirty;
    const int savedMustRedraw = info->mustRedraw;
    if (!uses) {
        if (inhibited) return;
        m_imageDirty = true;
    } else if (inhibited) {
        // An image that passes for clean makes RedrawLoop copy it without redrawing, unless a
        // scroll or an attribute change in this pass needs more. Both saved values are restored
        // after the drawing.
        m_imageDirty = false;
        if (savedDirty) info->mustRedraw = 1;
    }

    CDrawModel* document = m_view->GetDocumentModel();
    if (m_view->GetDocumentState() == 0 && document && m_view->GetCurrentPage()) {
        if (info->backgroundDeferred && !info->desktopFilled) {
            // EraseBackground returns at once while the depth is above zero, so the guard's count
            // is lowered from 1 to 0 for this call and raised again before drawing starts.
            --info->paintDepth;
            EraseBackground(dc);
            ++info->paintDepth;
        }
        info->backgroundDeferred = false;
        m_lastRedrawInterrupted = false;
        if ((m_view->IsScrollingActive() || m_view->IsPanningActive()) && !m_view->IsZoomingActive())
            DrawScrollPreview(dc);
        else
            RedrawLoop(dc, incremental);
    }
    info->desktopFilled = false;

    if (uses && inhibited) {
        m_imageDirty = savedDirty || m_imageDirty;
        info->mustRedraw = savedMustRedraw;
    }

    if (m_view->GetDocumentState() == 0 && !inhibited && m_lastRedrawInterrupted && !m_suppressed &&
        m_view->AreResumableRedrawsOn() && info->resumeTimerWanted) {
        // If the timer is not to be used or cannot be set, the flag is cleared, because
        // ResumeInterruptedPaint would otherwise go on waiting for it.
        if (m_view->IsFullScreenPreview() || !m_view->SetViewTimer(kResumeTimerId, kResumeTimerMilliseconds))
            info->resumeTimerWanted = false;
    }
}

void WViewImageMgr::DrawScrollPreview(__CGIDC* dc) {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    m_lastRedrawInterrupted = false;
    info->previewDrawn = true;
    BlitImage(dc, true);
    // Strips uncovered by the scroll stay invalid and the rest of the window is marked as done.
    // The pending scroll is left in place for the next full redraw to apply.
    if (!info->paintBlocked && UsesOffScreenImage()) ValidateClientArea();
    m_scrollPreviewShown = true;
}

void WViewImageMgr::ApplyPendingScroll() {
    // Scrolls can cancel out, such as 30 pixels down and 30 up. After a preview the image then
    // still fits the window, so RedrawLoop is told not to queue the update region.
    if (m_pendingScrollX == 0 && m_pendingScrollY == 0) {
        if (m_scrollPreviewShown) m_skipUpdateRegion = true;
        return;
    }
    if (!ComplexScrollAllowed()) {
        // The image cannot be shifted: everything is drawn anew, and an
        // interrupted redraw starts again rather than resume over the fill.
        ClearPendingScroll();
        m_pending.Clear();
        DropKeptDisplay();
        m_view->GetInterruptInfo()->resumeNode = {};
        FillImageWithDesktop();
        m_imageDirty = true;
        m_redrawAll = true;
        return;
    }
    m_image->Scroll(m_pendingScrollX, m_pendingScrollY);
    BeginComplexScroll();
    m_image->ComplexScrollDestroyOldImage();
    m_image->ComplexScrollSetPanningInfo(m_pendingScrollX, m_pendingScrollY);
    ClearPendingScroll();
}

void WViewImageMgr::BeginComplexScroll() {
    if (!ComplexScrollAllowed()) return;
    m_image->SetComplexScroll(true);
    // A kept display holds its node walk, not the shift: a new one resumes.
    m_keptDisplay.reset();
}

// Moves the image's pixels, then brings the queue into line. Rectangles left from an interrupted
// redraw move by the same offset: with a shift of -20, one covering rows 10 to 30 becomes rows 0
// to 10 in a view starting at 0. The uncovered strips join them with their background still to do.
// That background is drawn and blitted before any nodes, so the strips do not show stale pixels
// while the nodes are drawn.
void WViewImageMgr::FinishComplexScroll() {
    const POINT offset = m_image->GetComplexScrollOffset();
    m_image->ComplexScrollDoBlit();
    m_image->ComplexScrollDestroyOldImage();
    m_pending.OffsetAndClip(offset.x, offset.y, m_view->GetVisibleRect());
    for (const RECT& strip : m_image->GetComplexScrollInvalidRects()) m_pending.Queue(strip, false);
    for (const PendingRect& p : m_pending.Rects())
        if (!p.backgroundDone) DrawBackgroundInto(p.rect);
    // The queue is rebuilt with the flags set.
    PendingRectQueue done;
    for (const PendingRect& p : m_pending.Rects()) done.Queue(p.rect, true);
    m_pending = std::move(done);
    BlitImage(nullptr, true);
    m_view->GetInterruptInfo()->desktopFilled = false;
    m_image->EndComplexScroll();
}

void WViewImageMgr::RedrawLoop(__CGIDC* dc, bool incremental) {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    ApplyPendingScroll();
    // A change of attributes makes the earlier content useless, so the update region has to be
    // queued after all.
    if (UpdateImageAttributes(dc)) m_skipUpdateRegion = false;
    // This must follow UpdateImageAttributes, which can clear the queue and would drop the
    // rectangle added here.
    if (m_redrawAll) {
        m_pending.Queue(m_view->GetVisibleRect(), false);
        m_redrawAll = false;
    }
    info->previewDrawn = false;
    info->interrupted = false;

    const RECT visible = m_view->GetVisibleRect();
    if (m_image->GetComplexScroll()) {
        FinishComplexScroll();
    } else if (incremental || !m_imageDirty) {
        BlitImage(dc, false);
        return;
    } else if (!m_skipUpdateRegion) {
        m_pending.Queue(Rects::Intersect(m_view->GetUpdateRect(), visible), true);
    }

    const bool uses = UsesOffScreenImage();
    const bool fullScreen = m_view->IsFullScreenPreview();
    const int mode = fullScreen ? 3 : m_view->GetDisplayMode();
    const bool allowAbort = m_view->IsInterruptibleDisplay() || fullScreen;
    RIPImage* raster = m_image->GetRaster();
    bool interrupted = false;
    HideFeedback();
    while (!m_pending.Empty()) {
        const RECT rect = m_pending.Front().rect;
        if (Rects::IsEmpty(rect) || !uses || !raster) {
            // Modes drawn without the image leave the rectangle as drawn.
            m_pending.PopFront();
            info->resumeNode = {};
            continue;
        }
        // The resume node belongs to the rectangle at the front. If it is set, the background and
        // the first nodes are already there, and drawing the background again would wipe them out.
        // Otherwise the rectangle starts afresh, and a kept display from another walk must not be
        // taken over.
        if (!info->resumeNode) {
            DropKeptDisplay();
            DrawBackgroundInto(rect);
        }
        RIPSetClipRect(raster, RIPRectFromDeviceRect(rect, RIPGetHeight(raster)));
        WNodeHandle next;
        const WNodeHandle page = m_view->GetCurrentPage();
        const bool completed = DisplayPage(m_view->GetDocumentModel(), page, info->resumeNode ? info->resumeNode : page,
                                           0, &next, dc, m_image.get(), mode, allowAbort, false, true);
        RIPRemoveClip(raster);
        if (completed) {
            m_pending.PopFront();
            info->resumeNode = {};
            continue;
        }
        // The rectangle stays at the front of the queue, and only its area is marked invalid
        // again. The pending flag is what ResumeInterruptedPaint checks before it asks for another
        // repaint.
        info->resumeNode = next;
        info->Validate();
        info->AddInvalidRegion(rect);
        info->SetPaintPending(true);
        interrupted = true;
        break;
    }

    if (!interrupted) {
        m_imageDirty = false;
        info->Validate();
        info->previewDrawn = false;
    } else {
        if (!info->previewDrawn) info->interrupted = true;
        m_lastRedrawInterrupted = true;
    }
    BlitImage(dc, true);
    // An interrupted redraw keeps the feedback off until it completes.
    if (!interrupted) ShowFeedback();
    m_scrollPreviewShown = false;
    m_skipUpdateRegion = false;
}

void WViewImageMgr::Scroll(int dx, int dy) {
    m_view->ScrollWindow(dx, dy);
    m_view->GetInterruptInfo()->ScrollInvalidAreaInfo(dx, dy, !ComplexScrollAllowed());
    // The offsets are added before the window is updated, so that a paint made during the update
    // sees the whole shift. Scrolls of 10 and 15 that meet only preview paints leave 25 to apply.
    m_pendingScrollX += dx;
    m_pendingScrollY += dy;
    m_view->UpdateWindowNow();
    m_view->SendAppEvent("ViewScroll");
}

void WViewImageMgr::SetResumeTimerWanted(bool wanted) { m_view->GetInterruptInfo()->resumeTimerWanted = wanted; }

void WViewImageMgr::ResumeInterruptedPaint() {
    CInterruptedDisplayInfo* info = m_view->GetInterruptInfo();
    if (m_view->GetDocumentState() != 0 || m_view->IsPaintingInhibited() || m_suppressed) return;
    if (m_view->IsScrollingActive()) return;
    if (info->resumeTimerWanted &&
        (m_view->HasUpdateRect() || m_view->IsFullScreenPreview() || m_scrollPreviewShown)) {
        m_view->KillViewTimer(kResumeTimerId);
        info->resumeTimerWanted = false;
    }
    if (!info->resumeTimerWanted && info->GetPaintPending() == 1) {
        // Erases when a redraw is forced, or when there is an update rectangle and the last redraw
        // was not interrupted. An interrupted redraw with mustRedraw at 0 is therefore not erased,
        // which keeps the part already drawn.
        const bool erase = !((info->interrupted || !m_view->HasUpdateRect()) && info->mustRedraw != 1);
        info->InvalidatePendingPaintRegion(erase);
        m_view->RequestRepaint();
    }
    info->mustRedraw = 0;
}

void WViewImageMgr::OnResumeTimer() {
    m_view->KillViewTimer(kResumeTimerId);
    // Cleared before the call, since ResumeInterruptedPaint asks for no repaint while the timer is
    // still wanted.
    m_view->GetInterruptInfo()->resumeTimerWanted = false;
    ResumeInterruptedPaint();
}

bool WViewImageMgr::ValidateClientArea() {
    const bool uses = UsesOffScreenImage();
    if (!uses) return false;
    RECT r = m_view->GetVisibleRect();
    // Leaves out the strip that the scroll uncovered, so that it is still painted later. In a view
    // 100 wide, a pending scroll of 20 validates columns 20 to 100, and one of -20 validates 0 to
    // 80.
    if (m_pendingScrollX > 0) r.left += m_pendingScrollX;
    if (m_pendingScrollX < 0) r.right += m_pendingScrollX;
    if (m_pendingScrollY > 0) r.top += m_pendingScrollY;
    if (m_pendingScrollY < 0) r.bottom += m_pendingScrollY;
    m_view->GetInterruptInfo()->ValidateRect(r);
    m_view->ValidateWindowRect(r);
    return uses;
}

void WViewImageMgr::AddScrolledInvalidRect(const RECT& rect) {
    if (!m_view->IsScrollingActive()) return;
    // The queue holds positions from before the pending shift, so the shift is taken off. A
    // rectangle at x = 50 with 20 pending is queued at 30, and a shift of 20 in
    // FinishComplexScroll brings it back to 50.
    m_pending.Queue(Rects::Offset(rect, -m_pendingScrollX, -m_pendingScrollY), false);
}

}  // namespace ViewImage
