// Painting of the ruler windows: background and edge, ticks and labels, the
// text band, the corner box, the XOR tracking lines and the drag feedback.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <climits>
#include <cstdint>
#include <vector>

#include "AppFramework/Frames/Ruler.h"
#include "AppFramework/Frames/RulerSystem.h"
#include "AppFramework/Frames/RulerTicks.h"
#include "AppFramework/Frames/RulerUnits.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"

namespace Framework {

namespace {

// The window scheme's entries the rulers use, as 0xAARRGGBB.
enum SchemeEntry : int { kEdge = 11, kLight = 15, kBand = 27, kInk = 28, kBackground = 29 };

// COLORREF keeps red in its lowest byte while the table value keeps blue there, so the channels
// are taken apart and rebuilt with RGB, dropping alpha. Entries without a case, kBackground among
// them, get the light grey set at the start.
COLORREF SchemeColour(int entry) {
    uint32_t argb = 0xFFE8E8E8;
    switch (entry) {
        case kEdge:
            argb = 0xFF808080;
            break;
        case kLight:
        case kBand:
            argb = 0xFFFFFFFF;
            break;
        case kInk:
            argb = 0xFF000000;
            break;
        default:
            break;
    }
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// Most major ticks a ruler draws: beyond this the zoom leaves nothing readable.
constexpr long kMaxMajorTicks = 20000;

// LineTo leaves out the end pixel, so callers pass one past the last pixel they want. The current
// position stays at the end point, and a following LineTo can carry on from there.
void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Measures with the font now selected in the context, so the font must be selected first. The size
// stays zero if the call fails.
SIZE Extent(HDC dc, const QvoString& text) {
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.GetLength()), &size);
    return size;
}

// Writes the text turned a quarter to the left, reading upwards from
// `bottom`, its top towards `left`: the drawing layer has no turned fonts, so
// the text is drawn level in a scratch bitmap and its ink copied across.
void TextOutUpward(HDC dc, int left, int bottom, const QvoString& text, COLORREF background) {
    const SIZE size = Extent(dc, text);
    // Empty text has no extent, and a bitmap of no size could not take the drawing.
    if (size.cx <= 0 || size.cy <= 0) return;
    HDC scratch = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
    // Either creation may fail alone, so whichever object exists is released before giving up.
    if (!scratch || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (scratch) DeleteDC(scratch);
        return;
    }
    HGDIOBJ oldBitmap = SelectObject(scratch, bitmap);
    // A new memory context starts with the default font. It borrows the target's font so that the
    // text fits the size measured above.
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    HGDIOBJ oldFont = font ? SelectObject(scratch, font) : nullptr;
    const RECT all{0, 0, size.cx, size.cy};
    // The scratch starts in the plain background colour, so that each pixel differing from it
    // afterwards counts as ink.
    FillSolid(scratch, all, background);
    SetBkMode(scratch, TRANSPARENT);
    SetTextColor(scratch, GetTextColor(dc));
    TextOutW(scratch, 0, 0, text.c_str(), int(text.GetLength()));
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            // The level column x becomes a row counted up from the bottom, and the level row y a
            // column counted from the left. With left 0, bottom 100 and text 30 by 12, column 0
            // lands on row 100, column 29 on row 71, and the lowest text row in column 11.
            const COLORREF colour = GetPixel(scratch, x, y);
            if (colour != background) SetPixel(dc, left + y, bottom - x, colour);
        }
    // The borrowed font and the bitmap are taken out again before the deletes, because a bitmap
    // still selected into a context cannot be deleted.
    if (oldFont) SelectObject(scratch, oldFont);
    SelectObject(scratch, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(scratch);
}

// Draws with an XOR dotted white pen, the way tracking lines and outlines are drawn.
class XorPen {
public:
    // XOR with white inverts what is there, so grey E8 becomes 17, and drawing the same line again
    // brings E8 back. Callers erase by repeating a line with the same coordinates.
    explicit XorPen(HDC dc) : m_dc(dc) {
        m_pen = CreatePen(PS_DOT, 0, RGB(255, 255, 255));
        m_oldPen = SelectObject(dc, m_pen);
        m_oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        m_oldRop = SetROP2(dc, R2_XORPEN);
        // Transparent mode leaves the gaps between the dots untouched; in opaque mode they would
        // be filled with the background colour.
        m_oldMode = SetBkMode(dc, TRANSPARENT);
    }
    // Puts the context back as it was, and deselects the pen before deleting it. The context must
    // still be valid here, so users of this class close its scope before they release the context.
    ~XorPen() {
        SetBkMode(m_dc, m_oldMode);
        SetROP2(m_dc, m_oldRop);
        SelectObject(m_dc, m_oldBrush);
        SelectObject(m_dc, m_oldPen);
        DeleteObject(m_pen);
    }
    XorPen(const XorPen&) = delete;
    XorPen& operator=(const XorPen&) = delete;

private:
    HDC m_dc;
    HPEN m_pen;
    HGDIOBJ m_oldPen, m_oldBrush;
    int m_oldRop, m_oldMode;
};

}  // namespace

