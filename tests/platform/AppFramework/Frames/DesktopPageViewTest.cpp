#include <gtest/gtest.h>

#include <vector>

#include "Framework/Frames/DesktopPageView.h"
#include "Framework/KeyEvents.h"
#include "MFC/View.h"

namespace {

using Framework::WDesktopPageView;
using Framework::WSheetTabWnd;

class BlueView : public CView2 {
public:
    std::vector<std::pair<UINT, UINT>> scrolls;  // message, code
    void OnDraw(HDC dc) override {
        RECT client;
        GetClientRect(&client);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(dc, &client, blue);
        DeleteObject(blue);
    }

protected:
    void OnHScroll(UINT code, UINT, CScrollBar*) override { scrolls.emplace_back(WM_HSCROLL, code); }
    void OnVScroll(UINT code, UINT, CScrollBar*) override { scrolls.emplace_back(WM_VSCROLL, code); }
    void PostNcDestroy() override {}  // owned by the test
};

CRect PlaceOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return CRect(r);
}

class DesktopPageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_top.CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0));
        ASSERT_TRUE(m_frame.CreateFrame(&m_top));
        ASSERT_TRUE(m_view.Create(nullptr, L"", WS_VISIBLE, CRect(), &m_frame, WDesktopPageView::kPaneId));
        m_frame.SetView(&m_view);
        m_frame.MoveWindow(0, 0, 400, 300);
    }
    HWND HorizontalChild() const { return GetDlgItem(m_frame.m_hWnd, int(WDesktopPageView::kHorzScrollId)); }
    CWnd m_top;
    WDesktopPageView m_frame;
    BlueView m_view;
};

// Frame 400 x 300, bars 16; the rulers as thick as the ruler object says.
struct LayoutCase {
    bool rulers, tabs;
};

class FrameLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FrameLayoutTest, ThePartsSitAroundTheView) {
    const LayoutCase& c = GetParam();
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0));
    WDesktopPageView frame;
    if (!c.tabs) frame.SetTabsVisible(false);  // before the bars are made: a plain scroll bar
    ASSERT_TRUE(frame.CreateFrame(&top));
    BlueView view;
    ASSERT_TRUE(view.Create(nullptr, L"", WS_VISIBLE, CRect(), &frame, WDesktopPageView::kPaneId));
    frame.SetView(&view);
    frame.MoveWindow(0, 0, 400, 300);
    if (c.rulers) frame.ShowRulers();
    const int rw = c.rulers ? frame.GetRuler()->VerticalRulerWidth() : 0;
    const int rh = c.rulers ? frame.GetRuler()->HorizontalRulerHeight() : 0;

    HWND horizontal = GetDlgItem(frame.m_hWnd, int(WDesktopPageView::kHorzScrollId));
    EXPECT_EQ(PlaceOf(view.m_hWnd), CRect(rw, rh, 384, 284));
    EXPECT_EQ(PlaceOf(horizontal), CRect(rw, 284, 384, 300));
    EXPECT_EQ(PlaceOf(frame.GetScrollBarCtrl(SB_VERT)), CRect(384, rh, 400, 284));
    EXPECT_EQ(PlaceOf(frame.GetSizeBox()), CRect(384, 284, 400, 300));
    EXPECT_EQ(c.tabs, frame.GetTabView() != nullptr && horizontal == frame.GetTabView()->m_hWnd);
    EXPECT_EQ(frame.GetRuler()->Horizontal().IsWindowVisible() != FALSE, c.rulers);
    if (c.rulers) {
        // Docked rulers run the whole width and height; the bars start after them.
        EXPECT_EQ(PlaceOf(frame.GetRuler()->Horizontal().m_hWnd), CRect(0, 0, 400, rh));
        EXPECT_EQ(PlaceOf(frame.GetRuler()->Vertical().m_hWnd), CRect(0, 0, rw, 300));
    }
}

INSTANTIATE_TEST_SUITE_P(RulersAndTabs, FrameLayoutTest,
                         ::testing::Values(LayoutCase{false, true}, LayoutCase{true, true}, LayoutCase{false, false},
                                           LayoutCase{true, false}));

TEST_F(DesktopPageViewTest, HidingTheRulersGivesTheViewTheirPlaceAgain) {
    m_frame.ShowRulers();
    const int rw = m_frame.GetRuler()->VerticalRulerWidth(), rh = m_frame.GetRuler()->HorizontalRulerHeight();
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(rw, rh, 384, 284));
    m_frame.HideRulers();
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 384, 284));
    EXPECT_FALSE(m_frame.GetRuler()->Vertical().IsWindowVisible());
    EXPECT_TRUE(m_frame.IsOutsideRulersAndTabs(POINT{5, 5}));  // no stale ruler rectangles
}

