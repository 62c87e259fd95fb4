#include <gtest/gtest.h>

#include <vector>

#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace {

struct Delivery {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Delivery&) const = default;
};

std::vector<Delivery> g_seen;
HWND g_destroyOn = nullptr;  // the window that destroys itself on WM_USER

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CREATE && message != WM_DESTROY) g_seen.push_back({hwnd, message, wParam, lParam});
    if (message == WM_USER && hwnd == g_destroyOn) {
        DestroyWindow(hwnd);
        // The handle is dead while the message is still being handled.
        return IsWindow(hwnd) ? 1 : 2;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc;
        wc.lpfnWndProc = &RecordingProc;
        wc.lpszClassName = L"TreeTest_Window";
        RegisterClassW(&wc);
        g_seen.clear();
        g_destroyOn = nullptr;
    }
    void TearDown() override {
        for (HWND hwnd : m_windows) DestroyWindow(hwnd);
        ReleaseCapture();
        SetFocus(nullptr);
        UnregisterClassW(L"TreeTest_Window", nullptr);
    }
    HWND Make(HWND parent, int id, RECT r, DWORD style = WS_VISIBLE) {
        if (parent) style |= WS_CHILD;
        HWND hwnd = CreateWindowExW(0, L"TreeTest_Window", L"", style, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, parent, reinterpret_cast<void*>(intptr_t(id)), nullptr, nullptr);
        if (!parent) m_windows.push_back(hwnd);
        return hwnd;
    }
    std::vector<HWND> m_windows;
};

TEST_F(WindowTreeTest, ChildrenStackNewestOnTopAndSetWindowPosReorders) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND a = Make(frame, 1, {0, 0, 10, 10});
    HWND b = Make(frame, 2, {0, 0, 10, 10});
    HWND c = Make(frame, 3, {0, 0, 10, 10});
    EXPECT_EQ(GetWindow(frame, GW_CHILD), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), nullptr);

    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // a goes right under b
    EXPECT_EQ(GetWindow(frame, GW_CHILD), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDFIRST), b);
    EXPECT_EQ(GetDlgItem(frame, 3), c);
    EXPECT_EQ(GetDlgCtrlID(a), 1);
    EXPECT_TRUE(IsChild(frame, a));
    EXPECT_FALSE(IsChild(a, frame));
}

TEST_F(WindowTreeTest, DestroyingAParentTakesItsWholeSubtree) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND child = Make(frame, 1, {0, 0, 50, 50});
    HWND grandchild = Make(child, 2, {0, 0, 10, 10});
    SetFocus(grandchild);
    SetCapture(grandchild);
    ASSERT_TRUE(DestroyWindow(frame));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(DestroyWindow(frame));  // a stale handle stays stale
}

TEST_F(WindowTreeTest, AWindowDestroyedWhileHandlingAMessageIsNoticed) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND child = Make(frame, 1, {0, 0, 50, 50});
    g_destroyOn = child;
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 2);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetWindow(frame, GW_CHILD), nullptr);
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 0);  // nothing reaches a dead handle
}

TEST_F(WindowTreeTest, SetParentRefusesACycle) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND child = Make(frame, 1, {0, 0, 50, 50});
    HWND other = Make(nullptr, 0, {0, 0, 10, 10}, 0);
    EXPECT_EQ(SetParent(frame, child), nullptr);
    EXPECT_EQ(GetParent(frame), nullptr);
    EXPECT_EQ(SetParent(child, other), frame);
    EXPECT_EQ(GetParent(child), other);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), nullptr);
}

TEST_F(WindowTreeTest, CaptureAndFocusChangesAreAnnouncedInOrder) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND a = Make(frame, 1, {0, 0, 10, 10});
    HWND b = Make(frame, 2, {0, 0, 10, 10});
    g_seen.clear();
    SetCapture(a);
    SetCapture(b);
    ReleaseCapture();
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(SetFocus(b), a);
    std::vector<Delivery> expected{
        {a, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(b)},
        {b, WM_CAPTURECHANGED, 0, 0},
        {a, WM_SETFOCUS, 0, 0},
        {a, WM_KILLFOCUS, reinterpret_cast<WPARAM>(b), 0},
        {b, WM_SETFOCUS, reinterpret_cast<WPARAM>(a), 0},
    };
    EXPECT_EQ(g_seen, expected);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowTreeTest, GeometryIsRelativeToTheParentAndResizingIsAnnounced) {
    HWND frame = Make(nullptr, 0, {100, 50, 300, 250});
    HWND child = Make(frame, 1, {10, 20, 30, 40});
    g_seen.clear();
    MoveWindow(child, 15, 25, 40, 30, TRUE);
    std::vector<Delivery> expected{{child, WM_MOVE, 0, MAKELPARAM(15, 25)},
                                   {child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(40, 30)}};
    EXPECT_EQ(g_seen, expected);
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r.left, 115);
    EXPECT_EQ(r.top, 75);
    GetClientRect(child, &r);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 30);
    POINT p{120, 80};
    ScreenToClient(child, &p);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(WindowFromPoint(POINT{120, 80}), child);
    EXPECT_EQ(WindowFromPoint(POINT{101, 51}), frame);
}