void WRulerWnd::OnPaint() {
    WRulerData* d = GetData();
    if (!d) {
        CWnd::OnPaint();
        return;
    }
    // The XOR lines go before painting and come back after it, so exactly
    // one tracking line is left whatever part is repainted.
    // The drag feedback lies on the view and is left alone.
    const POINT cursor = d->cursor;
    // An x of -1 means no cursor, which makes UpdateTrackingLine erase its line. That happens
    // before BeginPaint because it draws over the whole window, while the paint context is clipped
    // to the part being repainted.
    d->cursor = POINT{-1, 0};
    UpdateTrackingLine();
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc) PaintRuler(dc);
    ::EndPaint(m_hWnd, &ps);
    // The data is fetched again because painting calls out to the owner. If it is gone, there is
    // no cursor to restore and no line to draw.
    if (WRulerData* still = GetData()) {
        still->cursor = cursor;
        UpdateTrackingLine();
    }
}

BOOL WRulerWnd::OnEraseBkgnd(HDC) { return TRUE; }  // the paint covers everything

void WRulerWnd::PaintRuler(HDC dc) {
    WRulerData* d = GetData();
    if (!d || !dc) return;
    if (d->style == kRulerStyleText && m_owner) {
        // The band and text area follow the ruler's place.
        RECT client;
        GetClientRect(&client);
        // Only the sides across the ruler are set here; the ends along it keep the values they
        // had.
        if (m_kind == kRulerHorizontal) d->horizontalBand.top = client.top, d->horizontalBand.bottom = client.bottom;
        if (m_kind == kRulerVertical) d->verticalBand.left = client.left, d->verticalBand.right = client.right;
        // This has to follow the band update and precede the painting, which reads the text area
        // for the markers.
        m_owner->RecomputeTextArea();
    }
    switch (m_kind) {
        case kRulerHorizontal:
            PaintRuler(dc, true);
            break;
        case kRulerVertical:
            PaintRuler(dc, false);
            break;
        default:
            PaintCorner(dc);
            break;
    }
}

// A ruler along the view's top (horizontal) or its left side: its edge
// toward the view, the text band in text mode, then ticks and labels.
void WRulerWnd::PaintRuler(HDC dc, bool horizontal) {
    RECT client;
    GetClientRect(&client);
    FillSolid(dc, client, SchemeColour(kBackground));
    HPEN edge = CreatePen(PS_SOLID, 0, SchemeColour(kEdge));
    HGDIOBJ old = SelectObject(dc, edge);
    // The client's bottom and right are exclusive, so the edge goes on the last row or column at
    // minus 1.
    if (horizontal) Line(dc, client.left, client.bottom - 1, client.right, client.bottom - 1);
    else Line(dc, client.right - 1, client.top, client.right - 1, client.bottom);
    SelectObject(dc, old);
    DeleteObject(edge);
    // Without data the ruler still gets its background and edge, and nothing more.
    WRulerData* d = GetData();
    if (d && d->style == kRulerStyleText) {
        // The band is filled before the ticks are drawn, since filling it later would cover them.
        const RECT band = horizontal ? d->horizontalBand : d->verticalBand;
        FillSolid(dc, band, SchemeColour(kBand));
        HPEN frame = CreatePen(PS_SOLID, 0, SchemeColour(kInk));
        HGDIOBJ oldFrame = SelectObject(dc, frame);
        // Each stroke starts on the pixel the one before left out, and the last returns to the
        // first corner, so the frame closes without a gap.
        Line(dc, band.left, band.top, band.right - 1, band.top);
        LineTo(dc, band.right - 1, band.bottom - 1);
        LineTo(dc, band.left, band.bottom - 1);
        LineTo(dc, band.left, band.top);
        SelectObject(dc, oldFrame);
        DeleteObject(frame);
    }
    PaintTicksAndLabels(dc, client, horizontal);
    // The markers come last so that they lie over the ticks and labels.
    if (d && d->style == kRulerStyleText) PaintTextMarkers(dc, horizontal);
}

