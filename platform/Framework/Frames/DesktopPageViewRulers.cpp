// The frame's ruler settings: what the view and the zoom hand the rulers
// through the frame. Without a ruler object each does nothing and answers
// its neutral value.
#include "Framework/Frames/DesktopPageView.h"
#include "Framework/Frames/RulerTicks.h"

namespace Framework {

namespace {
double UsableResolution(double resolution) { return resolution < 1.0 ? WRulerData::kDefaultResolution : resolution; }
}  // namespace

// Skips a kind whose window has not been created, so the setters may call this at any stage of the
// frame's life.
void WDesktopPageView::RepaintRulerWindows(std::initializer_list<int> kinds) {
    if (!m_ruler) return;
    for (int kind : kinds)
        if (WRulerWnd* window = m_ruler->GetRulerWindow(kind); window && window->m_hWnd) window->Invalidate(TRUE);
}

// The raw value is remembered even without a ruler object, and UsableResolution is applied only on
// the way into the ruler data. GetRulerWindow kinds to repaint are the corner and the vertical
// ruler, the ones this axis concerns.
int WDesktopPageView::SetVerticalResolution(double resolution) {
    m_resolution[kRulerAxisVertical] = resolution;
    if (WRulerData* data = RulerData()) {
        data->resolution[kRulerAxisVertical] = UsableResolution(resolution);
        // The other axis is written too, so a horizontal resolution set before the ruler data
        // existed reaches it with this call.
        data->resolution[kRulerAxisHorizontal] = UsableResolution(m_resolution[kRulerAxisHorizontal]);
        RepaintRulerWindows({kRulerCorner, kRulerVertical});
    }
    return 1;
}

int WDesktopPageView::SetHorizontalResolution(double resolution) {
    m_resolution[kRulerAxisHorizontal] = resolution;
    if (WRulerData* data = RulerData()) {
        data->resolution[kRulerAxisHorizontal] = UsableResolution(resolution);
        data->resolution[kRulerAxisVertical] = UsableResolution(m_resolution[kRulerAxisVertical]);
        RepaintRulerWindows({kRulerCorner, kRulerHorizontal});
    }
    return 1;
}

// As with the resolutions, both axes go to the ruler data, which carries over a scale set before
// there was a ruler. Nothing is repainted here.
int WDesktopPageView::SetVerticalScale(double scale) {
    m_scale[kRulerAxisVertical] = scale;
    if (WRulerData* data = RulerData()) {
        data->scale[kRulerAxisVertical] = scale;
        data->scale[kRulerAxisHorizontal] = m_scale[kRulerAxisHorizontal];
    }
    return 1;
}

int WDesktopPageView::SetHorizontalScale(double scale) {
    m_scale[kRulerAxisHorizontal] = scale;
    if (WRulerData* data = RulerData()) {
        data->scale[kRulerAxisHorizontal] = scale;
        data->scale[kRulerAxisVertical] = m_scale[kRulerAxisVertical];
    }
    return 1;
}

// The factor multiplies the resolution wherever the ruler converts internal text units to pixels.
// It is not remembered by the frame: without ruler data it is dropped and the answer is 0.
int WDesktopPageView::SetResolutionFactor(int factor) {
    WRulerData* data = RulerData();
    if (!data) return 0;
    data->resolutionMultiplier = factor;
    return 1;
}

int WDesktopPageView::SetRulerOrigin(double x, double y) {
    WRulerData* data = RulerData();
    // While the rulers are hidden the origin is not stored, though the answer is still 1.
    if (!data || !m_rulersShown) return 1;
    const bool changed = data->originX != x || data->originY != y;
    data->originX = x;
    data->originY = y;
    // The comparison above spares the three windows a repaint when the same origin is handed on
    // again.
    if (changed) RepaintRulerWindows({kRulerCorner, kRulerHorizontal, kRulerVertical});
    return 1;
}

// WRuler::SetHorizontalUnit itself answers true, so false here means that there is no ruler
// object.
bool WDesktopPageView::ChangeHorizontalUnit(int unit) { return m_ruler && m_ruler->SetHorizontalUnit(unit); }

bool WDesktopPageView::ChangeVerticalUnit(int unit) { return m_ruler && m_ruler->SetVerticalUnit(unit); }

int WDesktopPageView::SetRulerOption(int fractionMode) {
    WRulerData* data = RulerData();
    if (!data) return 0;
    data->fractionMode = fractionMode;
    return 1;
}

int WDesktopPageView::GetTickSubdivisions() {
    WRulerData* data = RulerData();
    if (!data) return 0;
    if (data->subdivisionBase == 0) data->subdivisionBase = RulerSubdivisionBase(data->unit[kRulerAxisHorizontal]);
    return data->subdivisionBase;
}

int WDesktopPageView::SetTickSubdivisions(int base) {
    WRulerData* data = RulerData();
    if (!data) return 0;
    data->subdivisionBase = base;
    return 1;
}

double WDesktopPageView::GetRulerValueX() const {
    const WRulerData* data = RulerData();
    return data ? data->minorStep[kRulerAxisHorizontal] : -1.0;
}

double WDesktopPageView::GetRulerValueY() const {
    const WRulerData* data = RulerData();
    return data ? data->minorStep[kRulerAxisVertical] : -1.0;
}

// Flags other than the two mode values leave mode and style alone and change just the shown bits.
// For example 26 is 16 + 8 + 2: text mode with indents and tabs shown. 1 is normal mode with both
// hidden.
bool WDesktopPageView::SetRulerStyle(int flags) {
    WRulerData* data = RulerData();
    if (!data) return true;
    if (flags == kRulerModeText) {
        data->mode = kRulerModeText;
        data->style = kRulerStyleText;
    } else if (flags == kRulerModeNormal) {
        data->mode = kRulerModeNormal;
        data->style = kRulerStylePlain;
    }
    data->indentsShown = (flags & 2) ? 1 : 0;
    data->tabsShown = (flags & 8) ? 1 : 0;
    if (data->style == kRulerStyleText) {
        // Answers an empty rectangle for a ruler without a window, so the bands below are still
        // assigned.
        auto clientOf = [&](int kind) {
            RECT r{};
            if (WRulerWnd* window = m_ruler->GetRulerWindow(kind); window && window->m_hWnd) window->GetClientRect(&r);
            return r;
        };
        // In text style the bands start out as the full client areas. WRuler::RecomputeTextArea
        // later narrows them to the length of the text columns.
        data->horizontalBand = clientOf(kRulerHorizontal);
        data->verticalBand = clientOf(kRulerVertical);
        switch (data->textInfo.direction) {
        case 1: data->textArea = clientOf(kRulerHorizontal); break;
        case 0: data->textArea = clientOf(kRulerVertical); break;
        case 2: data->textArea = clientOf(kRulerCorner); break;
        default: break;
        }
    }
    // Runs when bit 2, 8 or 16 is set; flags of 1 leave the default tab kind as it was.
    if (flags & 26) data->defaultTabKind = data->textInfo.rightToLeft ? 2 : 1;
    m_ruler->Invalidate();
    return true;
}

// A negative column only asks for the data and keeps the current column. The result points at the
// ruler's own record, not a copy, and is null without one. An index beyond the last column is
// accepted here and clamped in WRuler::RecomputeTextArea.
WRulerData* WDesktopPageView::SetRulerStyleIndex(int column) {
    WRulerData* data = RulerData();
    if (data && column >= 0) data->currentColumn = column;
    return data;
}

int WDesktopPageView::SetRulerTicks(int direction, const RulerColumns& columns, int frameLengthAcross,
                                    const RulerIndents& indents, const RulerTabs& tabs, int rightToLeft) {
    if (!m_ruler) return 1;
    // Copies, so that the caller's records may be the ruler's own.
    const RulerColumns columnsCopy = columns;
    const RulerIndents indentsCopy = indents;
    const RulerTabs tabsCopy = tabs;
    m_ruler->SetTextInfo(direction, columnsCopy, frameLengthAcross, indentsCopy, tabsCopy, rightToLeft);
    return 1;
}

void WDesktopPageView::SetRulerPixelOrigin(POINT origin) {
    WRulerData* data = RulerData();
    if (!data) return;
    // These are view coordinates: WRuler maps them with FromView before using them in a ruler.
    // Each axis is stored only if its ruler window exists.
    if (m_ruler->Horizontal().m_hWnd) data->textOriginX = origin.x;
    if (m_ruler->Vertical().m_hWnd) data->textOriginY = origin.y;
    m_ruler->Invalidate();
}

}  // namespace Framework
