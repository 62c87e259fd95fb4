/*
 * Checks the mapping between device and document points, scrolling, scroll bars, zoom steps and
 * zoom history. Most tests run the manager against a fake host that supplies a client size, a
 * drawing area and real scroll-bar controls, and records the timers, pans, repaints and posted
 * messages requested of it. Nothing recorded is carried out, so a test plays a posted message back
 * by hand. The manager keeps its own client size and must be told to refresh it when the host's
 * size changes. The mapping and limit tests need no host at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "AppFrameWork/QZView/WQZZoomManager.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// A view of 200 × 100 pixels at 100 % over a wide drawing, with real scroll-bar
// controls and recorded timers, pans and repaints.
class FakeView : public IZoomManagerHost {
public:
    FakeView() {
        for (int bar : {SB_HORZ, SB_VERT}) {
            // The controls have no parent and are never shown; they only store range, page and
            // position. Their range of 0 to 10000 is the scale of the expected bar values below.
            bars[bar] = CreateWindowExW(0, WC_SCROLLBARW, L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
            ::SetScrollRange(bars[bar], SB_CTL, 0, 10000, FALSE);
        }
    }
    ~FakeView() override {
        for (auto& [bar, hwnd] : bars) ::DestroyWindow(hwnd);
    }
    void GetClientSize(int* w, int* h) override { *w = width, *h = height; }
    // The lookup goes through count first, because indexing the map with an unknown bar would add
    // an empty entry that the destructor would then visit.
    HWND GetScrollBarCtrl(int bar) override { return bars.count(bar) ? bars[bar] : nullptr; }
    ZoomRect GetDisplayArea() override { return area; }
    bool StartViewTimer(uint64_t id, unsigned ms) override {
        timers[id] = ms;
        return true;
    }
    // The result tells whether the timer was running. An id found in the map is a timer still
    // armed.
    bool StopViewTimer(uint64_t id) override { return timers.erase(id) != 0; }
    void InvalidateWholeView(bool) override { ++invalidations; }
    int GetRedrawDepth() override { return redrawDepth; }
    void MarkRedrawInterrupted() override { interrupted = true; }
    void AddPendingScroll(int dx, int dy) override { pending.push_back({dx, dy}); }
    void ScrollImage(int dx, int dy) override { scrolls.push_back({dx, dy}); }
    void PostViewMessage(UINT message, WPARAM wParam, LPARAM) override { posted.push_back({int(message), int(wParam)}); }

    SCROLLINFO Bar(int bar) {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        ::GetScrollInfo(bars[bar], SB_CTL, &info);
        return info;
    }

    int width = 200, height = 100;
    // Left, top, right, bottom; the top is the larger y because document y grows upwards.
    ZoomRect area{-1000_px, 1000_px, 1000_px, -1000_px};
    std::map<int, HWND> bars;
    std::map<uint64_t, unsigned> timers;
    int invalidations = 0, redrawDepth = 0;
    bool interrupted = false;
    std::vector<std::pair<int, int>> pending, scrolls, posted;
};

class ZoomManagerTest : public ::testing::Test {
protected:
    // Gives the manager the 200 × 100 client before any test scrolls or fits.
    void SetUp() override { zoom.RefreshClientSize(); }
    // Declared before the manager, which keeps a pointer to it: the view is built first and
    // destroyed last.
    FakeView view;
    WQZZoomManager zoom{&view};
};

// Document y grows upwards, device y downwards. Document points in screen
// pixels at 100 %.
struct MappingCase {
    double zoom;
    ZoomPoint origin;
    int x, y;
    ZoomPoint document;
};

ZoomPoint InPixels(ZoomPoint p) { return {DocUnits::FromScreenPixels(p.x), DocUnits::FromScreenPixels(p.y)}; }

class ZoomMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ZoomMapping, DevicePointsAndDocumentPointsMapBothWays) {
    const MappingCase& c = GetParam();
    WQZZoomManager zoom;
    ASSERT_TRUE(zoom.SetScale(DocUnits::ScaleAtZoom(c.zoom)));
    // The qualified name calls the base class's function directly, so only the origin is set.
    zoom.WZoomManager::SetOrigin(InPixels(c.origin));
    const DocumentPoint p = zoom.DeviceToDocument(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.x, InPixels(c.document).x);
    EXPECT_DOUBLE_EQ(p.y, InPixels(c.document).y);
    const DevicePoint back = zoom.DocumentToDevice(p);
    EXPECT_EQ(back.x, c.x);
    EXPECT_EQ(back.y, c.y);
}

// The third case by hand: at a zoom of 0.25, 8 device pixels are 32 document pixels, so x is 10 +
// 32 = 42. For y, 4 become 16 and are subtracted: -10 - 16 = -26.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomMapping,
                         ::testing::Values(MappingCase{1, {0, 0}, 100, 50, {100, -50}},
                                           MappingCase{2, {0, 0}, 100, 50, {50, -25}},
                                           MappingCase{0.25, {10, -10}, 8, 4, {42, -26}},
                                           MappingCase{1024, {0, 0}, 1024, 2048, {1, -2}}));

// A scale out of range is accepted and clamped to the nearest limit, not refused.
TEST(ZoomLimits, ScalesAreKeptWithinTheLimits) {
    WQZZoomManager zoom;
    ASSERT_TRUE(zoom.SetScale(1e9));
    EXPECT_DOUBLE_EQ(zoom.GetScale(), WZoomManager::kMaxScale);
    ASSERT_TRUE(zoom.SetScale(1e-9));
    EXPECT_DOUBLE_EQ(zoom.GetScale(), WZoomManager::kMinScale);
}

// A line scroll moves 10% of the client size (2% when fine), a page 60%;
// up and left show what lies above and to the left.
struct ScrollCase {
    UINT message;
    int code;
    bool fine;
    // The shift of the image in device pixels, positive to the right and down; the shown area
    // moves the opposite way.
    int dx, dy;
};

class ScrollAmounts : public ZoomManagerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollAmounts, MoveTheShownAreaByTheirShareOfTheClient) {
    const ScrollCase& c = GetParam();
    const ZoomPoint before = zoom.GetZoomCenter();
    zoom.HandleScroll(c.message, c.code, 0, c.fine);
    ASSERT_EQ(view.scrolls.size(), 1u);
    EXPECT_EQ(view.scrolls[0], (std::pair{c.dx, c.dy}));
    const ZoomPoint after = zoom.GetZoomCenter();
    // An image shifted right shows what lies to the left, so x changes by -dx. In y the two
    // reversals cancel: an image shifted 10 pixels down raises the centre by 10.
    EXPECT_NEAR(after.x - before.x, DocUnits::FromScreenPixels(-c.dx), 1e-9_px);
    EXPECT_NEAR(after.y - before.y, DocUnits::FromScreenPixels(c.dy), 1e-9_px);
    EXPECT_TRUE(view.timers.count(WQZZoomManager::kRepeatTimerId));
    EXPECT_EQ(view.timers[WQZZoomManager::kEndTimerId], 1000u);
}

INSTANTIATE_TEST_SUITE_P(Codes, ScrollAmounts,
                         ::testing::Values(ScrollCase{WM_VSCROLL, 0, false, 0, 10}, ScrollCase{WM_VSCROLL, 1, false, 0, -10},
                                           ScrollCase{WM_VSCROLL, 0, true, 0, 2}, ScrollCase{WM_VSCROLL, 3, false, 0, -60},
                                           ScrollCase{WM_HSCROLL, 0, false, 20, 0}, ScrollCase{WM_HSCROLL, 3, false, -120, 0},
                                           ScrollCase{WM_HSCROLL, 1, true, -4, 0}));

TEST_F(ZoomManagerTest, TopBottomAndUnknownCodesDoNothing) {
    for (int code : {6, 7, 9}) zoom.HandleScroll(WM_VSCROLL, code, 0, false);
    EXPECT_TRUE(view.scrolls.empty());
    EXPECT_TRUE(view.timers.empty());
}

TEST_F(ZoomManagerTest, TheThumbBringsTheCentreToItsPlaceInTheExtent) {
    // The bars must be filled first, since the thumb position below depends on the page size.
    zoom.UpdateScrollBars(true, true);
    const SCROLLINFO bar = view.Bar(SB_HORZ);
    // The thumb's centre at 3/4 of the bar: three quarters across the extent.
    zoom.HandleScroll(WM_HSCROLL, 4, 7500 - int(bar.nPage) / 2, false);
    const ZoomRect extent = zoom.GetScrollExtent();
    // The page is 980 of 10000, so the position sent is 7010. Across an extent of 2040 pixels from
    // -1020, three quarters is x = 510. One bar step is about 0.2 pixel, well within the
    // tolerance.
    EXPECT_NEAR(zoom.GetZoomCenter().x, extent.left + extent.Width() * 0.75, 1_px);
    EXPECT_FALSE(zoom.IsThumbTracking());
    EXPECT_FALSE(zoom.IsScrollingActive()) << "paints draw the view again after the thumb is let go";
    EXPECT_FALSE(view.timers.count(WQZZoomManager::kEndTimerId));
}

TEST_F(ZoomManagerTest, AThumbOnABarWithoutRangeDoesNotMove) {
    ::SetScrollRange(view.bars[SB_VERT], SB_CTL, 0, 0, FALSE);
    const ZoomPoint before = zoom.GetZoomCenter();
    // With an empty range the position cannot be turned into a share of the extent, so the centre
    // must stay.
    zoom.HandleScroll(WM_VSCROLL, 4, 0, false);
    EXPECT_DOUBLE_EQ(zoom.GetZoomCenter().y, before.y);
    EXPECT_TRUE(view.scrolls.empty());
}

TEST_F(ZoomManagerTest, ScrollBarsShowTheZoomRectangleWithinTheExtent) {
    // Extent: the area grown by a tenth of the client (20 × 10 pixels).
    zoom.WZoomManager::SetOrigin({-100_px, 50_px});
    zoom.UpdateScrollBars(true, true);
    const SCROLLINFO h = view.Bar(SB_HORZ), v = view.Bar(SB_VERT);
    // Horizontally the page is 980 and the position 5000 - 490.2, rounded to 4510: the bar's
    // position is the near edge of the thumb, half a page before its centre.
    EXPECT_EQ(h.nPage, UINT(std::lround(200.0 / 2040 * 10000)));
    EXPECT_EQ(h.nPos, int(std::lround(1020.0 / 2040 * 10000 - 200.0 / 2040 * 10000 / 2)));
    EXPECT_EQ(v.nPage, UINT(std::lround(100.0 / 2020 * 10000)));
    // The bar counts downwards while document y grows upwards, so the share is taken from 1. That
    // gives 5000 - 247.5, rounded to 4752.
    EXPECT_EQ(v.nPos, int(std::lround((1 - 1010.0 / 2020) * 10000 - 100.0 / 2020 * 10000 / 2)));
}

TEST_F(ZoomManagerTest, AnExtentWithoutWidthFillsTheWholeBar) {
    // With area and client both zero, the margin added to the extent is zero as well, and no share
    // can be computed by division.
    view.area = {0, 0, 0, 0};
    view.width = view.height = 0;
    zoom.RefreshClientSize();
    zoom.UpdateScrollBars(true, true);
    EXPECT_GE(view.Bar(SB_HORZ).nPage, 10000u);
    EXPECT_EQ(view.Bar(SB_VERT).nPage, view.Bar(SB_HORZ).nPage);
}

TEST_F(ZoomManagerTest, APanOfNothingChangesNothing) {
    zoom.UpdateScrollBars(true, true);
    const SCROLLINFO before = view.Bar(SB_HORZ);
    const ZoomPoint origin = zoom.WZoomManager::GetOrigin();
    zoom.PerformScroll(0, 0);
    EXPECT_TRUE(view.scrolls.empty());
    EXPECT_EQ(view.Bar(SB_HORZ).nPos, before.nPos);
    EXPECT_EQ(zoom.WZoomManager::GetOrigin().x, origin.x);
}

// Moving the origin in the middle of a redraw would mix two positions in one picture. The pan is
// handed to the host as pending, the redraw is marked as interrupted and the origin stays.
TEST_F(ZoomManagerTest, DuringARedrawAPanOnlyWaits) {
    view.redrawDepth = 1;
    const ZoomPoint origin = zoom.WZoomManager::GetOrigin();
    zoom.PerformScroll(15, -5);
    EXPECT_TRUE(view.interrupted);
    EXPECT_EQ(view.pending, (std::vector<std::pair<int, int>>{{15, -5}}));
    EXPECT_TRUE(view.scrolls.empty());
    EXPECT_EQ(zoom.WZoomManager::GetOrigin().x, origin.x);
}

TEST_F(ZoomManagerTest, APanStopsWhereTheCentreLeavesTheExtent) {
    view.area = {-100_px, 100_px, 100_px, -100_px};
    // The centre (100, -50) may go 120 pixels left (to the grown extent), no further.
    zoom.PerformScroll(-500, 0);
    ASSERT_EQ(view.scrolls.size(), 1u);
    // A negative dx moves the centre towards larger x. From 100 it can reach the grown right edge
    // at 120, so only 20 of the 500 pixels are carried out.
    EXPECT_EQ(view.scrolls[0].first, -20);
}

TEST_F(ZoomManagerTest, TheEndTimerEndsTheScrollOnceAndRepaints) {
    zoom.HandleScroll(WM_VSCROLL, 0, 0, false);
    // This end of scroll was not posted by the manager, so it leaves the end timer armed and
    // repaints nothing.
    zoom.HandleScroll(WM_VSCROLL, 8, 0, false);
    ASSERT_TRUE(view.timers.count(WQZZoomManager::kEndTimerId));
    // Stands for the end timer firing: it posts the notice that the manager must recognise when it
    // returns.
    zoom.PostEndScroll();
    ASSERT_EQ(view.posted, (std::vector<std::pair<int, int>>{{int(WM_VSCROLL), 8}}));
    // The posted end scroll comes back: one repaint, and the timer stays off
    // (armed again it would repaint the view every second).
    zoom.HandleScroll(WM_VSCROLL, 8, 0, false);
    EXPECT_EQ(view.invalidations, 1);
    EXPECT_FALSE(view.timers.count(WQZZoomManager::kEndTimerId));
    EXPECT_FALSE(zoom.IsEndNoticePosted());
}

TEST_F(ZoomManagerTest, ScrollPointToCornerAndCenterOnOrigin) {
    zoom.ScrollPointToCorner({30_px, -20_px});
    EXPECT_EQ(zoom.DocumentToDevice({30_px, -20_px}).x, 0);
    EXPECT_EQ(zoom.DocumentToDevice({30_px, -20_px}).y, 0);
    zoom.CenterOnOrigin();
    // The origin lands in the middle of the client: half of 200 and half of 100.
    EXPECT_EQ(zoom.DocumentToDevice({0, 0}).x, 100);
    EXPECT_EQ(zoom.DocumentToDevice({0, 0}).y, 50);
}

TEST_F(ZoomManagerTest, ZoomInAndOutKeepTheCentre) {
    const ZoomPoint centre = zoom.GetZoomCenter();
    ASSERT_TRUE(zoom.ZoomIn());
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(2));
    EXPECT_DOUBLE_EQ(zoom.GetZoomCenter().x, centre.x);
    EXPECT_DOUBLE_EQ(zoom.GetZoomCenter().y, centre.y);
    // Each step halves or doubles the scale, so two steps out lead from 2 through 1 to 0.5.
    ASSERT_TRUE(zoom.ZoomOut());
    ASSERT_TRUE(zoom.ZoomOut());
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(0.5));
    EXPECT_DOUBLE_EQ(zoom.GetZoomCenter().x, centre.x);
    ASSERT_TRUE(zoom.ZoomActualSize());
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(1));
}

TEST_F(ZoomManagerTest, AFitShowsTheWholeRectangleCentredWithAMargin) {
    // 400 × 100 pixels in a client of 200 × 100: the width decides.
    ASSERT_TRUE(zoom.ZoomToFit({0, 0, 400_px, -100_px}));
    // A tenth is added to the rectangle: 440 × 110 pixels. The width allows a zoom of 200 / 440,
    // about 0.45, and the height 100 / 110, about 0.91; the smaller one fits both.
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(200 / 440.0));
    EXPECT_DOUBLE_EQ(zoom.GetZoomCenter().x, 200_px);
    EXPECT_DOUBLE_EQ(zoom.GetZoomCenter().y, -50_px);
    const ZoomRect shown = zoom.GetRealZoomRect();
    EXPECT_LE(shown.left, 0);
    EXPECT_GE(shown.right, 400_px);
}

TEST_F(ZoomManagerTest, TheHistoryGoesBackAndForward) {
    ASSERT_TRUE(zoom.ZoomIn());
    ASSERT_TRUE(zoom.ZoomToFit({0, 0, 400_px, -100_px}));
    // The scales so far are 1, 2 and the fit. Going back gives 2 and then 1, where the history
    // ends and a further step returns false.
    ASSERT_TRUE(zoom.ZoomPrevious());
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(2));
    ASSERT_TRUE(zoom.ZoomPrevious());
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(1));
    EXPECT_FALSE(zoom.ZoomPrevious());
    ASSERT_TRUE(zoom.ZoomNext());
    EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(2));
    // A new zoom drops what lay ahead.
    ASSERT_TRUE(zoom.ZoomOut());
    EXPECT_FALSE(zoom.ZoomNext());
}

TEST_F(ZoomManagerTest, AZoomThatChangesNothingIsNotRemembered) {
    // The scale is already 100 %, so the call reports no change, and going back later will not
    // stop at an identical view.
    EXPECT_FALSE(zoom.ZoomActualSize());
    EXPECT_EQ(zoom.GetHistoryDepth(), 0u);
}

}  // namespace