// First reserves room for the unit label, then picks a major step that suits the zoom, measures
// the labels to decide how many majors get one, and walks the majors drawing tick, label and the
// minor ticks before it. The unit label is drawn at the end. All context settings changed here are
// restored for the painting that follows.
void WRulerWnd::PaintTicksAndLabels(HDC dc, const RECT& client, bool horizontal) {
    WRulerData* d = GetData();
    if (!d || !m_owner) return;
    const RulerSet& set = GetRulerSet();
    const int axis = horizontal ? kRulerAxisHorizontal : kRulerAxisVertical;
    const int majorLength = set.majorTickLength - (d->style == kRulerStyleShortTicks ? 1 : 0);

    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldBack = SetBkColor(dc, SchemeColour(kBackground));
    const COLORREF oldText = SetTextColor(dc, SchemeColour(kInk));
    // A vertical ruler uses its own font where the set has one and the shared label font
    // otherwise.
    HFONT font = !horizontal && set.verticalLabelFont ? set.verticalLabelFont : set.labelFont;
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    HPEN ink = CreatePen(PS_SOLID, 0, SchemeColour(kInk));
    HGDIOBJ oldPen = SelectObject(dc, ink);

    const int start = horizontal ? client.left : client.top;
    const int end = horizontal ? client.right : client.bottom;
    // This is where the ruler's own pixel 0 lies in view coordinates. It is added to go from ruler
    // to view and subtracted to come back: with an offset of 5, a tick at view pixel 105 is drawn
    // at 100.
    const int offset = horizontal ? ToView(POINT{0, 0}).x : ToView(POINT{0, 0}).y;
    // In a ruler 20 high the edge is on row 19 and the ticks stand on row 17, leaving row 18 blank
    // between them.
    const int baseLine = horizontal ? client.bottom - 3 : client.right - 3;

    // The unit label at the ruler's end; labels (and in the text style ticks) stop before it.
    const QvoString unitText = QvoString(L" ") + RulerUnits::UnitAsString(d->unit[axis]) + L" ";
    const SIZE unitSize = Extent(dc, unitText);
    int unitEnd = end;
    if (horizontal && d->verticalWindow && d->verticalWindow->m_hWnd) {
        // A vertical ruler pushed over the right end hides that end.
        RECT vertical;
        ::GetWindowRect(d->verticalWindow->m_hWnd, &vertical);
        // Brings the other ruler's screen rectangle into this window's coordinates. If it spans
        // 284 to 304 and this ruler ends at 300, the unit label ends at 284 instead.
        POINT corners[2] = {{vertical.left, vertical.top}, {vertical.right, vertical.bottom}};
        ::MapWindowPoints(nullptr, m_hWnd, corners, 2);
        if (corners[0].x <= end && end <= corners[1].x && ::IsWindowVisible(d->verticalWindow->m_hWnd))
            unitEnd = corners[0].x;
    }
    const int unitLength = unitSize.cx;  // vertical text is measured along its length too
    int unitStart = unitEnd - unitLength;
    // On a ruler too short for the unit label the label is dropped, and the limits fall back to
    // the ruler's end.
    bool unitShown = unitStart > start;
    const int labelLimit = unitShown ? unitStart : end;
    const int tickLimit = d->style == kRulerStyleText && unitShown ? unitStart : end;

    const int base = m_owner->GetSubdivisionBase();
    RulerMajorStep major = ChooseMajorStep(d->unit[axis], d->resolution[axis], d->scale[axis], base);
    // The minor step is stored before the validity test, so each paint that gets this far
    // refreshes it.
    d->minorStep[axis] = major.minorInternal;
    if (major.IsValid()) {
        RulerStep& step = major.step;
        const double S = step.step;
        const int n = major.subdivisions;
        const double v0 = m_owner->PixelToValue(axis, start + offset), v1 = m_owner->PixelToValue(axis, end + offset);
        const RulerTickRange range = RulerMajorRange(v0, v1, S);
        const QvoString separator = RulerUnits::SeparatorString();
        // A difference of 20000 still passes, which allows 20001 labels. The order test also keeps
        // the count passed to reserve from being negative, which would turn into a huge size.
        if (range.last >= range.first && range.last - range.first <= kMaxMajorTicks) {
            // Every label in range, to find the widest.
            std::vector<QvoString> labels;
            labels.reserve(size_t(range.last - range.first + 1));
            size_t longest = 0;
            for (long k = range.first; k <= range.last; ++k) {
                labels.push_back(RulerLabelText(step, k, n, d->fractionMode, separator));
                longest = std::max(longest, labels.back().GetLength());
            }
            int labelWidth = 0;
            // The first label with the most characters stands for the widest, so only one text is
            // measured. It is an estimate, and the overlap test before each label is drawn catches
            // what it misses.
            for (const QvoString& label : labels)
                if (label.GetLength() == longest) {
                    labelWidth = Extent(dc, label).cx;
                    break;
                }
            // The distance between one step and two steps cancels any fixed offset, and the
            // absolute value allows for an axis that runs backwards. Majors 40 pixels apart with a
            // gap of 4 leave 36 for a label.
            const int spacing =
                std::abs(m_owner->ValueToPixel(axis, 2 * S) - m_owner->ValueToPixel(axis, S)) - set.labelGap;
            const int every = RulerLabelInterval(spacing, labelWidth);
            // The next label must begin beyond this pixel; the lowest integer lets the first one
            // through.
            int marker = INT_MIN;
            struct Span {
                int from, to;
            };
            std::vector<Span> drawnLabels;
            const int labelDepth = Extent(dc, L"0").cy;  // how far a label reaches into the ruler
            for (long k = range.first; k <= range.last; ++k) {
                // The place is worked out from the index each time, not by adding steps up, so
                // rounding errors do not build up along the ruler.
                const int p = m_owner->ValueToPixel(axis, k * S) - offset;
                if (p > start && p < tickLimit) {
                    if (horizontal)
                        Line(dc, p, baseLine, p, baseLine - majorLength);
                    else
                        Line(dc, baseLine, p, baseLine - majorLength, p);
                }
                // Testing the index itself, not a count from the ruler's start, keeps labels on
                // the same values while the ruler scrolls: an interval of 5 labels -5, 0 and 5.
                // The first test also guards the remainder against a zero interval.
                if (every > 0 && k % every == 0) {
                    const QvoString& label = labels[size_t(k - range.first)];
                    const int width = Extent(dc, label).cx;
                    // How far the text reaches before the tick: up to the
                    // separator, or half the label.
                    const size_t sep = separator.IsEmpty() ? QvoString::npos : label.Find(separator.view());
                    const int lead = sep != QvoString::npos
                                         ? int((separator.GetLength() + 1) / 2) + Extent(dc, label.Left(sep)).cx
                                         : width / 2 + 1;
                    // Vertical labels read upwards: they start below the tick.
                    const int from = horizontal ? p - lead : p + lead - width;
                    if (from > marker && from + width < labelLimit) {
                        if (horizontal)
                            TextOutW(dc, from, client.top, label.c_str(), int(label.GetLength()));
                        else
                            TextOutUpward(dc, client.left, from + width - 1, label, SchemeColour(kBackground));
                        marker = from + width + set.labelGap;
                        drawnLabels.push_back(Span{from, from + width});
                    }
                }
                // These ticks fill the interval before major k, so they come after the labels at
                // both of its ends were considered. With 10 subdivisions and a step of 1, i = 5 at
                // k = 3 gives 2.5.
                for (int i = 1; i < n; ++i) {
                    const int q = m_owner->ValueToPixel(axis, (double(i) / n + double(k - 1)) * S) - offset;
                    if (q <= start || q >= tickLimit) continue;
                    const int height = MinorTickHeight(n, i, majorLength);
                    // Only a tick reaching into the label rows can collide. With the top at 0,
                    // labels 12 deep and the base line at 17, a tick of 5 ends at row 12 and
                    // stays, while one of 6 reaches row 11 and is left out beneath a label.
                    const int top = baseLine - height;
                    // Minor ticks give way to a label they would run into.
                    const bool underLabel = top < (horizontal ? client.top : client.left) + labelDepth &&
                                            std::any_of(drawnLabels.begin(), drawnLabels.end(),
                                                        [&](const Span& s) { return q >= s.from && q < s.to; });
                    if (underLabel) continue;
                    if (horizontal)
                        Line(dc, q, baseLine, q, top);
                    else
                        Line(dc, baseLine, q, top, q);
                }
            }
        }
    }
    SelectObject(dc, oldPen);
    DeleteObject(ink);
    // The unit label is written after the ticks, which outside the text style run on to the
    // ruler's end, so it lies over them.
    if (unitShown) {
        if (horizontal)
            TextOutW(dc, unitStart, client.top, unitText.c_str(), int(unitText.GetLength()));
        else
            TextOutUpward(dc, client.left, unitEnd - 1, unitText, SchemeColour(kBackground));
    }
    SetBkMode(dc, oldMode);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    if (oldFont) SelectObject(dc, oldFont);
}

