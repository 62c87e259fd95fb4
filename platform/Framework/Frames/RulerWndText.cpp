// The text mode's gestures on the ruler along horizontal text.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/RulerSystem.h"
#include "Framework/Frames/RulerTextEdits.h"
#include "Framework/Frames/RulerUnits.h"
#include "Framework/Frames/RulerWnd.h"

namespace Framework {

namespace {

constexpr int kAxis = kRulerAxisHorizontal;
// A tab stop is not added this close (pixels) to another.
constexpr int kTabNearestPixels = 4;

// Right and bottom edges lie outside, as in Windows rectangles, so an empty rectangle holds no
// point.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
RECT Widened(const RECT& r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

RulerColumns& ColumnsAlong(WRulerData& d) { return d.textInfo.columns[1]; }

int ColumnWidth(WRulerData& d) {
    const RulerColumns& columns = ColumnsAlong(d);
    const int count = std::clamp(columns.count, 0, RulerColumns::kMaxColumns);
    // The current column may lie beyond the present count, so it is clamped; with no columns the
    // width is 0.
    return count > 0 ? columns.columns[std::clamp(d.currentColumn, 0, count - 1)].width : 0;
}

// Pixels along the band for an internal length (as the gutters are painted).
int BandPixels(const WRulerData& d, double internal) {
    return int(std::lround(RulerUnits::ConvertBaseToUnit(RulerUnits::kPixel, d.resolutionMultiplier * d.resolution[kAxis],
                                                         internal * d.scale[kAxis])));
}

}  // namespace

// Tests the targets in a fixed order, and the first hit takes the press: markers, gutters, stops,
// then empty band. Only left-to-right text on the horizontal ruler is handled.
void WRulerWnd::TextPress(POINT point) {
    WRulerData* d = GetData();
    if (!d || !m_owner || m_kind != kRulerHorizontal || d->textInfo.direction == 0 || d->textInfo.rightToLeft) return;
    const RulerTextInfo& info = d->textInfo;
    const RECT band = d->horizontalBand;
    auto begin = [&](int state) {
        SetCapture();
        d->dragState = state;
        d->dragSource = kRulerSourceHorizontal;
        m_textPressX = point.x;
    };
    // 1. The indent markers: the left marker's lowest rows move both indents.
    if (d->indentsShown) {
        struct Marker {
            RECT rect;
            int kind;
        } markers[] = {{info.leftMarker, point.y < band.bottom ? 2 : 3}, {info.rightMarker, 4}, {info.firstLineMarker, 1}};
        for (const Marker& m : markers) {
            // Markers with no width are skipped before widening, which would otherwise give them
            // an area that could be hit. The 2 extra pixels make small markers easier to catch.
            if (m.rect.right <= m.rect.left || !Inside(Widened(m.rect, 2), point)) continue;
            d->indentMarkerKind = m.kind;
            // The grip's distance from the marker's left edge keeps the marker from jumping to the
            // pointer at the first move.
            d->hotSpotX = point.x - m.rect.left;
            begin(kRulerIndentDragging);
            return;
        }
    }
    // 2. The gutters: their leading and trailing edges, and between them (unequal columns).
    const RulerColumns& columns = ColumnsAlong(*d);
    const int count = std::clamp(columns.count, 0, RulerColumns::kMaxColumns);
    double offset = 0;
    // The last column has no gutter after it, so the loop stops one short.
    for (int i = 0; i + 1 < count; ++i) {
        offset += columns.columns[i].width;
        const int a0 = band.left + BandPixels(*d, offset), a1 = band.left + BandPixels(*d, offset + columns.columns[i].gutter);
        offset += columns.columns[i].gutter;
        // A gutter from 100 to 120 has a zone of 4: x from 98 to 103 takes the leading edge, 117
        // to 122 the trailing one, and 104 to 116 the gutter itself. The minimum of 1 keeps both
        // edges reachable in a very narrow gutter.
        const int zone = std::max(1, (a1 - a0) / 5);
        int kind = 0;
        if (point.x >= a0 - 2 && point.x < a0 + zone) kind = 1;
        else if (point.x > a1 - zone && point.x <= a1 + 2) kind = 2;
        else if (!columns.equalWidth && point.x >= a0 && point.x <= a1) kind = 3;
        if (!kind) continue;
        d->hoveredColumn = i, d->columnDragKind = kind;
        begin(kRulerColumnDragging);
        return;
    }
    if (!d->tabsShown) return;
    // 3. A tab stop.
    for (int i = 0; i < std::clamp<int>(info.tabs.count, 0, RulerTabs::kMaxTabs); ++i) {
        const int a = m_owner->InternalToPixel(kAxis, info.tabs.tabs[i].position);
        // A stop at pixel 50 is hit from 47 to 54; with the band's bottom at 20, the rows are 11
        // to 18.
        if (point.x < a - 3 || point.x >= a + 5 || point.y < band.bottom - 9 || point.y > band.bottom - 2) continue;
        d->contextTab = i, d->contextTabValid = 1;
        d->hotSpotX = point.x - (a - 3);
        begin(kRulerTabDragging);
        return;
    }
    // 4. A new tab stop of the default kind.
    const RECT area = d->textArea;
    if (point.x < area.left || point.x > area.right) return;
    const int position = int(std::lround(m_owner->PixelToInternal(kAxis, point.x)));
    // Taking the difference of two converted points cancels the ruler's origin and leaves the
    // internal length of 4 pixels.
    const int nearest = int(std::lround(m_owner->PixelToInternal(kAxis, area.left + kTabNearestPixels) -
                                        m_owner->PixelToInternal(kAxis, area.left)));
    // A refused stop changes nothing on screen and sends nothing. An added one is reported at once
    // and begins no drag.
    if (!AddTabStop(d->textInfo.tabs, position, StopKindOfImage(d->defaultTabKind), nearest, GetRulerSet().maxTabCount))
        return;
    Notify(kNotifyTabChanged, kRulerSourceHorizontal);
    Invalidate(TRUE);
    if (d->cornerWindow && d->cornerWindow->m_hWnd) d->cornerWindow->Invalidate(TRUE);
}

void WRulerWnd::TextMove(POINT point) {
    WRulerData* d = GetData();
    if (!d || !m_owner) return;
    switch (d->dragState) {
    case kRulerIndentDragging: {
        // The marker's point lies 4 pixels into its image.
        const int position = int(std::lround(m_owner->PixelToInternal(kAxis, point.x - d->hotSpotX + 4)));
        ApplyIndentMarker(d->textInfo.indents, d->indentMarkerKind, position, ColumnWidth(*d));
        Invalidate(TRUE);
        Notify(kNotifyIndentPreview, d->indentMarkerKind);
        break;
    }
    case kRulerColumnDragging: {
        // Moves outside the band are ignored and leave m_textPressX as it was, so the next move
        // inside covers the whole distance.
        if (point.y < d->horizontalBand.top || point.y >= d->horizontalBand.bottom) break;
        // The columns are changed in place, so each step passes only the movement since the last
        // one handled.
        const int movement = int(std::lround(m_owner->PixelToInternal(kAxis, point.x) -
                                             m_owner->PixelToInternal(kAxis, m_textPressX)));
        ResizeColumns(ColumnsAlong(*d), d->hoveredColumn, d->columnDragKind, movement);
        m_textPressX = point.x;
        Invalidate(TRUE);
        Notify(kNotifyColumnPreview, kRulerSourceHorizontal);
        break;
    }
    case kRulerTabDragging: {
        // Each move starts again from the stops as they were at the press, so a stop pulled off
        // the ruler comes back when the pointer returns.
        d->textInfo.tabs = m_tabSnapshot;
        const RECT area = d->textArea;
        const bool off = point.x < area.left || point.x > area.right || point.y < area.top - 8 || point.y > area.bottom + 8;
        // The hot spot was counted from 3 pixels left of the stop: a stop at 50 pressed at 52 has
        // 5, and 52 + 3 - 5 = 50, so it does not jump.
        const std::optional<int> position =
            off ? std::nullopt : std::optional<int>(int(std::lround(m_owner->PixelToInternal(kAxis, point.x + 3 - d->hotSpotX))));
        const int index = MoveTabStop(d->textInfo.tabs, d->contextTab, position);
        // A negative index means the stop is off the ruler; its old index is kept for the next
        // move.
        d->contextTabValid = index >= 0;
        if (index >= 0) d->contextTab = index;
        Invalidate(TRUE);
        Notify(kNotifyTabPreview, kRulerSourceHorizontal);
        break;
    }
    default: break;
    }
}

void WRulerWnd::TextRelease(POINT point) {
    WRulerData* d = GetData();
    if (!d) return;
    const int state = d->dragState;
    // Indents and tabs take the release point as a last move, while columns keep their last
    // previewed widths. TextMove acts on the drag state, so this must come before it goes idle.
    if (state == kRulerIndentDragging || state == kRulerTabDragging) TextMove(point);
    d->dragState = kRulerIdle;
    d->dropPoint = ToView(point);
    switch (state) {
    case kRulerIndentDragging: Notify(kNotifyIndentsSet, d->indentMarkerKind); break;
    case kRulerColumnDragging:
        // -1 marks that no gutter is being dragged, and is set before the notification goes out.
        d->columnDragKind = -1;
        Notify(kNotifyColumnsSet, kRulerSourceHorizontal);
        break;
    case kRulerTabDragging: Notify(kNotifyTabsSet, kRulerSourceHorizontal); break;
    default: break;
    }
}

}  // namespace Framework
