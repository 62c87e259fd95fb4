#include <gtest/gtest.h>

#include <vector>

#include "AppFramework/Frames/DesktopPageView.h"
#include "MFC/View.h"

namespace {

using Framework::WDesktopPageView;
using Framework::WSheetTabWnd;

class BlueView : public CView2 {
public:
    std::vector<UINT> scrolls;
    void OnDraw(HDC dc) override {
        RECT client;
        GetClientRect(&client);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(dc, &client, blue);
        DeleteObject(blue);
    }

protected:
    void OnHScroll(UINT code, UINT, CScrollBar*) override { scrolls.push_back(code); }
    void PostNcDestroy() override {}  // owned by the test
};

class DesktopPageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_top.CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0));
        ASSERT_TRUE(m_frame.CreateFrame(&m_top));
        ASSERT_TRUE(m_view.Create(nullptr, L"", WS_VISIBLE, CRect(), &m_frame, 1));
        m_frame.SetView(&m_view);
        m_frame.MoveWindow(0, 0, 400, 300);
    }
    static CRect PlaceOf(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return CRect(r);
    }
    CWnd m_top;
    WDesktopPageView m_frame;
    BlueView m_view;
};

TEST_F(DesktopPageViewTest, TheViewTakesWhatTheBarsAndRulersLeave) {
    const int s = WDesktopPageView::kScrollThickness, r = WDesktopPageView::kRulerThickness;
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 400 - s, 300 - s));
    EXPECT_EQ(PlaceOf(m_frame.GetScrollBarHandle(SB_VERT)), CRect(400 - s, 0, 400, 300 - s));
    EXPECT_EQ(PlaceOf(m_frame.GetSizeBox()), CRect(400 - s, 300 - s, 400, 300));
    EXPECT_FALSE(m_frame.GetRuler()->Horizontal().IsWindowVisible());

    m_frame.ShowRulers();
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(r, r, 400 - s, 300 - s));
    EXPECT_TRUE(m_frame.GetRuler()->Horizontal().IsWindowVisible());
    EXPECT_EQ(PlaceOf(m_frame.GetRuler()->Vertical().m_hWnd), CRect(0, r, r, 300 - s));
    m_frame.HideRulers();
    EXPECT_EQ(PlaceOf(m_view.m_hWnd), CRect(0, 0, 400 - s, 300 - s));
}

TEST_F(DesktopPageViewTest, HiddenTabsLeaveTheWholeBottomToTheScrollBar) {
    const int s = WDesktopPageView::kScrollThickness;
    HWND bar = m_frame.GetScrollBarHandle(SB_HORZ);
    EXPECT_GT(PlaceOf(bar).left, 0);
    m_frame.HideTabs();
    EXPECT_EQ(PlaceOf(bar), CRect(0, 300 - s, 400 - s, 300));
    EXPECT_FALSE(m_frame.GetTabView()->AreTabsShown());
    m_frame.ShowTabs();
    EXPECT_EQ(PlaceOf(bar).left, (400 - s) * 2 / 5);
}

TEST_F(DesktopPageViewTest, TheCornerButtonHidesAndShows) {
    m_frame.HideCornerButton();
    EXPECT_FALSE(IsWindowVisible(m_frame.GetSizeBox()));
    m_frame.ShowCornerButton();
    EXPECT_TRUE(IsWindowVisible(m_frame.GetSizeBox()));
    EXPECT_EQ(GetDlgCtrlID(m_frame.GetSizeBox()), 59936);
}

TEST_F(DesktopPageViewTest, ScrollingReachesTheView) {
    SendMessageW(m_frame.m_hWnd, WM_HSCROLL, SB_LINEDOWN,
                 reinterpret_cast<LPARAM>(m_frame.GetScrollBarHandle(SB_HORZ)));
    EXPECT_EQ(m_view.scrolls, std::vector<UINT>{SB_LINEDOWN});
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