TEST_F(DesktopPageViewTest, TheTabStripCarriesTheHorizontalBar) {
    HWND stripBar = m_frame.GetScrollBarCtrl(SB_HORZ);
    ASSERT_NE(stripBar, nullptr);
    EXPECT_NE(stripBar, HorizontalChild());
    EXPECT_EQ(GetParent(stripBar), m_frame.GetTabView()->m_hWnd);
    // Drag handle 6, tabs two fifths of the rest, the bar the remainder.
    EXPECT_EQ(PlaceOf(stripBar), CRect(6 + 151, 284, 384, 300));
    m_frame.HideTabs();
    EXPECT_EQ(PlaceOf(stripBar), CRect(6, 284, 384, 300));
    EXPECT_FALSE(m_frame.TabsShown());
    EXPECT_EQ(m_frame.GetScrollBarCtrl(2), nullptr);
}

TEST_F(DesktopPageViewTest, ScrollMessagesOfEveryBarReachTheView) {
    // As the bar controls send them: to their parents, the strip and the frame.
    HWND stripBar = m_frame.GetScrollBarCtrl(SB_HORZ);
    SendMessageW(GetParent(stripBar), WM_HSCROLL, SB_LINEDOWN, LPARAM(stripBar));
    SendMessageW(m_frame.m_hWnd, WM_VSCROLL, SB_PAGEUP, LPARAM(m_frame.GetScrollBarCtrl(SB_VERT)));
    std::vector<std::pair<UINT, UINT>> expected{{WM_HSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_PAGEUP}};
    EXPECT_EQ(m_view.scrolls, expected);
}

TEST_F(DesktopPageViewTest, ScrollBarsShowHideAndTakeTheSizeBoxWithThem) {
    HWND sizeBox = m_frame.GetSizeBox();
    ASSERT_NE(sizeBox, nullptr);
    EXPECT_FALSE(IsWindowEnabled(sizeBox));
    m_frame.ShowScrollBars(true, true);  // unchanged: nothing happens
    EXPECT_EQ(m_frame.GetSizeBox(), sizeBox);

    m_frame.ShowScrollBars(true, false);
    EXPECT_EQ(m_frame.GetSizeBox(), nullptr);
    EXPECT_FALSE(IsWindowVisible(m_frame.GetScrollBarCtrl(SB_VERT)));
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 400, 284));

    m_frame.ShowScrollBars(false, false);
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 400, 300));
    m_frame.ShowScrollBars(true, true);
    EXPECT_NE(m_frame.GetSizeBox(), nullptr);
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 384, 284));
}

TEST_F(DesktopPageViewTest, EmptyOrTinyFramesMoveNothingToANegativeSize) {
    const CRect before = PlaceOf(m_view.m_hWnd);
    m_frame.MoveWindow(0, 0, 0, 300);
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), before);  // a zero width moves no window
    m_frame.ShowRulers();
    EXPECT_TRUE(m_frame.GetRuler()->Horizontal().IsWindowVisible());  // but the rulers follow their switch

    m_frame.MoveWindow(0, 0, 10, 0);
    const CRect view = PlaceOf(m_view.m_hWnd);
    EXPECT_GE(view.Width(), 0);
    EXPECT_GE(view.Height(), 0);
    EXPECT_GE(PlaceOf(m_frame.GetScrollBarCtrl(SB_VERT)).Height(), 0);
}

TEST_F(DesktopPageViewTest, PointsOnTheRulersOrTheTabsAreNotOutside) {
    m_frame.ShowRulers();
    EXPECT_FALSE(m_frame.IsOutsideRulersAndTabs(POINT{100, 5}));
    EXPECT_FALSE(m_frame.IsOutsideRulersAndTabs(POINT{5, 100}));
    EXPECT_FALSE(m_frame.IsOutsideRulersAndTabs(POINT{50, 290}));
    EXPECT_TRUE(m_frame.IsOutsideRulersAndTabs(POINT{100, 100}));
}