void WRulerWnd::PaintTextMarkers(HDC dc, bool horizontal) {
    WRulerData* d = GetData();
    if (!d || !m_owner) return;
    const RulerTextInfo& info = d->textInfo;
    // Only the ruler that runs along the text direction shows markers: the horizontal one for a
    // nonzero direction, the vertical one for zero.
    const bool textAlong = (info.direction != 0) == horizontal;
    if (!textAlong) return;
    const RulerSet& set = GetRulerSet();
    const int dpi = horizontal ? set.dpiX : set.dpiY;
    // Sizes are given for 96 dpi and never shrink below one pixel. At 144 dpi, 4 becomes 6 and 9
    // becomes 13, the fraction being cut off.
    auto s = [&](int n) { return std::max(1, n * dpi / 96); };
    const int axis = horizontal ? kRulerAxisHorizontal : kRulerAxisVertical;
    const RECT band = horizontal ? d->horizontalBand : d->verticalBand;
    const RECT area = d->textArea;
    // Along the ruler a, across it c; on the vertical ruler x and y change places.
    const int areaStart = horizontal ? area.left : area.top, areaEnd = horizontal ? area.right : area.bottom;
    const int areaAcross = horizontal ? area.top : area.left;
    const int bandStart = horizontal ? band.left : band.top, bandEnd = horizontal ? band.right : band.bottom;
    const int bandAcross0 = horizontal ? band.top : band.left, bandAcross1 = horizontal ? band.bottom : band.right;
    auto line = [&](int a0, int c0, int a1, int c1) {
        if (horizontal)
            Line(dc, a0, c0, a1, c1);
        else
            Line(dc, c0, a0, c1, a1);
    };
    // Right-to-left text is reflected within the text area: with an area from 50 to 450, 80
    // becomes 420.
    auto mirror = [&](int a) { return info.rightToLeft ? areaStart + areaEnd - a : a; };
    auto toRect = [&](int a0, int c0, int a1, int c1) {
        return horizontal ? RECT{a0, c0, a1, c1} : RECT{c0, a0, c1, a1};
    };
    HPEN ink = CreatePen(PS_SOLID, 0, SchemeColour(kInk));
    HGDIOBJ old = SelectObject(dc, ink);

    // Tab stops, each a small mark of its kind: left, right, centre, decimal.
    const int tabCount = info.tabs.count;
    // A count outside the array's range draws no tab stops at all; it is not cut down to fit.
    if (d->tabsShown && tabCount >= 1 && tabCount <= RulerTabs::kMaxTabs) {
        for (int i = 0; i < tabCount; ++i) {
            const RulerTab& tab = info.tabs.tabs[i];
            const int a = m_owner->InternalToPixel(axis, tab.position);
            // Leaving the loop here relies on the stops being in rising order. The test uses the
            // place before mirroring, where the far end is the area's end in either reading
            // direction.
            if (a >= areaEnd) break;
            const int x = mirror(a), c = bandAcross1 - 9;
            line(x, c, x, c + 5);
            if (tab.kind == 0) line(x, c + 5, x + 4, c + 5);
            if (tab.kind == 1) line(x - 3, c + 5, x + 1, c + 5);
            // Centre and decimal stops share the full foot, and the decimal one adds a single
            // pixel to the right of its stem.
            if (tab.kind >= 2) line(x - 3, c + 5, x + 4, c + 5);
            if (tab.kind == 3) line(x + 2, c + 2, x + 3, c + 2);
        }
    }

    // Gutters between the columns, with grips where they are wide enough.
    const RulerColumns& columns = info.columns[horizontal ? 1 : 0];
    // The count is limited to the array, as it bounds the loop below and picks the current column
    // for the indents.
    const int count = std::clamp(columns.count, 0, RulerColumns::kMaxColumns);
    double offset = 0;
    auto pixels = [&](double internal) {
        return int(std::lround(RulerUnits::ConvertBaseToUnit(
            RulerUnits::kPixel, d->resolutionMultiplier * d->resolution[axis], internal * d->scale[axis])));
    };
    // The last column has no gutter after it, so three columns give two gutters.
    for (int i = 0; i + 1 < count; ++i) {
        // The running offset stays in internal units and is rounded only when turned into pixels,
        // so rounding does not add up from column to column.
        offset += columns.columns[i].width;
        int a0 = bandStart + pixels(offset), a1 = bandStart + pixels(offset + columns.columns[i].gutter);
        // From the right the two ends change places, which keeps a0 below a1: a gutter at 100 to
        // 110 in a band from 0 to 400 lands at 290 to 300.
        if (info.rightToLeft) std::tie(a0, a1) = std::pair(bandEnd - pixels(offset + columns.columns[i].gutter), bandEnd - pixels(offset));
        offset += columns.columns[i].gutter;
        // The offset has already moved past this gutter, so leaving a narrow one undrawn does not
        // shift the later ones.
        if (a1 - a0 <= 3) continue;
        FillSolid(dc, toRect(a0 + 2, bandAcross0 + 2, a1 - 1, bandAcross1 - 1), SchemeColour(kBackground));
        if (a1 - a0 > 24) {
            const int c0 = bandAcross0 + 8 + (bandAcross1 - bandAcross0 - 8) / 2;
            for (int grip : {a0 + 3, a1 - 7}) {
                line(grip, c0, grip, c0 - 8);
                line(grip + 3, c0 - 8, grip + 3, c0);
            }
        }
    }

    // Indent markers: first line at the top, left and right at the bottom of the band.
    if (d->indentsShown) {
        // Without columns the width is zero; otherwise the current column is forced into the valid
        // range before it is used as an index.
        const int columnWidth = count > 0 ? columns.columns[std::clamp(d->currentColumn, 0, count - 1)].width : 0;
        // Fills a triangle row by row and returns the rectangle around it. At 96 dpi it is 9 wide,
        // from a - 4 up to but not including a + 5. Pointing down over 8 rows, the inset grows
        // from 0 to 7 * 9 / 16 = 3, so the last row is 3 pixels wide.
        auto marker = [&](int a, int c0, int c1, bool pointsDown) {
            const int left = mirror(a) - s(4), right = left + s(9);
            const int h = c1 - c0;
            for (int row = 0; row < h; ++row) {
                const int inset = pointsDown ? row * (right - left) / (2 * std::max(1, h)) : (h - 1 - row) * (right - left) / (2 * std::max(1, h));
                line(left + inset, c0 + row, right - inset, c0 + row);
            }
            return toRect(left, c0, right, c1);
        };
        // This is the same object that info refers to, reached for writing: the rectangles of the
        // drawn markers are kept in the data. A marker whose flag is off keeps its earlier
        // rectangle.
        RulerTextInfo& stored = d->textInfo;
        if (d->markerFlags & 1)
            stored.firstLineMarker = marker(m_owner->InternalToPixel(axis, info.indents.firstLine), areaAcross - 1,
                                            areaAcross + s(7), true);
        // The right indent is measured back from the column's far edge, so it is taken from the
        // column width. This marker is drawn before the left one, which lies on top where they
        // meet.
        if (d->markerFlags & 4)
            stored.rightMarker = marker(m_owner->InternalToPixel(axis, columnWidth - info.indents.right),
                                        bandAcross1 - s(8) - 1, bandAcross1 - 1, false);
        if (d->markerFlags & 2)
            stored.leftMarker = marker(m_owner->InternalToPixel(axis, info.indents.left), bandAcross1 - s(8) - 1,
                                       bandAcross1, false);
    }
    SelectObject(dc, old);
    DeleteObject(ink);
}

