/*
 * Ties the zoom calculations of WZoomManager to a view with scroll bars, timers and rulers, all
 * reached through m_host. Scroll messages enter HandleScroll, which turns them into device-pixel
 * distances; PerformScroll limits such a distance, moves the zoom centre, sets the bars and shifts
 * the image. Positive distances move the content right and down. A timer started after a scroll
 * leads to PostEndScroll, whose message comes back to HandleScroll and ends the scroll with a full
 * repaint. Flags for thumb tracking and the posted end notice are shared between these steps, so
 * the order in which they are cleared matters.
 */
#include "AppFrameWork/QZView/WQZZoomManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Win32/Messages.h"
#include "Win32/Windows.h"
#include "Math/Rounding.h"

namespace {

// These equal the Windows SB_ scroll codes; left and right share their values with up and down, so
// one set serves both bars.
constexpr int kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbPosition = 4, kThumbTrack = 5,
              kTop = 6, kBottom = 7, kEndScroll = 8;

using Math::RoundHalfAway;

}  // namespace

WQZZoomManager::~WQZZoomManager() = default;

DevicePoint WQZZoomManager::DocumentToDevice(DocumentPoint p) const noexcept {
    double x = 0, y = 0;
    LPtoDP({p.x, p.y}, &x, &y);
    return {int(std::lround(x)), int(std::lround(y))};
}

void WQZZoomManager::RefreshClientSize() {
    if (!m_host) return;
    int width = 0, height = 0;
    m_host->GetClientSize(&width, &height);
    SetClientSize(width, height);
}

// The client size is read before the base class calculates, as the window may have been resized
// since. Snapping data is dropped because it belongs to the old zoom.
bool WQZZoomManager::CalculateZoom() {
    if (m_host) m_host->ResetSnappingData();
    RefreshClientSize();
    return WZoomManager::CalculateZoom();
}

// The bars are set first, so the host is told of the change when they already match the new zoom.
void WQZZoomManager::OnZoomChanged() {
    UpdateScrollBars(true, true);
    if (!m_host) return;
    m_host->MoveCrossHairs();
    m_host->OnZoomChanged();
}

// The display area plus a tenth of the client size on each side. The tenth is taken in whole
// pixels and then turned into document units: 805 pixels at a scale of 2 give 80 pixels, or 40
// units. The top grows by adding, as document y points upwards.
ZoomRect WQZZoomManager::GetScrollExtent() {
    ZoomRect area = m_host ? m_host->GetDisplayArea() : ZoomRect{};
    const double growX = (GetClientWidth() / 10) / GetScale(), growY = (GetClientHeight() / 10) / GetScale();
    return {area.left - growX, area.top + growY, area.right + growX, area.bottom - growY};
}

// Range and position are counted from the bar's minimum: a bar from 100 to 1100 at 350 gives range
// 1000 and position 250. When the bar is missing or cannot be read, the outputs still get usable
// values and the result is false.
bool WQZZoomManager::ReadBar(int bar, int* range, int* page, int* position) {
    HWND control = m_host ? m_host->GetScrollBarCtrl(bar) : nullptr;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (!control || !::GetScrollInfo(control, SB_CTL, &info)) {
        *range = kMissingBarRange;
        *page = 0;
        *position = 0;
        return false;
    }
    *range = info.nMax - info.nMin;
    *page = int(info.nPage);
    *position = info.nPos - info.nMin;
    return true;
}