TEST_F(WindowTreeTest, ChangingTheStyleIsAnnouncedAndAHiddenParentHidesItsChildren) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND child = Make(frame, 1, {0, 0, 10, 10});
    EXPECT_TRUE(IsWindowVisible(child));
    ShowWindow(frame, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(child));
    g_seen.clear();
    LONG_PTR old = SetWindowLongPtrW(child, GWL_STYLE, WS_CHILD);
    EXPECT_EQ(old, LONG_PTR(WS_CHILD | WS_VISIBLE));
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].message, WM_STYLECHANGING);
    EXPECT_EQ(g_seen[1].message, WM_STYLECHANGED);
    EXPECT_EQ(GetWindowLongPtrW(child, GWL_STYLE), LONG_PTR(WS_CHILD));
}

TEST_F(WindowTreeTest, APlacementMovesAnotherWindowToTheSamePlaceAndState) {
    HWND frame = Make(nullptr, 0, {0, 0, 100, 100});
    HWND first = Make(frame, 1, {5, 80, 60, 95}, WS_CHILD);
    HWND second = Make(frame, 2, {0, 0, 0, 0});
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(GetWindowPlacement(first, &placement));
    EXPECT_EQ(placement.showCmd, UINT(SW_HIDE));
    ASSERT_TRUE(SetWindowPlacement(second, &placement));
    RECT r;
    GetWindowRect(second, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.bottom, 95);
    EXPECT_FALSE(IsWindowVisible(second));
    placement.length = 0;
    EXPECT_FALSE(GetWindowPlacement(first, &placement));
}

struct ScrollCase {
    int min, max;
    UINT page;
    int pos;
    UINT expectPage;
    int expectPos;
};

class ScrollInfoTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollInfoTest, PageAndPositionAreKeptWithinTheRange) {
    WNDCLASSW wc;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = L"ScrollTest_Window";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, L"ScrollTest_Window", L"", WS_HSCROLL, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    const ScrollCase& c = GetParam();
    SCROLLINFO in;
    in.fMask = SIF_ALL;
    in.nMin = c.min;
    in.nMax = c.max;
    in.nPage = c.page;
    in.nPos = c.pos;
    EXPECT_EQ(SetScrollInfo(hwnd, SB_HORZ, &in, TRUE), c.expectPos);
    SCROLLINFO out;
    out.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(hwnd, SB_HORZ, &out));
    EXPECT_EQ(out.nPage, c.expectPage);
    EXPECT_EQ(out.nPos, c.expectPos);
    DestroyWindow(hwnd);
    UnregisterClassW(L"ScrollTest_Window", nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollInfoTest,
                         ::testing::Values(ScrollCase{0, 100, 10, 50, 10, 50},     // inside
                                           ScrollCase{0, 100, 10, 95, 10, 91},     // past the last page
                                           ScrollCase{0, 100, 10, -5, 10, 0},      // before the start
                                           ScrollCase{0, 100, 500, 30, 101, 0},    // page larger than the range
                                           ScrollCase{0, 100, 0, 100, 0, 100},     // no page
                                           ScrollCase{20, 10, 5, 15, 1, 20},       // inverted range
                                           ScrollCase{-50, 50, 1, 50, 1, 50}));    // one-unit page reaches max

TEST(ScrollBarTest, ControlsHoldTheirOwnBarAndRangeCallsMapToInfo) {
    HWND bar = CreateWindowExW(0, WC_SCROLLBARW, L"", 0, 0, 0, 100, 16, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    SetScrollRange(bar, SB_CTL, 0, 10000, FALSE);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 20000, TRUE), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10000);
    EnableScrollBar(bar, SB_CTL, ESB_DISABLE_BOTH);
    EXPECT_EQ(QvoWin32::ScrollBarDisabledArrows(bar, SB_CTL), ESB_DISABLE_BOTH);
    EXPECT_FALSE(GetScrollInfo(bar, 7, nullptr));
    DestroyWindow(bar);
}

}  // namespace