void WRulerWnd::PaintCorner(HDC dc) {
    RECT client;
    GetClientRect(&client);
    FillSolid(dc, client, SchemeColour(kBackground));
    // This single pixel lies where the edge lines of the two rulers would meet.
    SetPixel(dc, client.right - 1, client.bottom - 1, SchemeColour(kEdge));
    WRulerData* d = GetData();
    if (!d) return;
    HPEN ink = CreatePen(PS_SOLID, 0, SchemeColour(kInk));
    HGDIOBJ old = SelectObject(dc, ink);
    const int cx = (client.left + client.right) / 2, cy = (client.top + client.bottom) / 2;
    if (d->mode == kRulerModeText) {
        // The default tab kind: a small L (left), reversed L (right), T (centre, decimal).
        Line(dc, cx, cy - 3, cx, cy + 2);
        // The numbering differs from that of the tab stops in the text: the reversed L is 2 here
        // but 1 there, and both 0 and 1 give the plain L.
        if (d->defaultTabKind == 2)
            Line(dc, cx - 3, cy + 2, cx + 1, cy + 2);
        else if (d->defaultTabKind == 1 || d->defaultTabKind == 0)
            Line(dc, cx, cy + 2, cx + 4, cy + 2);
        else
            Line(dc, cx - 3, cy + 2, cx + 4, cy + 2);
    } else {
        // The origin: a small cross.
        Line(dc, cx - 4, cy, cx + 5, cy);
        Line(dc, cx, cy - 4, cx, cy + 5);
    }
    SelectObject(dc, old);
    DeleteObject(ink);
}