void WQZZoomManager::UpdateScrollBars(bool horizontal, bool vertical) {
    // Setting the bar during a drag would pull the thumb away from the pointer. HandleScroll
    // clears the flag and calls this again when the drag ends.
    if (m_thumbTracking) return;
    RefreshClientSize();
    const ZoomRect extent = GetScrollExtent();
    SetExtentRect(extent);
    const ZoomRect zoom = GetRealZoomRect();
    auto set = [&](int bar, double pageValue, double positionValue, int range) {
        HWND control = m_host ? m_host->GetScrollBarCtrl(bar) : nullptr;
        if (!control) return;
        // The page is limited first, since the last valid position is the range less the page;
        // this keeps the whole thumb inside the bar.
        const int page = std::clamp(RoundHalfAway(pageValue), 0, std::max(0, range));
        const int position = std::clamp(RoundHalfAway(positionValue), 0, std::max(0, range - page));
        SCROLLINFO info;
        info.fMask = SIF_PAGE | SIF_POS;
        info.nPage = UINT(page);
        info.nPos = position;
        ::SetScrollInfo(control, SB_CTL, &info, TRUE);
    };
    int range = 0, page = 0, position = 0;
    if (horizontal) {
        ReadBar(SB_HORZ, &range, &page, &position);
        // An extent without width (nothing known yet, or a client area of no
        // size) fills the bar rather than divide by its width.
        if (extent.right > extent.left) {
            const double width = extent.Width();
            // The thumb has the visible share of the range and is centred on the visible centre.
            // With an extent of 0 to 2000, a view of 500 to 1000 and a range of 1000, the thumb is
            // 250 long, its centre 375 and its position 250.
            const double thumb = zoom.Width() / width * range;
            set(SB_HORZ, thumb, ((zoom.left + zoom.right) / 2 - extent.left) / width * range - thumb / 2, range);
        } else {
            set(SB_HORZ, range, range / 2.0, range);
        }
    }
    if (vertical) {
        ReadBar(SB_VERT, &range, &page, &position);
        if (extent.top > extent.bottom) {
            const double height = extent.Height();
            // The bar counts downwards while document y grows upwards, hence the 1 minus the share
            // below the centre. For an extent of 0 to 2000 and a view of 1000 to 1500, the centre
            // lies at 1 - 0.625 = 0.375 of the range.
            const double thumb = zoom.Height() / height * range;
            set(SB_VERT, thumb, (1 - (zoom.Height() / 2 + zoom.bottom - extent.bottom) / height) * range - thumb / 2,
                range);
        } else {
            set(SB_VERT, range, range / 2.0, range);
        }
    }
    if ((horizontal || vertical) && m_host) m_host->UpdateRulers();
}

void WQZZoomManager::KillRepeatTimer() {
    if (m_repeatTimer && m_host) m_host->StopViewTimer(kRepeatTimerId);
    m_repeatTimer = false;
}

void WQZZoomManager::KillEndTimer() {
    if (m_endTimer && m_host) m_host->StopViewTimer(kEndTimerId);
    m_endTimer = false;
}

void WQZZoomManager::HandleScroll(UINT message, int code, int position, bool fine) {
    // Any new scroll message puts off the end of the scroll; the timer is armed again below if it
    // is still needed.
    KillEndTimer();
    RefreshClientSize();
    const int width = GetClientWidth(), height = GetClientHeight();
    int dx = 0, dy = 0;
    bool armEnd = true, endsHere = false;
    m_userScrolling = false;
    const bool vertical = message == WM_VSCROLL;
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        if (code > kEndScroll || code == kTop || code == kBottom) return;
        const int size = vertical ? height : width;
        int step = 0;
        switch (code) {
        case kLineUp: case kLineDown: case kPageUp: case kPageDown: {
            if (code <= kLineDown) m_userScrolling = true;
            const double share = code <= kLineDown ? (fine ? 0.02 : 0.1) : 0.6;
            step = RoundHalfAway(size * share);
            if (m_host) m_repeatTimer = m_host->StartViewTimer(kRepeatTimerId, kRepeatTimerMilliseconds);
            if (code == kLineDown || code == kPageDown) step = -step;
            (vertical ? dy : dx) = step;
            break;
        }
        case kThumbTrack:
        case kThumbPosition: {
            if (code == kThumbTrack) {
                KillRepeatTimer();
                m_userScrolling = true;
                m_thumbTracking = true;
                if (m_host) m_repeatTimer = m_host->StartViewTimer(kRepeatTimerId, kRepeatTimerMilliseconds);
            }
            SetScrollingActive(true);
            armEnd = false;
            int range = 0, page = 0, current = 0;
            ReadBar(vertical ? SB_VERT : SB_HORZ, &range, &page, &current);
            // A bar without range has no thumb to follow.
            if (range > 0) {
                // The inverse of UpdateScrollBars: it takes the thumb's centre, not its start.
                // Position 250 with page 250 in a range of 1000 gives 0.375, the place of the new
                // visible centre within the extent.
                const double fraction = (position + page / 2.0) / range;
                const ZoomRect extent = GetScrollExtent();
                const ZoomRect zoom = GetRealZoomRect();
                double targetX = 0, targetY = 0, currentX = 0, currentY = 0;
                if (vertical) {
                    targetY = std::trunc(extent.top + (extent.bottom - extent.top) * fraction);
                    currentY = std::trunc(zoom.Center().y);
                } else {
                    targetX = std::trunc(extent.left + (extent.right - extent.left) * fraction);
                    currentX = std::trunc(zoom.Center().x);
                }
                // Both centres are converted to device pixels; current minus target is the
                // distance the content moves, opposite to the view.
                double tx, ty, cx, cy;
                LPtoDP({targetX, targetY}, &tx, &ty);
                LPtoDP({currentX, currentY}, &cx, &cy);
                if (vertical)
                    dy = RoundHalfAway(cy - ty);
                else
                    dx = RoundHalfAway(cx - tx);
                // Summed over the whole drag, so the final message can tell whether the view moved
                // at all.
                m_thumbDistance += std::abs(vertical ? dy : dx);
            }
            endsHere = code == kThumbPosition;
            break;
        }
        case kEndScroll:
            KillRepeatTimer();
            m_scrollPending = false;
            SetScrollingActive(false);
            // Set when the notice came from PostEndScroll rather than from the scroll bar itself.
            if (m_endNoticePosted) {
                m_endNoticePosted = false;
                if (m_host) m_host->InvalidateWholeView(true);
                // The timer's own notice ends the scroll: arming the timer
                // again would repaint the view every second for ever.
                armEnd = false;
            }
            break;
        default:
            break;
        }
    }
    ScrollBy(dx, dy);
    if (endsHere) {
        KillRepeatTimer();
        m_scrollPending = false;
        m_userScrolling = false;
        m_thumbTracking = false;
        // The pan is over: paints draw the view again, not a scroll preview.
        SetScrollingActive(false);
        // Has to follow the clearing of m_thumbTracking, or it would return at once. It refreshes
        // just the dragged bar, which was not updated during the drag.
        UpdateScrollBars(!vertical, vertical);
        if (m_thumbDistance == 0 && m_host) m_host->InvalidateWholeView(true);
        m_thumbDistance = 0;
    } else if (armEnd) {
        // Kept so that PostEndScroll can send its notice for the same direction.
        m_scrollMessage = message;
        if (m_host) m_endTimer = m_host->StartViewTimer(kEndTimerId, kEndTimerMilliseconds);
    }
}

