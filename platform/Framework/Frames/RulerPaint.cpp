// Painting of the ruler windows: background and edge, ticks and labels, the
// text band, the corner box, the XOR tracking lines and the drag feedback.
// Everything but the XOR lines goes through the drawing primitives, so the
// same code paints on a device context or on a raster canvas.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/RulerDrawing.h"
#include "Framework/Frames/RulerImages.h"
#include "Framework/Frames/RulerSystem.h"
#include "Framework/Frames/RulerTicks.h"
#include "Framework/Frames/RulerTransientLayer.h"
#include "Framework/Frames/RulerUnits.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "WindowSkin/WindowPainterDraw.h"
#include "WindowSkin/WindowSchemes.h"

namespace Framework {

namespace {

namespace Draw = RulerDraw;

// The window scheme's entries the rulers use.
enum SchemeEntry : int { kEdge = 11, kLight = 15, kBand = 27, kInk = 28, kBackground = 29 };

uint32_t Scheme(int entry) { return WindowPainter::Schemes().GetColour(entry); }

// The guideline feedback lies over the drawing, below the cross hair.
constexpr int kFeedbackZorder = 70;

// Most major ticks a ruler draws: beyond this the zoom leaves nothing readable.
constexpr long kMaxMajorTicks = 20000;

// Tab stop kinds (0 left, 1 right, 2 centre, 3 decimal) to tab images.
int TabImage(int kind) {
    // The image list holds decimal before centre, so the last two kinds cross over: kind 2
    // (centre) takes image 4 and kind 3 (decimal) image 3. A kind outside 0 to 3 falls back to the
    // left tab, which also keeps the index inside the table.
    static constexpr int kImages[] = {1, 2, 4, 3};
    return kind >= 0 && kind < 4 ? kImages[kind] : 1;
}

// Draws with an XOR dotted white pen, the way tracking lines and outlines are drawn.
class XorPen {
public:
    // XOR with white inverts the pixels under the line, so drawing the same line a second time
    // restores them; the erasing in the methods below rests on this. The transparent mode leaves
    // the gaps between the dots untouched, and the null brush would keep closed shapes unfilled.
    explicit XorPen(HDC dc) : m_dc(dc) {
        m_pen = CreatePen(PS_DOT, 0, RGB(255, 255, 255));
        m_oldPen = SelectObject(dc, m_pen);
        m_oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        m_oldRop = SetROP2(dc, R2_XORPEN);
        m_oldMode = SetBkMode(dc, TRANSPARENT);
    }
    // The old pen goes back before the delete because GDI does not delete a pen that is still
    // selected. The device context must therefore still be valid when this object goes.
    ~XorPen() {
        SetBkMode(m_dc, m_oldMode);
        SetROP2(m_dc, m_oldRop);
        SelectObject(m_dc, m_oldBrush);
        SelectObject(m_dc, m_oldPen);
        DeleteObject(m_pen);
    }
    // A copy would restore the old objects twice and delete the pen twice.
    XorPen(const XorPen&) = delete;
    XorPen& operator=(const XorPen&) = delete;

private:
    // Borrowed: whoever obtained the device context releases it, after this object is gone.
    HDC m_dc;
    HPEN m_pen;
    HGDIOBJ m_oldPen, m_oldBrush;
    int m_oldRop, m_oldMode;
};

// GDI leaves out the end pixel, so a line to view.right covers the pixels up to view.right - 1.
void XorLine(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

}  // namespace

// Erases the tracking line, paints, then draws the line again at the saved cursor. Without ruler
// data the base class handles the message, so the window is still validated.
void WRulerWnd::OnPaint() {
    WRulerData* d = GetData();
    if (!d) {
        CWnd::OnPaint();
        return;
    }
    // A paint follows an invalidation, which may have replaced the surface.
    m_currentDC.reset();
    // The XOR lines go before painting and come back after it, so exactly
    // one tracking line is left whatever part is repainted.
    // The drag feedback lies on the view and is left alone.
    const POINT cursor = d->cursor;
    // An x of -1 means no cursor. With a line at 40, UpdateTrackingLine now draws once more at 40,
    // which removes it, and notes -1; after the paint the restored cursor brings it back. Erasing
    // only after the paint would leave a stray line wherever the background had been renewed.
    d->cursor = POINT{-1, 0};
    UpdateTrackingLine();
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    // The device context belongs to BeginPaint and EndPaint, so the wrapper is detached from it
    // before it is deleted. EndPaint runs even when attaching fails, since each BeginPaint needs
    // its match.
    if (__CGIDC* context = CgiAttachHDC(dc)) {
        PaintRuler(context);
        CgiDetachHDC(context);
        CgiDeleteDC(context);
    }
    ::EndPaint(m_hWnd, &ps);
    // The data is fetched again instead of using d, so a ruler that has lost its data in the
    // meantime is not written to.
    if (WRulerData* still = GetData()) {
        still->cursor = cursor;
        UpdateTrackingLine();
    }
}

BOOL WRulerWnd::OnEraseBkgnd(HDC) { return TRUE; }  // the paint covers everything

void WRulerWnd::PaintRuler(__CGIDC* dc) {
    WRulerData* d = GetData();
    if (!d || !Draw::CanDraw(dc)) return;
    // Each ruler window has its own draw state, indexed by its kind. It outlives the paint, so the
    // current point of an earlier paint is declared void here.
    d->drawStates[m_kind].pointValid = false;
    if (d->style == kRulerStyleText && m_owner) {
        // The band and text area follow the ruler's place.
        RECT client;
        GetClientRect(&client);
        // Only the extent across the ruler is taken from the window; the ends along it stay as
        // they were set. The text area is recomputed before any painting because PaintTextMarkers
        // places tabs and indents by it.
        if (m_kind == kRulerHorizontal) d->horizontalBand.top = client.top, d->horizontalBand.bottom = client.bottom;
        if (m_kind == kRulerVertical) d->verticalBand.left = client.left, d->verticalBand.right = client.right;
        m_owner->RecomputeTextArea();
    }
    switch (m_kind) {
        case kRulerHorizontal:
            PaintHorizontalRuler(dc);
            break;
        case kRulerVertical:
            PaintVerticalRuler(dc);
            break;
        default:
            PaintCorner(dc);
            break;
    }
}

void WRulerWnd::PaintHorizontalRuler(__CGIDC* dc) { PaintStrip(dc, true); }
void WRulerWnd::PaintVerticalRuler(__CGIDC* dc) { PaintStrip(dc, false); }

// A ruler along the view's top (horizontal) or its left side: its edge
// toward the view, the text band in text mode, ticks and labels, then the
// text band's markers.
void WRulerWnd::PaintStrip(__CGIDC* dc, bool horizontal) {
    // The steps paint over one another, so their order matters: the background would wipe out
    // anything drawn before it, and the band's markers come last to lie above the ticks.
    WRulerData* d = GetData();
    if (!d || !Draw::CanDraw(dc)) return;
    RulerDrawState& state = d->drawStates[m_kind];
    RECT client;
    GetClientRect(&client);
    WWindowPainter::FillSolidRect(dc, client, Scheme(kBackground));
    {
        // The inner block ends the pen's life before the band is drawn, which puts the previous
        // pen back at once.
        Draw::ScopedPen edge(dc, state, Draw::SolidPen(dc, Scheme(kEdge)));
        if (edge.Selected()) {
            if (horizontal)
                Draw::Line(dc, state, client.left, client.bottom - 1, client.right, client.bottom - 1);
            else
                Draw::Line(dc, state, client.right - 1, client.top, client.right - 1, client.bottom);
        }
    }
    if (d->style == kRulerStyleText) {
        const RECT band = horizontal ? d->horizontalBand : d->verticalBand;
        WWindowPainter::FillSolidRect(dc, band, Scheme(kBand));
        // The ink frame is drawn only on a context without a canvas; on a canvas the band is just
        // its fill.
        if (!dc->hasSkCanvas()) {
            Draw::ScopedPen frame(dc, state, Draw::SolidPen(dc, Scheme(kInk)));
            if (frame.Selected()) {
                // The right and bottom of a RECT lie just outside it, hence the - 1. The three
                // following strokes continue from the current point this line leaves behind, so
                // nothing may move that point in between.
                Draw::Line(dc, state, band.left, band.top, band.right - 1, band.top);
                Draw::LineTo(dc, state, band.right - 1, band.bottom - 1);
                Draw::LineTo(dc, state, band.left, band.bottom - 1);
                Draw::LineTo(dc, state, band.left, band.top);
            }
        }
    }
    PaintTicksAndLabels(dc, client, horizontal);
    if (d->style == kRulerStyleText) PaintTextMarkers(dc, horizontal);
}

// Works in three passes: build the labels and find how many ticks one label needs, draw ticks and
// labels from the first major step to the last, then add the unit. Colours, background mode and
// font are put back at the end.
void WRulerWnd::PaintTicksAndLabels(__CGIDC* dc, const RECT& client, bool horizontal) {
    WRulerData* d = GetData();
    if (!d || !m_owner) return;
    RulerDrawState& state = d->drawStates[m_kind];
    const RulerSet& set = GetRulerSet();
    const int axis = horizontal ? kRulerAxisHorizontal : kRulerAxisVertical;
    const int majorLength = set.majorTickLength - (d->style == kRulerStyleShortTicks ? 1 : 0);

    const int oldMode = Draw::SetBackgroundMode(dc, state, Draw::kTransparent);
    const uint32_t oldBack = Draw::SetBackgroundColour(dc, state, Scheme(kBackground));
    const uint32_t oldText = Draw::SetTextColour(dc, state, Scheme(kInk));
    // The font for vertical labels is optional; without it the vertical ruler uses the common
    // label font.
    HFONT font = !horizontal && set.verticalLabelFont ? set.verticalLabelFont : set.labelFont;
    HDC textDc = dc->getCgiHDC();
    // Selected only where there is a device context; on a pure canvas the text calls get the font
    // as an argument. A null oldFont means there is nothing to put back at the end.
    HGDIOBJ oldFont = font && textDc ? SelectObject(textDc, font) : nullptr;
    auto extent = [&](const QvoString& text) { return Draw::TextExtent(dc, font, text, false); };

    const int start = horizontal ? client.left : client.top;
    const int end = horizontal ? client.right : client.bottom;
    // The view coordinate of this window's own origin. The owner's conversions work in view
    // pixels, so this is added before asking for a value and taken off after asking for a pixel:
    // with an offset of -20, view pixel 100 is window pixel 120.
    const int offset = horizontal ? ToView(POINT{0, 0}).x : ToView(POINT{0, 0}).y;
    // Ticks stand on this line, 3 pixels inside the edge toward the view, and grow away from the
    // view. In a window 20 high it is 17, and a major tick of length 5 reaches up to 12.
    const int baseLine = horizontal ? client.bottom - 3 : client.right - 3;

    // The unit label at the ruler's end; labels (and in the text style ticks) stop before it.
    const QvoString unitText = QvoString(L" ") + RulerUnits::UnitAsString(d->unit[axis]) + L" ";
    int unitEnd = end;
    if (horizontal && d->verticalWindow && d->verticalWindow->m_hWnd) {
        // A vertical ruler pushed over the right end hides that end.
        RECT vertical;
        ::GetWindowRect(d->verticalWindow->m_hWnd, &vertical);
        POINT corners[2] = {{vertical.left, vertical.top}, {vertical.right, vertical.bottom}};
        ::MapWindowPoints(nullptr, m_hWnd, corners, 2);
        // Applies only when this ruler's end lies within the visible vertical ruler. With an end
        // of 800 and a vertical ruler from 785 to 805, the unit label ends at 785.
        if (corners[0].x <= end && end <= corners[1].x && ::IsWindowVisible(d->verticalWindow->m_hWnd))
            unitEnd = corners[0].x;
    }
    const int unitLength = extent(unitText).cx;  // vertical text is measured along its length too
    const int unitStart = unitEnd - unitLength;
    // A window too short for the unit label goes without it, and labels and ticks may then run to
    // the end. Otherwise, with an end of 800 and a unit 30 wide, labels stop before 770, while
    // ticks outside the text style still run on to 800.
    const bool unitShown = unitStart > start;
    const int labelLimit = unitShown ? unitStart : end;
    const int tickLimit = d->style == kRulerStyleText && unitShown ? unitStart : end;

    {
        Draw::ScopedPen ink(dc, state, Draw::SolidPen(dc, Scheme(kInk)));
        const bool ticks = ink.Selected();
        // Without a selected pen the ticks are dropped, but the labels are still laid out and
        // written.
        auto tick = [&](int p, int top) {
            if (!ticks) return;
            if (horizontal)
                Draw::Line(dc, state, p, baseLine, p, top);
            else
                Draw::Line(dc, state, baseLine, p, top, p);
        };
        const int base = m_owner->GetSubdivisionBase();
        RulerMajorStep major = ChooseMajorStep(d->unit[axis], d->resolution[axis], d->scale[axis], base);
        // Written to the shared data before the validity check, so it follows the latest paint
        // even when no ticks can be drawn.
        d->minorStep[axis] = major.minorInternal;
        if (major.IsValid()) {
            RulerStep& step = major.step;
            const double S = step.step;
            const int n = major.subdivisions;
            // The values at the two ends of the window, from which the range of whole multiples of
            // the step follows.
            const double v0 = m_owner->PixelToValue(axis, start + offset),
                         v1 = m_owner->PixelToValue(axis, end + offset);
            const RulerTickRange range = RulerMajorRange(v0, v1, S);
            const QvoString separator = RulerUnits::SeparatorString();
            // Checked before the labels are built, so an extreme zoom costs neither the memory nor
            // the time for a huge list. An empty range leaves just the unit label.
            if (range.last >= range.first && range.last - range.first <= kMaxMajorTicks) {
                // Every label in range, to find the widest.
                std::vector<QvoString> labels;
                labels.reserve(size_t(range.last - range.first + 1));
                size_t longest = 0;
                for (long k = range.first; k <= range.last; ++k) {
                    labels.push_back(RulerLabelText(step, k, n, d->fractionMode, separator));
                    longest = std::max(longest, labels.back().GetLength());
                }
                // The first label with the greatest number of characters stands for the widest, so
                // one measurement is enough here. Of 8, 9, 10 and 11 it is 10 that is measured.
                int labelWidth = 0;
                for (const QvoString& label : labels)
                    if (label.GetLength() == longest) {
                        labelWidth = extent(label).cx;
                        break;
                    }
                // The pixels between two neighbouring major ticks, less the gap kept between
                // labels. The absolute value makes it independent of the direction in which the
                // values grow.
                const int spacing =
                    std::abs(m_owner->ValueToPixel(axis, 2 * S) - m_owner->ValueToPixel(axis, S)) - set.labelGap;
                // Counted from zero, not from the first visible tick, so scrolling does not change
                // which ticks carry labels. An interval of 5 labels the ticks -5, 0 and 5; zero or
                // less labels none and also keeps the modulo below from dividing by zero.
                const int every = RulerLabelInterval(spacing, labelWidth);
                // The end of the last label drawn plus the gap. The starting value lets the first
                // label pass whatever its position.
                int marker = INT_MIN;
                struct Span {
                    int from, to;
                };
                std::vector<Span> drawnLabels;
                const int labelDepth = extent(L"0").cy;  // how far a label reaches into the ruler
                for (long k = range.first; k <= range.last; ++k) {
                    const int p = m_owner->ValueToPixel(axis, k * S) - offset;
                    // Ticks on the window's first pixel or beyond the limit are left out, but
                    // their labels are still considered, since a label may reach into the visible
                    // part.
                    if (p > start && p < tickLimit) tick(p, baseLine - majorLength);
                    if (every > 0 && k % every == 0) {
                        const QvoString& label = labels[size_t(k - range.first)];
                        const int width = extent(label).cx;
                        // How far the text reaches before the tick: up to the
                        // separator, or half the label.
                        const size_t sep = separator.IsEmpty() ? QvoString::npos : label.Find(separator.view());
                        // For 2.50 this is the width of the 2 plus one pixel, which sets the
                        // separator at the tick. A label without a separator is centred instead:
                        // with a width of 14 the lead is 8.
                        const int lead = sep != QvoString::npos
                                             ? int((separator.GetLength() + 1) / 2) + extent(label.Left(sep)).cx
                                             : width / 2 + 1;
                        // Vertical labels read upwards: they start below the tick.
                        const int from = horizontal ? p - lead : p + lead - width;
                        // Both ends count along the ruler for either direction. On the vertical
                        // ruler a tick at 100 with lead 8 and width 14 gives from = 94, so the
                        // text begins at 107 and reads up to 94.
                        if (from > marker && from + width < labelLimit) {
                            if (horizontal)
                                Draw::TextOut(dc, state, font, from, client.top, label, false);
                            else
                                Draw::TextOut(dc, state, font, client.left, from + width - 1, label, true);
                            // With from = 94, width 14 and a gap of 4 this becomes 112, so the
                            // next label must begin at 113 or later.
                            marker = from + width + set.labelGap;
                            drawnLabels.push_back(Span{from, from + width});
                        }
                    }
                    // These ticks lie between major tick k - 1 and tick k, so the labels on both
                    // sides are already in drawnLabels when they are tested. With k = 3, four
                    // subdivisions and a step of 10 they stand at 22.5, 25 and 27.5.
                    for (int i = 1; i < n; ++i) {
                        const int q = m_owner->ValueToPixel(axis, (double(i) / n + double(k - 1)) * S) - offset;
                        if (q <= start || q >= tickLimit) continue;
                        const int height = MinorTickHeight(n, i, majorLength);
                        // A tick that ends below the label depth cannot touch a label, whatever
                        // its position. With labels 12 deep and the base line at 17, a height of 3
                        // reaches 14 and is drawn; a height of 6 reaches 11 and is dropped where a
                        // label covers it.
                        const int top = baseLine - height;
                        // Minor ticks give way to a label they would run into.
                        const bool underLabel = top < (horizontal ? client.top : client.left) + labelDepth &&
                                                std::any_of(drawnLabels.begin(), drawnLabels.end(),
                                                            [&](const Span& s) { return q >= s.from && q < s.to; });
                        if (!underLabel) tick(q, top);
                    }
                }
            }
        }
    }
    if (unitShown) {
        if (horizontal)
            Draw::TextOut(dc, state, font, unitStart, client.top, unitText, false);
        else
            Draw::TextOut(dc, state, font, client.left, unitEnd - 1, unitText, true);
    }
    // The draw state is kept between paints, so the former values must go back on a canvas as
    // well.
    Draw::SetBackgroundMode(dc, state, oldMode);
    Draw::SetBackgroundColour(dc, state, oldBack);
    Draw::SetTextColour(dc, state, oldText);
    if (oldFont) SelectObject(textDc, oldFont);
}

// Draws the gutters on both rulers, but tabs and indents only on the ruler that runs along the
// text. The indent rectangles are stored in the text info as they are drawn.
void WRulerWnd::PaintTextMarkers(__CGIDC* dc, bool horizontal) {
    WRulerData* d = GetData();
    if (!d || !m_owner) return;
    RulerDrawState& state = d->drawStates[m_kind];
    const RulerTextInfo& info = d->textInfo;
    // A direction other than 0 puts tabs and indents on the horizontal ruler, direction 0 on the
    // vertical one: the two tests must agree.
    const bool textAlong = (info.direction != 0) == horizontal;
    const RulerSet& set = GetRulerSet();
    const int dpi = horizontal ? set.dpiX : set.dpiY;
    auto s = [&](int n) { return WindowPainter::Metrics::ToPhysical(n, dpi); };
    const int axis = horizontal ? kRulerAxisHorizontal : kRulerAxisVertical;
    const int imageShift = horizontal ? 0 : kRulerVerticalImageOffset;
    const uint32_t imageBackground = Scheme(kBackground);
    const RECT band = horizontal ? d->horizontalBand : d->verticalBand;
    const RECT area = d->textArea;
    // Along the ruler a, across it c; on the vertical ruler x and y change places.
    const int areaStart = horizontal ? area.left : area.top, areaEnd = horizontal ? area.right : area.bottom;
    const int areaAcross = horizontal ? area.top : area.left;
    const int bandStart = horizontal ? band.left : band.top, bandEnd = horizontal ? band.right : band.bottom;
    const int bandAcross0 = horizontal ? band.top : band.left, bandAcross1 = horizontal ? band.bottom : band.right;
    // For right-to-left text a position is reflected within the text area: in an area from 100 to
    // 500, 120 becomes 480.
    auto mirror = [&](int a) { return info.rightToLeft ? areaStart + areaEnd - a : a; };
    auto toRect = [&](int a0, int c0, int a1, int c1) {
        return horizontal ? RECT{a0, c0, a1, c1} : RECT{c0, a0, c1, a1};
    };
    // Takes the position along and across the ruler and swaps them for the vertical one, where the
    // turned image is used as well.
    auto image = [&](HIMAGELIST list, int index, int a, int c) {
        const POINT at = horizontal ? POINT{a, c} : POINT{c, a};
        Draw::DrawImage(dc, list, index + imageShift, at.x, at.y, imageBackground);
    };

    // Tab stops, each the image of its kind.
    const int tabCount = info.tabs.count;
    // A count outside the table's range draws no tabs at all, so the loop cannot read past the
    // array.
    if (textAlong && d->tabsShown && set.tabImages && tabCount >= 1 && tabCount <= RulerTabs::kMaxTabs) {
        for (int i = 0; i < tabCount; ++i) {
            const RulerTab& tab = info.tabs.tabs[i];
            const int a = m_owner->InternalToPixel(axis, tab.position);
            // Ends the loop rather than skipping one tab, so positions are expected in ascending
            // order. The test comes before mirroring, so it holds for both text directions.
            if (a >= areaEnd) break;
            // Taking off 3 puts the stop column of the image on the position. The image is 8 deep
            // and starts 9 before the band's far edge, which leaves the last pixel, where the
            // frame runs, uncovered.
            image(set.tabImages, TabImage(tab.kind), mirror(a) - 3, bandAcross1 - 9);
        }
    }

    // Gutters between the columns, with grips where they are wide enough.
    const RulerColumns& columns = info.columns[horizontal ? 1 : 0];
    // Keeps the loop and the lookup of the current column within the array, whatever count was
    // stored.
    const int count = std::clamp(columns.count, 0, RulerColumns::kMaxColumns);
    double offset = 0;
    auto pixels = [&](double internal) {
        return int(std::lround(RulerUnits::ConvertBaseToUnit(
            RulerUnits::kPixel, d->resolutionMultiplier * d->resolution[axis], internal * d->scale[axis])));
    };
    // Draws an open line through the points with a pen of its own. The list must hold at least one
    // point, as the first is read unconditionally.
    auto stroke = [&](int entry, std::initializer_list<POINT> points) {
        Draw::ScopedPen pen(dc, state, Draw::SolidPen(dc, Scheme(entry)));
        if (!pen.Selected()) return;
        const POINT* p = points.begin();
        Draw::MoveTo(dc, state, p->x, p->y);
        for (++p; p != points.end(); ++p)
            Draw::LineTo(dc, state, p->x, p->y);
    };
    // Stops before the last column, whose gutter has no column after it and is not drawn.
    for (int i = 0; i + 1 < count; ++i) {
        offset += columns.columns[i].width;
        // Both ends come from the summed widths, not from rounded pixels, so rounding errors do
        // not build up over the columns. With columns of 100 and gutters of 10, the first gutter
        // runs from 100 to 110 and the second starts at 210.
        int a0 = bandStart + pixels(offset), a1 = bandStart + pixels(offset + columns.columns[i].gutter);
        // Measured back from the band's end, which also swaps the two ends: in a band from 0 to
        // 400 a gutter from 100 to 110 comes to lie from 290 to 300.
        if (info.rightToLeft)
            std::tie(a0, a1) =
                std::pair(bandEnd - pixels(offset + columns.columns[i].gutter), bandEnd - pixels(offset));
        offset += columns.columns[i].gutter;
        // Such a narrow gutter has no room for its fill, so the band stays closed there. The
        // running offset has already been advanced, so the later columns keep their places.
        if (a1 - a0 <= 3) continue;
        if (horizontal) {
            const RECT gutter{a0 + 2, band.top + 2, a1 - 1, band.bottom - 1};
            WWindowPainter::FillSolidRect(dc, gutter, Scheme(kBackground));
            if (a1 - a0 > 24) {
                // The bottom row of a grip that rises 8 pixels, centred across the band: in a
                // gutter 20 high it is 14, and the grip spans 6 to 14.
                const int y0 = gutter.top + 8 + (gutter.bottom - gutter.top - 8) / 2;
                // A grip is 4 pixels wide, so starting 3 after the left edge and 7 before the
                // right one leaves 3 pixels free on either side.
                for (int x : {int(gutter.left) + 3, int(gutter.right) - 7}) {
                    stroke(kInk, {{x, y0}, {x, y0 - 8}, {x + 3, y0 - 8}});
                    stroke(kLight, {{x + 3, y0 - 7}, {x + 3, y0}, {x + 1, y0}});
                    stroke(kBackground, {{x + 1, y0 - 1}, {x + 1, y0 - 7}});
                }
            }
        } else {
            const RECT gutter{band.left + 1, a0, band.right - 1, a1};
            // On a canvas the band's fill is left showing in the vertical gutters; only the grips
            // and the handle mark them.
            if (!dc->hasSkCanvas())
                WWindowPainter::FillSolidRect(dc, RECT{gutter.left, a0 + 2, gutter.right + 1, a1 - 1},
                                              Scheme(kBackground));
            if (a1 - a0 > 24) {
                const int x0 = gutter.left + (gutter.right - gutter.left - 8) / 2;
                // Here y is the bottom row of a grip that is 4 rows high and lies lengthwise
                // across the band.
                for (int y : {int(gutter.bottom) - 3, int(gutter.top) + 7}) {
                    stroke(kInk, {{x0, y}, {x0, y - 3}, {x0 + 8, y - 3}});
                    stroke(kLight, {{x0 + 8, y - 2}, {x0 + 8, y}, {x0 + 1, y}});
                    stroke(kBackground, {{x0 + 1, y - 1}, {x0 + 1, y - 2}});
                }
            }
        }
        // The handle appears only where columns may differ in width and the gutter has room around
        // the 12 pixel image. Half its size is taken off to centre it; in the horizontal image the
        // shaft is row 5, hence the 5 across.
        if (!columns.equalWidth && a1 - a0 >= 37 && set.indentImages)
            image(set.indentImages, 0, (a0 + a1) / 2 - (horizontal ? 6 : 5),
                  (bandAcross0 + bandAcross1) / 2 - (horizontal ? 5 : 6));
    }

    // Indent markers: first line at the top, left and right at the bottom of the band.
    if (textAlong && d->indentsShown) {
        // The right indent is measured back from this width: with a width of 600 and an indent of
        // 50 the marker stands at 550. The stored column is clamped to the existing ones, and
        // without columns the width is 0.
        const int columnWidth = count > 0 ? columns.columns[std::clamp(d->currentColumn, 0, count - 1)].width : 0;
        // Draws the image with its point on the position and returns the rectangle it covers. The
        // point is in column 4 of 9, so at a scale of 1 position 100 gives 96 to 105.
        auto marker = [&](int a, int c0, int c1, int index) {
            const int left = mirror(a) - s(4), right = left + s(9);
            if (set.indentImages) image(set.indentImages, index, left, c0);
            return toRect(left, c0, right, c1);
        };
        // The same object as info, but writable, to take the marker rectangles.
        RulerTextInfo& stored = d->textInfo;
        if (d->markerFlags & 1)
            stored.firstLineMarker =
                marker(m_owner->InternalToPixel(axis, info.indents.firstLine), areaAcross - 1, areaAcross + s(7), 3);
        if (d->markerFlags & 4)
            stored.rightMarker = marker(m_owner->InternalToPixel(axis, columnWidth - info.indents.right),
                                        bandAcross1 - s(8) - 1, bandAcross1 - 1, 2);
        // Drawn last, so the left marker lies above the others where they meet.
        if (d->markerFlags & 2)
            stored.leftMarker =
                marker(m_owner->InternalToPixel(axis, info.indents.left), bandAcross1 - s(8) - 1, bandAcross1, 1);
    }
}

void WRulerWnd::PaintCorner(__CGIDC* dc) {
    WRulerData* d = GetData();
    if (!d || !Draw::CanDraw(dc)) return;
    RulerDrawState& state = d->drawStates[m_kind];
    RECT client;
    GetClientRect(&client);
    WWindowPainter::FillSolidRect(dc, client, Scheme(kBackground));
    // The edges of the two rulers run along their bottom and right sides; this single pixel closes
    // the corner between them.
    Draw::SetPixelAt(dc, client.right - 1, client.bottom - 1, Scheme(kEdge));
    Draw::SetBackgroundColour(dc, state, Scheme(kBackground));
    Draw::SetTextColour(dc, state, Scheme(kInk));
    const RECT button{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    const int flags = (GetStyle() & WS_BORDER) ? WWindowPainter::kButtonBorder : 0;
    const RulerSet& set = GetRulerSet();
    if (d->mode != kRulerModeText) {
        // Without the image list the corner stays plain background.
        if (!set.indentImages) return;
        // The set's own image answers the name (several sets may live at once).
        WindowPainter::RegisterNamedImage(kRulerCornerImageKey, set.indentImages, kRulerCornerImage);
        WWindowPainter::DrawButton(dc, button, kRulerCornerImageKey, flags);
    } else if (set.tabImages) {
        WWindowPainter::DrawButton(dc, button, nullptr, flags);
        // The value is used as an image number directly, without TabImage; 0 stands for no choice
        // and shows the left tab. Taking 4 off the centre below fits the 8 pixel image.
        const int kind = d->defaultTabKind ? d->defaultTabKind : 1;
        Draw::DrawImage(dc, set.tabImages, kind, (button.left + button.right) / 2 - 4,
                        (button.top + button.bottom) / 2 - 4, Scheme(kBackground));
    }
}

// The window keeps only a weak reference, so callers whose use overlaps share one context, and it
// is released when the last of them lets go. The result is empty when there is no window or no
// context to be had, so callers must test it.
std::shared_ptr<__CGIDC> WRulerWnd::GetCurrentDC() {
    std::shared_ptr<__CGIDC> current = m_currentDC.lock();
    if (!current && m_hWnd) {
        if (__CGIDC* dc = CgiGetDC(m_hWnd)) {
            // The releaser carries the window handle because releasing needs the window the
            // context was obtained for.
            current = std::shared_ptr<__CGIDC>(dc, RulerCGIDCReleaserIfOwned{m_hWnd});
            m_currentDC = current;
        }
    }
    return current;
}

// Only forgets the context: a caller still holding it keeps it until done, while the next call to
// GetCurrentDC obtains a new one.
void WRulerWnd::DropCurrentDC() { m_currentDC.reset(); }

void RulerCGIDCReleaserIfOwned::operator()(__CGIDC* dc) const { CgiReleaseDC(window, dc); }

// Draws or erases, depending on whether the line is already there; UpdateTrackingLine keeps track
// of which. The outermost pixels at both ends stay free, so the line does not touch the ruler's
// edge.
void WRulerWnd::DrawTrackingLine(HDC dc, int position) {
    RECT client;
    GetClientRect(&client);
    XorPen pen(dc);
    if (m_kind == kRulerHorizontal)
        XorLine(dc, position, client.top + 1, position, client.bottom - 1);
    else
        XorLine(dc, client.left + 1, position, client.right - 1, position);
}

void WRulerWnd::UpdateTracking() {
    WRulerData* d = GetData();
    if (!d || !m_hWnd) return;
    UpdateTrackingLine();
    // A drag belongs to the ruler it started from, so the other ruler windows move just their
    // tracking lines.
    if (d->dragSource == SourceOfKind()) {
        if (d->dragState == kRulerGuidelineDragging || d->dragState == kRulerAltDragging) DrawFeedback(true);
        if (d->dragState == kRulerRelocating) DrawRelocationOutline(d->cursor);
    }
    d->previousCursor = d->cursor;
}

void WRulerWnd::UpdateTrackingLine() {
    WRulerData* d = GetData();
    if (!d || !m_hWnd || m_kind == kRulerCorner) return;
    // -1 stands for no line, both here and in m_drawnTracking. Any mode but the normal one, or a
    // missing cursor, therefore erases the line that is there.
    int position = -1;
    if (d->mode == kRulerModeNormal && d->cursor.x != -1) {
        const POINT own = FromView(d->cursor);
        position = m_kind == kRulerHorizontal ? own.x : own.y;
    }
    // Only a change along this ruler redraws its line.
    if (position == m_drawnTracking) return;
    std::shared_ptr<__CGIDC> context = GetCurrentDC();
    HDC dc = context ? context->getCgiHDC() : nullptr;
    // Leaves m_drawnTracking unchanged, so the record still matches the screen and the next call
    // tries again.
    if (!dc) return;
    // The old line is removed before the new one appears, and the record is updated last. Going
    // from 40 to 42 draws at 40, which erases, and then at 42.
    if (m_drawnTracking != -1) DrawTrackingLine(dc, m_drawnTracking);
    if (position != -1) DrawTrackingLine(dc, position);
    m_drawnTracking = position;
}

// Shows, moves or hides the guideline or origin cross over the view. The transient layer is tried
// first; if it does not take the feedback, XOR lines are drawn on the view, with the last ones
// remembered for erasing.
void WRulerWnd::DrawFeedback(bool shown) {
    WRulerData* d = GetData();
    if (!d || !d->view || !d->view->m_hWnd) return;
    RECT view;
    d->view->GetClientRect(&view);
    // An empty view would give the clamps below an upper bound under the lower one, which
    // std::clamp does not allow.
    if (view.right <= view.left || view.bottom <= view.top) return;
    const bool cross = m_kind == kRulerCorner;
    POINT start{}, end{};
    if (shown) {
        const POINT p{std::clamp<LONG>(d->cursor.x, view.left, view.right - 1),
                      std::clamp<LONG>(d->cursor.y, view.top, view.bottom - 1)};
        // A ruler drags out a line parallel to itself, and the alternative drag turns it: the
        // horizontal ruler gives a horizontal line normally and a vertical one when dragState is
        // kRulerAltDragging, the vertical ruler the reverse.
        const bool horizontalLine = (m_kind == kRulerHorizontal) == (d->dragState != kRulerAltDragging);
        if (cross) {
            start = POINT{view.left, p.y};
            end = POINT{p.x, view.top};  // the cross: a horizontal line at y, a vertical one at x
        } else if (horizontalLine) {
            start = POINT{view.left, p.y}, end = POINT{view.right, p.y};
        } else {
            start = POINT{p.x, view.top}, end = POINT{p.x, view.bottom};
        }
        // The hook gets the addresses of both points and may change them, so it must run before
        // they are compared, drawn or stored.
        if (!cross && d->feedbackHook) d->feedbackHook(d->hookContext, &start, &end);
    }
    if (ShowTransientFeedback(shown, start, end, view)) {
        d->feedback.shown = shown;
        d->feedback.start = start, d->feedback.end = end;
        if (cross && d->crossLineHook) d->crossLineHook(d->hookContext, d->cursor, shown);
        return;
    }
    if (shown) {
        // Drawing the same line again would erase it, so an unchanged line is left alone.
        if (m_feedbackDrawn && start.x == m_feedbackStart.x && start.y == m_feedbackStart.y &&
            end.x == m_feedbackEnd.x && end.y == m_feedbackEnd.y)
            return;
    } else if (!m_feedbackDrawn) {
        d->feedback.shown = false;
        return;
    }
    HDC dc = ::GetDC(d->view->m_hWnd);
    {
        // The inner block ends before ReleaseDC, so the pen is deselected and deleted while the
        // device context is still valid.
        XorPen pen(dc);
        // For the cross the two points are not the ends of a line: a supplies the height of the
        // horizontal line and b the place of the vertical one.
        auto draw = [&](POINT a, POINT b) {
            if (cross) {
                XorLine(dc, view.left, a.y, view.right, a.y);
                XorLine(dc, b.x, view.top, b.x, view.bottom);
            } else {
                XorLine(dc, a.x, a.y, b.x, b.y);
            }
        };
        if (m_feedbackDrawn) draw(m_feedbackStart, m_feedbackEnd);
        if (shown) draw(start, end);
    }
    ::ReleaseDC(d->view->m_hWnd, dc);
    // Must match what is on the view, as the next call erases from these values.
    m_feedbackDrawn = shown;
    m_feedbackStart = start, m_feedbackEnd = end;
    d->feedback.shown = shown;
    d->feedback.start = start, d->feedback.end = end;
    if (cross && d->crossLineHook) d->crossLineHook(d->hookContext, d->cursor, shown);
}

// Returns true when the layer has dealt with the feedback and false when the caller must use XOR
// lines. A set m_feedbackLayer means the lines are on the layer now.
bool WRulerWnd::ShowTransientFeedback(bool shown, POINT start, POINT end, const RECT& view) {
    WRulerData* d = GetData();
    if (!d || !d->view) return false;
    const bool cross = m_kind == kRulerCorner;
    std::vector<Transient::TransientPolyline*> lines;
    if (!cross)
        lines.push_back(&d->feedbackLine);
    else if (m_owner)
        lines = {&m_owner->OriginCrossLine(0), &m_owner->OriginCrossLine(1)};
    if (!shown) {
        // Nothing was shown through the layer, so hiding is left to the XOR path.
        if (!m_feedbackLayer) return false;
        for (Transient::TransientPolyline* line : lines) {
            line->Show(false);
            // Taken from the manager remembered when the line was shown, not from a fresh lookup,
            // so registering and unregistering meet the same manager.
            m_feedbackLayer->UnregisterObject(line);
            line->ClearInfo();
        }
        m_feedbackLayer.reset();
        return true;
    }
    const RulerTransientLayer layer = GetRulerTransientLayer(d->view->m_hWnd);
    if (!layer) return false;
    const Transient::Matrix toDevice = layer.view->GetCurrentDC();
    auto logical = [&](LONG x, LONG y) { return toDevice.ToLogical(POINT{x, y}); };
    // A guideline runs from start to end; the origin cross is a horizontal
    // line at the point's y and a vertical one at its x.
    const std::vector<std::vector<Transient::LPoint>> points =
        cross ? std::vector<std::vector<Transient::LPoint>>{{logical(view.left, start.y), logical(view.right, start.y)},
                                                            {logical(end.x, view.top), logical(end.x, view.bottom)}}
              : std::vector<std::vector<Transient::LPoint>>{{logical(start.x, start.y), logical(end.x, end.y)}};
    for (size_t i = 0; i < lines.size(); ++i) {
        Transient::TransientPolyline* line = lines[i];
        // Pen and z-order are set only on first registration; while the drag goes on, just the
        // points change.
        if (!layer.manager->IsObjectRegistered(line)) {
            line->SetPenStyle(Transient::GetPrimaryColorDottedPen());
            line->SetZorder(kFeedbackZorder);
            layer.manager->RegisterObject(line);
        }
        line->SetPoints(points[i]);
        line->Show(true);
        line->SetForceDirty(true);
    }
    m_feedbackLayer = layer.manager;
    return true;
}

// Outlines where a dragged ruler would lie, with lines across the whole view. An x of -1 hides the
// outline.
void WRulerWnd::DrawRelocationOutline(POINT viewPoint) {
    WRulerData* d = GetData();
    if (!d || !d->view || !d->view->m_hWnd) return;
    RECT view, own;
    d->view->GetClientRect(&view);
    GetClientRect(&own);
    const int width = own.right - own.left, height = own.bottom - own.top;
    const bool shown = viewPoint.x != -1;
    POINT p = viewPoint;
    if (shown) {
        // Keeps the whole ruler inside the view: one 20 wide in a view from 0 to 800 goes no
        // further than 780. The inner maximum covers a ruler wider than the view, which then stays
        // at the left edge.
        p.x = std::clamp<LONG>(p.x, view.left, std::max<LONG>(view.left, view.right - width));
        p.y = std::clamp<LONG>(p.y, view.top, std::max<LONG>(view.top, view.bottom - height));
        if (m_outlineDrawn && p.x == m_outlinePoint.x && p.y == m_outlinePoint.y) return;
    } else if (!m_outlineDrawn) {
        return;
    }
    HDC dc = ::GetDC(d->view->m_hWnd);
    {
        XorPen pen(dc);
        auto draw = [&](POINT at) {
            // The horizontal ruler shows its top and bottom edges, the vertical one its left and
            // right edges, and the corner all four.
            if (m_kind != kRulerVertical) {
                XorLine(dc, view.left, at.y, view.right, at.y);
                XorLine(dc, view.left, at.y + height - 1, view.right, at.y + height - 1);
            }
            if (m_kind != kRulerHorizontal) {
                XorLine(dc, at.x, view.top, at.x, view.bottom);
                XorLine(dc, at.x + width - 1, view.top, at.x + width - 1, view.bottom);
            }
        };
        // The old outline is erased with this window's present size, so it disappears fully only
        // if the size has not changed since it was drawn.
        if (m_outlineDrawn) draw(m_outlinePoint);
        if (shown) draw(p);
    }
    ::ReleaseDC(d->view->m_hWnd, dc);
    // After hiding, the stored point is meaningless; it is not read until an outline has been
    // drawn again.
    m_outlineDrawn = shown;
    m_outlinePoint = p;
}

}  // namespace Framework