// Drawing twice at one position removes the line. It keeps off the first and last pixel across the
// ruler, so in a height of 20 it covers rows 1 to 18 and leaves the edge on row 19 alone.
void WRulerWnd::DrawTrackingLine(HDC dc, int position) {
    RECT client;
    GetClientRect(&client);
    XorPen pen(dc);
    if (m_kind == kRulerHorizontal)
        Line(dc, position, client.top + 1, position, client.bottom - 1);
    else
        Line(dc, client.left + 1, position, client.right - 1, position);
}

void WRulerWnd::UpdateTracking() {
    WRulerData* d = GetData();
    if (!d || !m_hWnd) return;
    UpdateTrackingLine();
    // Drag feedback on the view belongs to the ruler window in which the drag began; the others
    // update only their own tracking line.
    if (d->dragSource != SourceOfKind()) return;
    if (d->dragState == kRulerGuidelineDragging || d->dragState == kRulerAltDragging) DrawFeedback(true);
    if (d->dragState == kRulerRelocating) DrawRelocationOutline(d->cursor);
}

void WRulerWnd::UpdateTrackingLine() {
    WRulerData* d = GetData();
    if (!d || !m_hWnd) return;
    if (m_kind != kRulerCorner) {
        // Here -1 stands for no line, and it remains in any mode but the normal one or without a
        // cursor, so a line left from before is erased.
        int position = -1;
        if (d->mode == kRulerModeNormal && d->cursor.x != -1) {
            // The cursor is kept in view coordinates and must be converted before it can be
            // compared with what was drawn in this window.
            const POINT own = FromView(d->cursor);
            position = m_kind == kRulerHorizontal ? own.x : own.y;
        }
        if (position != m_drawnTracking) {
            HDC dc = ::GetDC(m_hWnd);
            // Going from 40 to 55 repeats the line at 40 to erase it, draws one at 55 and stores
            // 55. The stored value must match the screen, or the next erase would leave a stray
            // line.
            if (m_drawnTracking != -1) DrawTrackingLine(dc, m_drawnTracking);
            if (position != -1) DrawTrackingLine(dc, position);
            ::ReleaseDC(m_hWnd, dc);
            m_drawnTracking = position;
        }
    }
}