void WQZZoomManager::PerformScroll(int dx, int dy) {
    // In the middle of a redraw the coordinates must not move under the painting. The redraw is
    // marked as interrupted and the distance is handed to the host as pending.
    if (m_host && m_host->GetRedrawDepth() > 0) {
        m_host->MarkRedrawInterrupted();
        m_host->AddPendingScroll(dx, dy);
        return;
    }
    RefreshClientSize();
    SetExtentRect(GetScrollExtent());
    // Limits the distances to the extent set just before; at the edge both can become 0, and
    // nothing is left to do.
    AdjustScrollAmounts(dx, dy);
    if (dx == 0 && dy == 0) return;
    AddScrollOffsets(dx, dy);
    // The centre moves against the content: at a scale of 2, dx = 10 moves it 5 units left and dy
    // = 10 moves it 5 units up.
    const ZoomPoint from = DPtoLP(0, 0), to = DPtoLP(dx, dy);
    OffsetZoomCenter(from.x - to.x, from.y - to.y);
    UpdateScrollBars(dx != 0, dy != 0);
    if (m_host) m_host->ScrollImage(dx, dy);
}

// Scrolling is switched off around the paint so that it draws the view itself and not a scroll
// preview, then switched on again because the scroll still goes on.
void WQZZoomManager::FlushScrollPaint() {
    KillRepeatTimer();
    SetScrollingActive(false);
    m_scrollPending = true;
    if (m_host) {
        if (m_host->GetRedrawDepth() != 0) m_host->MarkRedrawInterrupted();
        if (m_host->HasPendingPaint()) m_host->RepaintPendingNow();
    }
    SetScrollingActive(true);
}

// The flag is set before the message is posted, so HandleScroll recognises the notice and does not
// arm the timer again.
void WQZZoomManager::PostEndScroll() {
    KillEndTimer();
    m_endNoticePosted = true;
    if (m_host) m_host->PostViewMessage(m_scrollMessage, kEndScroll, 0);
}

// Brings the document's point (0, 0) to the middle of the client area: with a width of 800 and the
// point at column 100, the content moves 300 pixels right, as far as PerformScroll allows.
void WQZZoomManager::CenterOnOrigin() {
    RefreshClientSize();
    const DevicePoint d = DocumentToDevice({0, 0});
    PerformScroll(GetClientWidth() / 2 - d.x, GetClientHeight() / 2 - d.y);
}

// The corner is device point (0, 0), so scrolling by the negated device position brings the point
// there, within the limits of the extent.
void WQZZoomManager::ScrollPointToCorner(DocumentPoint point) {
    const DevicePoint d = DocumentToDevice(point);
    if (d.x == 0 && d.y == 0) return;
    PerformScroll(-d.x, -d.y);
}