TEST_F(DesktopPageViewTest, RulerSettingsReachTheRulerData) {
    Framework::WRulerData* data = m_frame.GetRuler()->GetRulerData();
    ASSERT_NE(data, nullptr);
    m_frame.SetHorizontalResolution(0.5);  // unusable: the default
    m_frame.SetVerticalResolution(5000.0);
    EXPECT_EQ(data->resolution[Framework::kRulerAxisHorizontal], Framework::WRulerData::kDefaultResolution);
    EXPECT_EQ(data->resolution[Framework::kRulerAxisVertical], 5000.0);
    m_frame.SetHorizontalScale(2.0);
    EXPECT_EQ(data->scale[Framework::kRulerAxisHorizontal], 2.0);
    EXPECT_EQ(data->scale[Framework::kRulerAxisVertical], 1.0);

    m_frame.SetRulerOrigin(10.0, 20.0);  // rulers hidden: ignored
    EXPECT_EQ(data->originX, 0.0);
    m_frame.ShowRulers();
    m_frame.SetRulerOrigin(POINT{10, 20});
    EXPECT_EQ(data->originY, 20.0);

    EXPECT_TRUE(m_frame.SetRulerStyle(26 | 8));
    EXPECT_EQ(data->mode, Framework::kRulerModeText);
    EXPECT_EQ(data->tabsShown, 1);
    EXPECT_EQ(data->defaultTabKind, 1);
    EXPECT_EQ(m_frame.SetRulerStyleIndex(-1), data);
    EXPECT_EQ(data->currentColumn, 0);
    EXPECT_EQ(m_frame.GetTickSubdivisions(), 8);  // derived from the inch
}

TEST(DesktopPageViewGripTest, TheSizeBoxIsAGripOnlyInTheCornerOfAResizableWindowAndStaysDisabled) {
    struct Case {
        const char* name;
        DWORD topStyle;
        int frameWidth;
        bool grip;
    };
    const Case cases[] = {
        {"resizable, frame in its corner", WDesktopPageView::kThickFrame, 300, true},
        {"resizable but maximised", WDesktopPageView::kThickFrame | WDesktopPageView::kMaximized, 300, false},
        {"frame short of the corner", WDesktopPageView::kThickFrame, 250, false},
        {"fixed size", 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd top;
        ASSERT_TRUE(top.CreateEx(0, nullptr, L"", WS_VISIBLE | c.topStyle, 0, 0, 300, 200, nullptr, 0));
        WDesktopPageView frame;
        ASSERT_TRUE(frame.CreateFrame(&top));
        frame.MoveWindow(0, 0, c.frameWidth, 200);
        const DWORD style = DWORD(GetWindowLongPtrW(frame.GetSizeBox(), GWL_STYLE));
        EXPECT_EQ((style & WDesktopPageView::kSizeGrip) != 0, c.grip);
        EXPECT_FALSE(IsWindowEnabled(frame.GetSizeBox()));
    }
}

TEST_F(DesktopPageViewTest, TheCornerButtonHidesAndShows) {
    m_frame.HideCornerButton();
    EXPECT_FALSE(IsWindowVisible(m_frame.GetSizeBox()));
    m_frame.ShowCornerButton();
    EXPECT_TRUE(IsWindowVisible(m_frame.GetSizeBox()));
    EXPECT_EQ(GetDlgCtrlID(m_frame.GetSizeBox()), 59936);
}

TEST_F(DesktopPageViewTest, TheRulerKnobBehaviourLaysTheFrameOutAgain) {
    ASSERT_NE(m_frame.GetKnobBehavior(), nullptr);
    MoveWindow(m_view.m_hWnd, 1, 1, 2, 2, TRUE);
    EXPECT_EQ(m_frame.GetKnobBehavior()->Do(), 1);
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 384, 284));
}

class RecordingSink : public Framework::IKeyEventSink {
public:
    std::vector<UINT> seen;
    int OnKeyEvent(const Framework::KeyEvent& event, int) override {
        seen.push_back(event.message);
        return 1;
    }
};

TEST_F(DesktopPageViewTest, KeyMessagesGoToTheFrameworkKeyHandlingFirst) {
    MSG key{};
    key.hwnd = m_view.m_hWnd, key.message = WM_KEYDOWN, key.wParam = 'A';
    MSG move{};
    move.hwnd = m_view.m_hWnd, move.message = WM_MOUSEMOVE;
    EXPECT_FALSE(m_frame.PreTranslateMessage(&key));  // no sink: the window gets it
    RecordingSink sink;
    Framework::SetCurrentKeyEventSink(&sink);
    EXPECT_TRUE(m_frame.PreTranslateMessage(&key));
    EXPECT_FALSE(m_frame.PreTranslateMessage(&move));
    Framework::SetCurrentKeyEventSink(nullptr);
    EXPECT_EQ(sink.seen, std::vector<UINT>{WM_KEYDOWN});
}