void WRulerWnd::DrawFeedback(bool shown) {
    WRulerData* d = GetData();
    if (!d || !d->view || !d->view->m_hWnd) return;
    RECT view;
    d->view->GetClientRect(&view);
    // An empty view has nothing to draw on, and the clamps below need an upper bound that is not
    // under the lower one.
    if (view.right <= view.left || view.bottom <= view.top) return;
    const bool cross = m_kind == kRulerCorner;
    POINT start{}, end{};
    if (shown) {
        const POINT p{std::clamp<LONG>(d->cursor.x, view.left, view.right - 1),
                      std::clamp<LONG>(d->cursor.y, view.top, view.bottom - 1)};
        // The line runs the same way as the ruler it is dragged from, and alt dragging turns it:
        // the horizontal ruler gives a horizontal line, or a vertical one with alt, and the
        // vertical ruler the reverse.
        const bool horizontalLine = (m_kind == kRulerHorizontal) == (d->dragState != kRulerAltDragging);
        if (cross) {
            start = POINT{view.left, p.y};
            end = POINT{p.x, view.top};  // the cross: a horizontal line at y, a vertical one at x
        } else if (horizontalLine) {
            start = POINT{view.left, p.y}, end = POINT{view.right, p.y};
        } else {
            start = POINT{p.x, view.top}, end = POINT{p.x, view.bottom};
        }
        // The hook gets the ends by pointer and may change them, so it runs before the comparison
        // with the line already on the view.
        if (!cross && d->feedbackHook) d->feedbackHook(d->hookContext, &start, &end);
        // An unchanged line is left as it is, which avoids flicker from erasing and redrawing it.
        if (m_feedbackDrawn && start.x == m_feedbackStart.x && start.y == m_feedbackStart.y &&
            end.x == m_feedbackEnd.x && end.y == m_feedbackEnd.y)
            return;
    } else if (!m_feedbackDrawn) {
        // With nothing on the view only the shared flag is cleared, and no hook is called.
        d->feedback.shown = false;
        return;
    }
    HDC dc = ::GetDC(d->view->m_hWnd);
    {
        XorPen pen(dc);
        auto draw = [&](POINT a, POINT b) {
            if (cross) {
                Line(dc, view.left, a.y, view.right, a.y);
                Line(dc, b.x, view.top, b.x, view.bottom);
            } else {
                Line(dc, a.x, a.y, b.x, b.y);
            }
        };
        // The old line is repeated from its stored ends, not from the present cursor, since only
        // the same pixels cancel out.
        if (m_feedbackDrawn) draw(m_feedbackStart, m_feedbackEnd);
        if (shown) draw(start, end);
    }
    ::ReleaseDC(d->view->m_hWnd, dc);
    m_feedbackDrawn = shown;
    m_feedbackStart = start, m_feedbackEnd = end;
    d->feedback.shown = shown;
    d->feedback.start = start, d->feedback.end = end;
    // The hook is told after the drawing, on hiding as well as showing, and gets the cursor as it
    // is, not the clamped point.
    if (cross && d->crossLineHook) d->crossLineHook(d->hookContext, d->cursor, shown);
}

