/*
 * Runs the three windows that make up the rulers (horizontal, vertical and the corner): it creates
 * and places them, converts between ruler values and pixels, and acts on their notifications.
 * Create makes the WRulerData record that the windows and this class share, and fills in units and
 * text information set earlier, which are kept in members of their own. A window reports an event
 * through OnRulerNotification, which takes the details from that shared record and runs the
 * matching behaviour. Before Create most operations only remember the setting or answer a neutral
 * value.
 */
#include "Framework/Frames/Ruler.h"

#include <algorithm>
#include <cmath>

#include "Framework/Frames/RulerSystem.h"
#include "Framework/Frames/RulerTicks.h"
#include "Framework/Frames/RulerUnits.h"
#include "Win32/Paint.h"
#include "Math/Rounding.h"

namespace Framework {

namespace {
// Child, clipping siblings, not visible.
constexpr DWORD kRulerWindowStyle = WS_CHILD | WS_CLIPSIBLINGS;

int Round(double value) { return Math::RoundHalfAway(value); }

void InvalidateWindow(CWnd& window, bool erase) {
    if (window.m_hWnd) window.Invalidate(erase ? TRUE : FALSE);
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }
}  // namespace

WRuler::WRuler() = default;

WRuler::~WRuler() {
    // The corner goes last: the other two notify through it.
    for (WRulerWnd* window : {&m_horizontal, &m_vertical}) {
        // The owner is cleared before DestroyWindow, because destroying a window still sends it
        // messages while this object is going away.
        window->ClearOwner();
        if (window->m_hWnd) window->DestroyWindow();
    }
    m_corner.ClearOwner();
    // The corner is destroyed here only once both rulers are gone, since it is their notify
    // window.
    if (!m_horizontal.m_hWnd && !m_vertical.m_hWnd && m_corner.m_hWnd) m_corner.DestroyWindow();
    if (m_data) m_data->dragState = kRulerDragNone;
}

// Creates the corner first, as it becomes the notify window of the set. With a first id of 59940
// the horizontal ruler gets 59940, the vertical one 59941 and the corner 59942; a first id of 0
// gives all three the id 0.
bool WRuler::CreateWindows(CWnd* parent, UINT firstId) {
    if (!parent || !parent->m_hWnd) return false;
    if (!m_corner.CreateRulerWindow(this, parent, firstId ? firstId + 2 : 0) ||
        !m_horizontal.CreateRulerWindow(this, parent, firstId) ||
        !m_vertical.CreateRulerWindow(this, parent, firstId ? firstId + 1 : 0))
        return false;
    // On top of their siblings, hidden until the frame shows them; the corner
    // last, so the rulers running under it leave it visible.
    for (WRulerWnd* window : {&m_horizontal, &m_vertical, &m_corner})
        if (!::SetWindowPos(window->m_hWnd, HWND_TOP, 0, 0, 0, 0,
                            SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE))
            return false;
    m_data->notifyWindow = &m_corner;
    m_data->controlId = WRulerData::kControlId;
    m_data->originX = m_data->originY = 0;
    m_data->created = 1;
    // Units chosen before the data existed were only kept in m_unit; they reach the new data here.
    ApplyUnit(kRulerAxisHorizontal, m_unit[kRulerAxisHorizontal]);
    ApplyUnit(kRulerAxisVertical, m_unit[kRulerAxisVertical]);
    return true;
}

// The record doubles as the mark that the ruler was created, so a second call fails. It must be
// filled before CreateWindows, which writes to it.
bool WRuler::Create(IRulerInfoProvider* provider, CWnd* view) {
    if (!provider || m_data) return false;
    m_provider = provider;
    m_data = std::make_unique<WRulerData>();
    m_data->provider = provider;
    m_data->view = view;
    m_data->textInfo = m_textInfo;
    return CreateWindows(provider->GetWindow(), 0);
}

// Without a provider the ruler has to be placed with the Layout that takes a thickness; the one
// that takes a mover returns at once.
bool WRuler::Create(CWnd* frame, UINT firstId) {
    if (m_data) return false;
    m_data = std::make_unique<WRulerData>();
    m_data->view = frame;
    m_data->textInfo = m_textInfo;
    return CreateWindows(frame, firstId);
}

void WRuler::SetViewWindow(CWnd* view) {
    if (m_data) m_data->view = view;
}

// Answers null both for an unknown kind and for a window that does not exist, so callers need only
// one test.
WRulerWnd* WRuler::GetRulerWindow(int kind) {
    switch (kind) {
        case kRulerVertical:
            return m_vertical.m_hWnd ? &m_vertical : nullptr;
        case kRulerHorizontal:
            return m_horizontal.m_hWnd ? &m_horizontal : nullptr;
        case kRulerCorner:
            return m_corner.m_hWnd ? &m_corner : nullptr;
        default:
            return nullptr;
    }
}

void WRuler::Show(bool shown) {
    // SW_SHOWNA shows the windows without activating them, which leaves the focus in the view.
    for (CWnd* part : {&m_horizontal, &m_vertical, &m_corner})
        if (part->m_hWnd) part->ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
}

// Places the three side by side without overlap. In a 400 by 300 client area with thickness 20 the
// horizontal ruler starts at x 20 and is 380 wide, and the vertical one starts at y 20 and is 280
// high.
void WRuler::Layout(const RECT& client, int thickness) {
    if (!m_horizontal.m_hWnd) return;
    const int width = client.right - client.left, height = client.bottom - client.top;
    m_corner.MoveWindow(client.left, client.top, thickness, thickness);
    // A client area narrower than the thickness gives width 0 rather than a negative one.
    m_horizontal.MoveWindow(client.left + thickness, client.top, std::max(0, width - thickness), thickness);
    m_vertical.MoveWindow(client.left, client.top + thickness, thickness, std::max(0, height - thickness));
}

// A missing ruler counts as 0 wide, so the layout sums need no special case for it.
int WRuler::VerticalRulerWidth() const {
    if (!m_vertical.m_hWnd) return 0;
    return m_vertical.GetRulerSet().verticalWidth;
}

int WRuler::HorizontalRulerHeight() const {
    if (!m_horizontal.m_hWnd) return 0;
    const RulerSet& set = m_horizontal.GetRulerSet();
    return m_data && m_data->style == kRulerStyleShortTicks ? set.horizontalShortHeight : set.horizontalHeight;
}

// Works in two steps: sizes first, with all windows at 0,0, then PlaceRulers moves them to the
// remembered ruler position. Here the rulers span the whole frame and run under the corner, unlike
// in the thickness layout.
void WRuler::Layout(const RECT& frame, IWindowMover& mover) {
    if (!m_provider || !m_data) return;
    const int rulerWidth = VerticalRulerWidth(), rulerHeight = HorizontalRulerHeight();
    if (m_horizontal.m_hWnd)
        mover.MoveWindow(m_horizontal.m_hWnd, RECT{0, 0, Width(frame), rulerHeight});
    if (m_vertical.m_hWnd) mover.MoveWindow(m_vertical.m_hWnd, RECT{0, 0, rulerWidth, Height(frame)});
    if (m_corner.m_hWnd) mover.MoveWindow(m_corner.m_hWnd, RECT{0, 0, rulerWidth, rulerHeight});
    // The sizes are noted so that PlaceRulers can use them instead of reading the windows, which
    // would give the old sizes if the mover has not yet applied its moves.
    m_pendingSize[kRulerHorizontal] = SIZE{Width(frame), rulerHeight};
    m_pendingSize[kRulerVertical] = SIZE{rulerWidth, Height(frame)};
    m_pendingSize[kRulerCorner] = SIZE{rulerWidth, rulerHeight};
    m_sizesPending = true;
    for (CWnd* window : {&m_horizontal, &m_vertical, &m_corner}) InvalidateWindow(*window, false);
    // An axis without its ruler window starts from 0, not from the position stored for it.
    const POINT position{m_vertical.m_hWnd ? m_data->rulerPosX : 0, m_horizontal.m_hWnd ? m_data->rulerPosY : 0};
    PlaceRulers(position, frame, mover);
}

// Keeps the corner point within the frame, then puts the horizontal ruler at its y, the vertical
// ruler at its x and the corner at both. The clamped point is written back to the data, so the
// next layout starts from it.
void WRuler::PlaceRulers(POINT position, const RECT& frame, IWindowMover& mover) {
    if (!m_data) return;
    const int rulerWidth = VerticalRulerWidth(), rulerHeight = HorizontalRulerHeight();
    // With a frame from 0 to 400 and a ruler 20 wide, a wanted x of 500 becomes 381. If the frame
    // is narrower than the ruler, the outer max wins and x is the frame's left edge.
    const int x = std::max<int>(frame.left, std::min<int>(position.x, frame.right - rulerWidth + 1));
    const int y = std::max<int>(frame.top, std::min<int>(position.y, frame.bottom - rulerHeight + 1));
    auto place = [&](WRulerWnd& window, int kind, int left, int top) {
        if (!window.m_hWnd) return;
        SIZE size;
        // Pending sizes serve a single placement. Outside a layout the windows keep the size they
        // have on screen.
        if (m_sizesPending) {
            size = m_pendingSize[kind];
        } else {
            RECT r;
            ::GetWindowRect(window.m_hWnd, &r);
            size = SIZE{Width(r), Height(r)};
        }
        mover.MoveWindow(window.m_hWnd, RECT{left, top, left + size.cx, top + size.cy});
    };
    place(m_horizontal, kRulerHorizontal, frame.left, y);
    place(m_vertical, kRulerVertical, x, frame.top);
    place(m_corner, kRulerCorner, x, y);
    m_sizesPending = false;
    m_data->rulerPosX = x;
    m_data->rulerPosY = y;
    for (CWnd* window : {&m_horizontal, &m_vertical, &m_corner}) InvalidateWindow(*window, false);
}

void WRuler::Invalidate() {
    for (WRulerWnd* window : {&m_horizontal, &m_vertical, &m_corner}) {
        InvalidateWindow(*window, true);
        window->DropCurrentDC();
    }
}

// The unit is remembered in m_unit even without data, for CreateWindows to apply later. Only a
// change on the horizontal axis can reset the subdivision base.
void WRuler::ApplyUnit(int axis, int unit) {
    m_unit[axis] = unit;
    if (!m_data) return;
    const bool changed = m_data->unit[axis] != unit;
    m_data->unit[axis] = unit;
    // A base derived from the old horizontal unit no longer fits the new one;
    // a base the owner chose stays.
    if (changed && axis == kRulerAxisHorizontal && m_data->derivedSubdivisionBase != 0 &&
        m_data->subdivisionBase == m_data->derivedSubdivisionBase) {
        // Zero means not yet derived: GetSubdivisionBase then works out a base from the new unit
        // on its next call.
        m_data->subdivisionBase = 0;
        m_data->derivedSubdivisionBase = 0;
    }
}

bool WRuler::SetHorizontalUnit(int unit) {
    // Returns early only if the remembered unit and the one in the data both match, so a
    // difference between the two is still put right.
    if (m_unit[kRulerAxisHorizontal] == unit && (!m_data || m_data->unit[kRulerAxisHorizontal] == unit)) return true;
    ApplyUnit(kRulerAxisHorizontal, unit);
    InvalidateWindow(m_corner, true);
    InvalidateWindow(m_horizontal, true);
    return true;
}

bool WRuler::SetVerticalUnit(int unit) {
    if (m_unit[kRulerAxisVertical] == unit && (!m_data || m_data->unit[kRulerAxisVertical] == unit)) return true;
    ApplyUnit(kRulerAxisVertical, unit);
    InvalidateWindow(m_corner, true);
    InvalidateWindow(m_vertical, true);
    return true;
}

// Derives the base from the horizontal unit on first use and notes the result in
// derivedSubdivisionBase, by which ApplyUnit tells it from a base set by the owner.
int WRuler::GetSubdivisionBase() {
    if (!m_data) return 0;
    if (m_data->subdivisionBase == 0) {
        m_data->subdivisionBase = RulerSubdivisionBase(m_data->unit[kRulerAxisHorizontal]);
        m_data->derivedSubdivisionBase = m_data->subdivisionBase;
    }
    return m_data->subdivisionBase;
}

void WRuler::SetSubdivisionBase(int base) {
    if (!m_data) return;
    m_data->subdivisionBase = base;
    // Clearing the derived value marks the base as chosen, so a later unit change leaves it alone.
    m_data->derivedSubdivisionBase = 0;
}

// Stores the text layout in m_textInfo, which outlives a missing record, then copies it to the
// working copy in the data. Columns are kept by axis: index 1 along the horizontal ruler, index 0
// along the vertical one.
void WRuler::SetTextInfo(int direction, const RulerColumns& columns, int frameLengthAcross,
                         const RulerIndents& indents, const RulerTabs& tabs, int rightToLeft) {
    // Any direction other than 0 counts as horizontal text and is stored as 1.
    const int along = direction == 0 ? 0 : 1;
    m_textInfo.columns[along] = columns;
    // Across the text there are no real columns, so the frame's length stands as a single column
    // on the other ruler.
    RulerColumns across;
    across.count = 1;
    across.columns[0].width = frameLengthAcross;
    m_textInfo.columns[1 - along] = across;
    m_textInfo.indents = indents;
    m_textInfo.tabs = tabs;
    m_textInfo.direction = along;
    m_textInfo.rightToLeft = rightToLeft;
    if (!m_data) return;
    // The painted marker rectangles of the working copy stay until the next paint.
    const RECT first = m_data->textInfo.firstLineMarker, left = m_data->textInfo.leftMarker,
               right = m_data->textInfo.rightMarker;
    m_data->textInfo = m_textInfo;
    m_data->textInfo.firstLineMarker = first, m_data->textInfo.leftMarker = left;
    m_data->textInfo.rightMarker = right;
    // Has to follow the copy, since the text area is computed from the columns and direction in
    // the data.
    RecomputeTextArea();
    Invalidate();
}

// Computes the pixel band of the text frame on each ruler, then the part of it that the current
// column covers along the text direction. Everything is in the ruler windows' own coordinates, and
// a ruler without a window keeps its old band.
void WRuler::RecomputeTextArea() {
    if (!m_data) return;
    WRulerData& d = *m_data;
    const RulerTextInfo& info = d.textInfo;
    // Converts a length in internal units, scaled by the zoom of the axis, to whole pixels.
    auto pixels = [&](int axis, double internal) {
        return Round(RulerUnits::ConvertBaseToUnit(RulerUnits::kPixel, d.resolutionMultiplier * d.resolution[axis],
                                           internal * d.scale[axis]));
    };
    // Adds widths and the gutters between columns, leaving out the gutter after the last one.
    // Widths 1000 and 1000 with a gutter of 200 give 2200 units.
    auto bandLength = [&](int axis, const RulerColumns& columns) {
        double total = 0;
        const int count = std::clamp(columns.count, 0, RulerColumns::kMaxColumns);
        for (int i = 0; i < count; ++i) total += columns.columns[i].width + (i + 1 < count ? columns.columns[i].gutter : 0);
        return pixels(axis, total);
    };
    // The bands start at the text frame's origin, in each ruler's own coordinates.
    if (m_horizontal.m_hWnd) {
        const POINT start = m_horizontal.FromView(POINT{d.textOriginX, 0});
        d.horizontalBand.left = start.x;
        d.horizontalBand.right = start.x + bandLength(kRulerAxisHorizontal, info.columns[1]);
    }
    if (m_vertical.m_hWnd) {
        const POINT start = m_vertical.FromView(POINT{0, d.textOriginY});
        d.verticalBand.top = start.y;
        d.verticalBand.bottom = start.y + bandLength(kRulerAxisVertical, info.columns[0]);
    }
    const bool horizontalText = info.direction != 0;
    const int axis = horizontalText ? kRulerAxisHorizontal : kRulerAxisVertical;
    const RulerColumns& columns = info.columns[horizontalText ? 1 : 0];
    const RECT band = horizontalText ? d.horizontalBand : d.verticalBand;
    const int bandStart = horizontalText ? band.left : band.top;
    const int bandEnd = horizontalText ? band.right : band.bottom;
    // Limits the count to the size of the column array, whatever number the caller supplied.
    const int count = std::clamp(columns.count, 0, RulerColumns::kMaxColumns);
    int start = bandStart, end = bandEnd;
    if (count > 0) {
        // The current column may be left over from a layout with more columns: index 3 of two
        // columns becomes 1.
        const int current = std::clamp(d.currentColumn, 0, count - 1);
        double before = 0;
        if (info.rightToLeft) {
            // For right-to-left text the column is measured from the far end of the band. Take
            // widths of 1000, a gutter of 200, ten units to the pixel and a band from 0 to 220:
            // for column 0 the loop sums 1200 units, so the column ends at 220 - 120 = 100 and
            // starts at 0.
            for (int i = count - 1; i > current; --i) before += columns.columns[i].width + columns.columns[i - 1].gutter;
            end = bandEnd - pixels(axis, before);
            start = end - pixels(axis, columns.columns[current].width);
        } else {
            // From the near end the same band gives column 1 a start of 120 and an end of 220. The
            // gutter added is the one that follows each earlier column.
            for (int i = 0; i < current; ++i) before += columns.columns[i].width + columns.columns[i].gutter;
            start = bandStart + pixels(axis, before);
            end = start + pixels(axis, columns.columns[current].width);
        }
    }
    // Across the text the area takes the edges of the band unchanged.
    if (horizontalText)
        d.textArea = RECT{start, band.top, end, band.bottom};
    else
        d.textArea = RECT{band.left, start, band.right, end};
}

// Gives the view coordinate at which the ruler's value 0 lies. Outside the text style this is the
// stored origin; in text style it is the start of the current column along the text, and the text
// frame's origin across it.
double WRuler::AxisOrigin(int axis) const {
    if (!m_data) return 0;
    const WRulerData& d = *m_data;
    if (d.style != kRulerStyleText) return axis == kRulerAxisHorizontal ? d.originX : d.originY;
    const bool horizontalText = d.textInfo.direction != 0;
    if (axis == kRulerAxisHorizontal) {
        if (!horizontalText) return d.textOriginX;
        // Right-to-left text counts from the right edge of the column. The text area is in ruler
        // coordinates, hence the mapping back to the view.
        const int x = d.textInfo.rightToLeft ? d.textArea.right : d.textArea.left;
        return m_horizontal.ToView(POINT{x, 0}).x;
    }
    if (horizontalText) return d.textOriginY;
    const int y = d.textInfo.rightToLeft ? d.textArea.bottom : d.textArea.top;
    return m_vertical.ToView(POINT{0, y}).y;
}

// Converts a value in the ruler's display unit to a view pixel. A value of 3 at scale 2 is
// converted as 6 units, and the axis origin is added before rounding, so a fractional origin
// counts.
int WRuler::ValueToPixel(int axis, double value) const {
    if (!m_data) return 0;
    const WRulerData& d = *m_data;
    return Round(RulerUnits::ConvertUnitToUnit(RulerUnits::kPixel, d.unit[axis], d.resolution[axis], value * d.scale[axis]) +
                 AxisOrigin(axis));
}

double WRuler::PixelToValue(int axis, int pixel) const {
    // A scale of 0 would mean a division by zero below, so it answers 0.
    if (!m_data || m_data->scale[axis] == 0) return 0;
    const WRulerData& data = *m_data;
    return RulerUnits::ConvertUnitToUnit(data.unit[axis], RulerUnits::kPixel, data.resolution[axis], pixel - AxisOrigin(axis)) /
           data.scale[axis];
}

// Converts internal text units to a pixel in the ruler window, counted from the start of the text
// area. Unlike ValueToPixel it applies the resolution multiplier and gives ruler coordinates, not
// view ones. A length that comes to 100 pixels in a text area starting at 30 gives 130.
int WRuler::InternalToPixel(int axis, double internal) const {
    if (!m_data) return 0;
    const WRulerData& data = *m_data;
    const int start = axis == kRulerAxisHorizontal ? data.textArea.left : data.textArea.top;
    return Round(RulerUnits::ConvertBaseToUnit(RulerUnits::kPixel, data.resolutionMultiplier * data.resolution[axis],
                                       internal * data.scale[axis])) +
           start;
}

// The inverse of InternalToPixel, with the same start and multiplier; the two must change
// together.
double WRuler::PixelToInternal(int axis, int pixel) const {
    if (!m_data || m_data->scale[axis] == 0) return 0;
    const WRulerData& data = *m_data;
    const int start = axis == kRulerAxisHorizontal ? data.textArea.left : data.textArea.top;
    return RulerUnits::ConvertUnitToBase(RulerUnits::kPixel, data.resolutionMultiplier * data.resolution[axis], pixel - start) /
           data.scale[axis];
}

// The point is remembered in any case, but during a drag the shared cursor position stays
// untouched, so pointer tracking does not interfere with the drag.
void WRuler::SetMarker(POINT point) {
    m_marker = point;
    if (!m_data || m_data->dragState != kRulerIdle) return;
    m_data->cursor = point;
    UpdateTracking();
}

void WRuler::UpdateTracking() {
    if (m_horizontal.m_hWnd) m_horizontal.UpdateTracking();
    if (m_vertical.m_hWnd) m_vertical.UpdateTracking();
}

// An index out of range is ignored; a null pointer removes the behaviour.
void WRuler::SetBehavior(Behavior which, std::shared_ptr<WBehavior> behavior) {
    if (which >= 0 && which < kBehaviorCount) m_behaviors[which] = std::move(behavior);
}

std::shared_ptr<WBehavior> WRuler::GetBehavior(Behavior which) const {
    return which >= 0 && which < kBehaviorCount ? m_behaviors[which] : nullptr;
}

// Drop slot 0 takes the horizontal guidelines, slot 1 the vertical ones.
void WRuler::SetDropBehavior(int slot, std::shared_ptr<WDropPointBehavior> behavior) {
    // Slots 0 and 1 share storage with SetBehavior, so whichever of the two was called last
    // decides. Higher slots have an array of their own, offset by 2.
    if (slot == 0)
        m_behaviors[kHorizontalGuidelineBehavior] = std::move(behavior);
    else if (slot == 1)
        m_behaviors[kVerticalGuidelineBehavior] = std::move(behavior);
    else if (slot >= 2 && slot < kDropSlots)
        m_extraDrops[slot - 2] = std::move(behavior);
}

// The cast gives null if SetBehavior stored something other than a drop behaviour in the shared
// place.
std::shared_ptr<WDropPointBehavior> WRuler::GetDropBehavior(int slot) const {
    if (slot == 0) return std::dynamic_pointer_cast<WDropPointBehavior>(m_behaviors[kHorizontalGuidelineBehavior]);
    if (slot == 1) return std::dynamic_pointer_cast<WDropPointBehavior>(m_behaviors[kVerticalGuidelineBehavior]);
    if (slot >= 2 && slot < kDropSlots) return m_extraDrops[slot - 2];
    return nullptr;
}

void WRuler::SetOriginBehavior(std::shared_ptr<WDropPointBehavior> behavior) {
    m_behaviors[kOriginMovedBehavior] = std::move(behavior);
}

std::shared_ptr<WDropPointBehavior> WRuler::GetOriginBehavior() const {
    return std::dynamic_pointer_cast<WDropPointBehavior>(m_behaviors[kOriginMovedBehavior]);
}

// Hands the point to a behaviour that can take one and runs any other through its plain Do. False
// means that none was set or that it answered 0.
bool WRuler::RunPointBehavior(Behavior which, POINT point) {
    std::shared_ptr<WBehavior> behavior = m_behaviors[which];  // may replace itself while it runs
    if (!behavior) return false;
    if (auto* drop = dynamic_cast<WDropPointBehavior*>(behavior.get())) return drop->Drop(point) != 0;
    return behavior->Do() != 0;
}

bool WRuler::RunBehavior(Behavior which) {
    // The local copy keeps the behaviour alive if it removes or replaces itself while running.
    std::shared_ptr<WBehavior> behavior = m_behaviors[which];
    return behavior && behavior->Do() != 0;
}

int WRuler::GuidelinesSetupDialog() {
    // Only the first context behaviour that is set runs, in the order vertical, horizontal,
    // corner. The answer is 1 even if none was set.
    for (Behavior which : {kVerticalContextBehavior, kHorizontalContextBehavior, kCornerContextBehavior}) {
        if (m_behaviors[which]) {
            RunBehavior(which);
            break;
        }
    }
    return 1;
}

// The ruler accepts no dragged data: this and the three handlers below answer zero or false
// whatever is offered.
uint32_t WRuler::OnDragEnter(const QvoClip::DataPtr&, uint32_t, POINT) { return 0; }
uint32_t WRuler::OnDragOver(const QvoClip::DataPtr&, uint32_t, POINT) { return 0; }
bool WRuler::OnDrop(const QvoClip::DataPtr&, uint32_t, POINT) { return false; }
uint32_t WRuler::OnDropEx(const QvoClip::DataPtr&, uint32_t, uint32_t, POINT) { return 0; }

// Needs m_data, which OnRulerNotification has checked. Dragging the horizontal ruler changes only
// y, dragging the vertical one only x, and dragging the corner both.
void WRuler::RecordRelocation(int source) {
    WRulerData& d = *m_data;
    // The drop point is the view's; the ruler position is the frame's.
    POINT point = d.dropPoint;
    // Converts the drop point from the view to the window holding the rulers, because PlaceRulers
    // works in that window's coordinates.
    if (d.view && d.view->m_hWnd && m_corner.m_hWnd)
        ::MapWindowPoints(d.view->m_hWnd, ::GetParent(m_corner.m_hWnd), &point, 1);
    POINT recorded = m_corner.GetRecordedPosition();
    if (source == kRulerSourceHorizontal || source == kRulerSourceCorner) recorded.y = point.y, d.rulerPosY = point.y;
    if (source == kRulerSourceVertical || source == kRulerSourceCorner) recorded.x = point.x, d.rulerPosX = point.x;
    m_corner.SetRecordedPosition(recorded);
    m_verticalPlacement = kFree;
    m_horizontalPlacement = kFree;
}

void WRuler::FinishOriginDrag() {
    WRulerData& d = *m_data;
    if (d.crossLineHook) d.crossLineHook(d.hookContext, d.rawDropPoint, false);
    if (d.view && d.view->m_hWnd) d.view->Invalidate(FALSE);
}

// Answers 0 for another control's notification and 1 for the rulers' own, including codes that
// need no action. The low word of wParam is the control id and the high word the code; the source
// window and the points come from the shared record.
LRESULT WRuler::OnRulerNotification(WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    if (LOWORD(wParam) != WRulerData::kControlId) return 0;
    if (!m_data) return 1;
    WRulerData& d = *m_data;
    const int code = HIWORD(wParam);
    const int source = d.notifyArgument;
    auto sourceWindow = [&]() -> WRulerWnd* {
        switch (source) {
            case kRulerSourceHorizontal:
                return GetRulerWindow(kRulerHorizontal);
            case kRulerSourceVertical:
                return GetRulerWindow(kRulerVertical);
            case kRulerSourceCorner:
                return GetRulerWindow(kRulerCorner);
            default:
                return nullptr;
        }
    };
    switch (code) {
        case WRulerWnd::kNotifyRelocateBegin:
        case WRulerWnd::kNotifyDragBegin:
        case WRulerWnd::kNotifyAltDragBegin:
            // The source window starts the drag itself, from the recorded press point. A source
            // without a window starts none.
            if (WRulerWnd* window = sourceWindow()) {
                const int kind = code == WRulerWnd::kNotifyRelocateBegin ? 1 : code == WRulerWnd::kNotifyDragBegin ? 0 : 6;
                window->BeginDrag(kind, source, d.pressPoint);
            }
            break;
        case WRulerWnd::kNotifyRelocated:
        case WRulerWnd::kNotifyShiftDoubleClick:
            // The new position has to be recorded before the behaviour runs, as a layout started
            // by it reads rulerPosX and rulerPosY.
            RecordRelocation(source);
            RunBehavior(kRulerDropBehavior);
            break;
        case WRulerWnd::kNotifyDropped:
            if (source == kRulerSourceHorizontal) {
                RunPointBehavior(kHorizontalGuidelineBehavior, d.dropPoint);
            } else if (source == kRulerSourceVertical) {
                RunPointBehavior(kVerticalGuidelineBehavior, d.dropPoint);
            } else if (source == kRulerSourceCorner) {
                // The raw drop point becomes the new origin and the rulers are invalidated before
                // the behaviour runs, so the behaviour already finds the new origin in the data.
                d.originX = d.rawDropPoint.x;
                d.originY = d.rawDropPoint.y;
                for (CWnd* window : {&m_corner, &m_horizontal, &m_vertical}) InvalidateWindow(*window, true);
                RunPointBehavior(kOriginMovedBehavior, d.dropPoint);
                FinishOriginDrag();
            }
            break;
        case WRulerWnd::kNotifyAltDropped:
            // An Alt drag swaps the kinds: from the horizontal ruler it runs the vertical
            // guideline behaviour, and the other way round.
            if (source == kRulerSourceHorizontal) RunPointBehavior(kVerticalGuidelineBehavior, d.dropPoint);
            if (source == kRulerSourceVertical) RunPointBehavior(kHorizontalGuidelineBehavior, d.dropPoint);
            break;
        case WRulerWnd::kNotifyRulerDoubleClick:
        case WRulerWnd::kNotifyRulerSetup:
            OnRulerSetup();
            break;
        case WRulerWnd::kNotifyCornerDoubleClick:
            OnCornerDoubleClick();
            break;
        case WRulerWnd::kNotifyIndentsSet:
            // The notification itself carries no indents; they are read from the working copy in
            // the shared record. Columns, tabs and the previews below work the same way.
            SetIndents(d.textInfo.indents);
            break;
        case WRulerWnd::kNotifyColumnsSet:
            // Picks the columns along the text direction; the other entry holds just the frame's
            // length across it.
            SetColumns(d.textInfo.columns[d.textInfo.direction != 0 ? 1 : 0]);
            break;
        case WRulerWnd::kNotifyTabsSet:
        case WRulerWnd::kNotifyTabChanged:
            SetTabs(d.textInfo.tabs);
            break;
        case WRulerWnd::kNotifyGuidelinesSetup:
            GuidelinesSetupDialog();
            break;
        case WRulerWnd::kNotifyGridSetup:
            GridSetupDialog();
            break;
        case WRulerWnd::kNotifyTabPreview:
            PreviewTabs(d.textInfo.tabs);
            break;
        case WRulerWnd::kNotifyIndentPreview:
            PreviewIndents(d.textInfo.indents);
            break;
        case WRulerWnd::kNotifyColumnPreview:
            PreviewColumns(d.textInfo.columns[d.textInfo.direction != 0 ? 1 : 0]);
            break;
        default:  // moves and Ctrl double-clicks do nothing
            break;
    }
    return 1;
}

}  // namespace Framework