TEST(DesktopPageViewCreateTest, TheFrameMakesItsPaneFromTheContext) {
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 200, 100, nullptr, 0));
    BlueView view;
    CCreateContext context;
    context.m_newView = [&] { return &view; };
    WDesktopPageView frame;
    ASSERT_TRUE(frame.Create(nullptr, nullptr, WDesktopPageView::kFrameStyle, CRect(), &top, 7, &context));
    EXPECT_EQ(frame.GetView(), &view);
    EXPECT_EQ(GetDlgItem(frame.m_hWnd, int(WDesktopPageView::kPaneId)), view.m_hWnd);
    EXPECT_EQ(GetParent(frame.m_hWnd), top.m_hWnd);
    EXPECT_EQ(frame.GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);  // the bars are windows of their own
    EXPECT_TRUE(frame.IsHorizontalBarShown() && frame.IsVerticalBarShown());

    CCreateContext failing;
    failing.m_newView = []() -> CWnd* { throw 1; };
    WDesktopPageView refused;
    EXPECT_FALSE(refused.Create(nullptr, nullptr, WDesktopPageView::kFrameStyle, CRect(), &top, 8, &failing));
    EXPECT_EQ(refused.m_hWnd, nullptr);
}

TEST_F(DesktopPageViewTest, ASnapshotOfTheFrameShowsTheViewAtItsPlace) {
    m_frame.ShowRulers();
    HBITMAP shot = QvoWin32::SnapshotWindow(m_top.m_hWnd);
    ASSERT_NE(shot, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, shot);
    EXPECT_EQ(GetPixel(dc, 100, 100), RGB(0, 0, 255));
    EXPECT_NE(GetPixel(dc, 5, 100), RGB(0, 0, 255));  // the vertical ruler
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(shot);
}

TEST(SheetTabWndTest, TheSelectionFollowsInsertionsAndDeletions) {
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"", 0, 0, 0, 100, 20, nullptr, 0));
    WSheetTabWnd sheet;
    ASSERT_TRUE(sheet.Create(nullptr, L"", 0, CRect(0, 0, 100, 20), &top, WSheetTabWnd::kControlId));
    EXPECT_EQ(sheet.InsertItem(0, L"1: "), 0);
    EXPECT_EQ(sheet.InsertItem(9, L"3: "), 1);  // past the end: appended
    EXPECT_EQ(sheet.InsertItem(1, L"2: "), 1);
    EXPECT_EQ(sheet.InsertItem(-1, L"x"), -1);
    EXPECT_EQ(sheet.SetCurSel(5), -1);
    EXPECT_EQ(sheet.GetCurSel(), -1);
    sheet.SetCurSel(2);
    sheet.InsertItem(0, L"0: ");
    EXPECT_EQ(sheet.GetCurSel(), 3);
    EXPECT_EQ(sheet.GetItemText(3), QvoString(L"3: "));
    sheet.DeleteItem(0);
    EXPECT_EQ(sheet.GetCurSel(), 2);
    sheet.DeleteItem(2);
    EXPECT_EQ(sheet.GetCurSel(), -1);
    EXPECT_FALSE(sheet.DeleteItem(7));
    EXPECT_EQ(sheet.GetItemCount(), 2);
}

class CountingInsert : public Framework::WInsertAfterBehavior {
public:
    bool available = true;
    unsigned lastPage = 0;
    bool IsAvailable() override { return available; }
    int Insert(unsigned page) override {
        lastPage = page;
        return 1;
    }
};

TEST(TabViewTest, InsertButtonsActThroughTheirBehavioursOnlyWhenAvailable) {
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"", 0, 0, 0, 200, 20, nullptr, 0));
    Framework::WTabView tabs;
    ASSERT_TRUE(tabs.CreateTabView(&top, WDesktopPageView::kTabViewId));
    EXPECT_EQ(tabs.ClickInsertBefore(), 0);  // no behaviour yet
    auto before = std::make_shared<CountingInsert>();
    auto after = std::make_shared<CountingInsert>();
    tabs.SetInsertThingBehavior(before, after);
    EXPECT_EQ(tabs.ClickInsertAfter(), 1);
    EXPECT_EQ(after->lastPage, 0xFFFFFFFFu);
    before->available = false;
    EXPECT_EQ(tabs.ClickInsertBefore(), 0);
    EXPECT_EQ(tabs.DragTab(0, 1, 8), 0);
}

}  // namespace