void WRulerWnd::DrawRelocationOutline(POINT viewPoint) {
    WRulerData* d = GetData();
    if (!d || !d->view || !d->view->m_hWnd) return;
    RECT view, own;
    d->view->GetClientRect(&view);
    GetClientRect(&own);
    const int width = own.right - own.left, height = own.bottom - own.top;
    // Passing an x of -1 erases the outline without drawing a new one.
    const bool shown = viewPoint.x != -1;
    POINT p = viewPoint;
    if (shown) {
        // Keeps the whole ruler inside the view: a ruler 20 wide in a view 300 wide goes no
        // further than 280. In a view narrower than the ruler the inner maximum holds the upper
        // bound at the view's left.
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
            // A horizontal ruler is outlined by its top and bottom lines, a vertical one by its
            // left and right lines, and the corner by all four, each running the full length of
            // the view.
            if (m_kind != kRulerVertical) {
                Line(dc, view.left, at.y, view.right, at.y);
                Line(dc, view.left, at.y + height - 1, view.right, at.y + height - 1);
            }
            if (m_kind != kRulerHorizontal) {
                Line(dc, at.x, view.top, at.x, view.bottom);
                Line(dc, at.x + width - 1, view.top, at.x + width - 1, view.bottom);
            }
        };
        if (m_outlineDrawn) draw(m_outlinePoint);
        if (shown) draw(p);
    }
    ::ReleaseDC(d->view->m_hWnd, dc);
    // The clamped point is what was drawn, so it is what the next call must repeat to erase the
    // outline.
    m_outlineDrawn = shown;
    m_outlinePoint = p;
}

}  // namespace Framework
