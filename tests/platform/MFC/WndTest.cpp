#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MFC/View.h"
#include "MFC/Wnd.h"

namespace {

std::vector<std::string> g_events;

class LoggingWnd : public CWnd {
public:
    explicit LoggingWnd(std::string name) : m_name(std::move(name)) {}
    ~LoggingWnd() override { g_events.push_back(m_name + " deleted"); }
    bool m_deleteWhenGone = false;
    bool m_destroyOnClick = false;
    bool m_refuseCreation = false;

protected:
    int OnCreate(CREATESTRUCTW* create) override {
        g_events.push_back(m_name + " create");
        return m_refuseCreation ? -1 : CWnd::OnCreate(create);
    }
    void OnDestroy() override {
        g_events.push_back(m_name + " destroy");
        CWnd::OnDestroy();
    }
    void PostNcDestroy() override {
        g_events.push_back(m_name + " gone");
        if (m_deleteWhenGone) delete this;
    }
    void OnSetFocus(CWnd* old) override {
        g_events.push_back(m_name + " focus from " + (old ? static_cast<LoggingWnd*>(old)->m_name : "none"));
        CWnd::OnSetFocus(old);
    }
    void OnKillFocus(CWnd* next) override {
        g_events.push_back(m_name + " blur");
        CWnd::OnKillFocus(next);
    }
    void OnCaptureChanged(CWnd*) override { g_events.push_back(m_name + " lost capture"); }
    void OnLButtonDown(UINT flags, CPoint point) override {
        g_events.push_back(m_name + " click " + std::to_string(point.x) + "," + std::to_string(point.y));
        if (m_destroyOnClick) {
            DestroyWindow();
            return;  // the object may be gone: nothing of it is touched
        }
        CWnd::OnLButtonDown(flags, point);
    }
    void OnSize(UINT type, int cx, int cy) override {
        g_events.push_back(m_name + " size " + std::to_string(cx) + "x" + std::to_string(cy));
        CWnd::OnSize(type, cx, cy);
    }

private:
    std::string m_name;
};

class WndTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
};

TEST_F(WndTest, MessagesReachTheHandlersOfTheBoundObject) {
    LoggingWnd frame("frame");
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    EXPECT_EQ(CWnd::FromHandlePermanent(frame.m_hWnd), &frame);
    frame.MoveWindow(0, 0, 120, 80);
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 7));
    std::vector<std::string> expected{"frame create", "frame size 120x80", "frame click -3,7"};
    EXPECT_EQ(g_events, expected);
    HWND hwnd = frame.m_hWnd;
    frame.DestroyWindow();
    EXPECT_EQ(frame.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(WndTest, ChildObjectsHearOfTheirWindowsGoingWithTheParent) {
    LoggingWnd frame("frame");
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"", 0, 0, 0, 100, 100, nullptr, 0));
    auto* child = new LoggingWnd("child");
    child->m_deleteWhenGone = true;
    ASSERT_TRUE(child->Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 7));
    EXPECT_EQ(frame.GetDlgItem(7), child);
    g_events.clear();
    frame.DestroyWindow();
    std::vector<std::string> expected{"child destroy", "child gone", "child deleted", "frame destroy", "frame gone"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(WndTest, AnObjectDeletedWhileHandlingItsOwnMessageIsNotTouchedAgain) {
    auto* wnd = new LoggingWnd("self");
    wnd->m_deleteWhenGone = true;
    wnd->m_destroyOnClick = true;
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, L"", 0, 0, 0, 10, 10, nullptr, 0));
    HWND hwnd = wnd->m_hWnd;
    SendMessageW(hwnd, WM_LBUTTONDOWN, 0, 0);
    std::vector<std::string> expected{"self create", "self click 0,0", "self destroy", "self gone", "self deleted"};
    EXPECT_EQ(g_events, expected);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WndTest, ARefusedCreationFailsAndLeavesNoWindow) {
    LoggingWnd wnd("refused");
    wnd.m_refuseCreation = true;
    size_t before = QvoWin32::WindowCount();
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, L"", 0, 0, 0, 10, 10, nullptr, 0));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(QvoWin32::WindowCount(), before);
}

TEST_F(WndTest, FocusAndCaptureArriveAsHandlerCallsInOrder) {
    LoggingWnd frame("frame"), a("a"), b("b");
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"", 0, 0, 0, 100, 100, nullptr, 0));
    a.Create(nullptr, L"", 0, CRect(0, 0, 10, 10), &frame, 1);
    b.Create(nullptr, L"", 0, CRect(0, 0, 10, 10), &frame, 2);
    g_events.clear();
    a.SetFocus();
    b.SetFocus();
    a.SetCapture();
    b.SetCapture();
    std::vector<std::string> expected{"a focus from none", "a blur", "b focus from a", "a lost capture"};
    EXPECT_EQ(g_events, expected);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    EXPECT_EQ(CWnd::GetCapture(), &b);
    ReleaseCapture();
    ::SetFocus(nullptr);
}

TEST_F(WndTest, AForeignWindowKeepsItsOwnProcedureAsTheDefault) {
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, WC_SCROLLBARW, L"", 0, 0, 0, 100, 16, nullptr, 0));
    EXPECT_EQ(QvoWin32::WindowProcedure(bar.m_hWnd), &AfxWndProc);
    bar.SetScrollRange(SB_CTL, 0, 50, FALSE);
    EXPECT_EQ(bar.SetScrollPos(SB_CTL, 80), 0);
    EXPECT_EQ(bar.GetScrollPos(SB_CTL), 50);
    EXPECT_EQ(bar.SendMessage(WM_NCHITTEST), HTCLIENT);  // answered by the original procedure's default
}

class KeyEater : public CWnd {
public:
    std::vector<HWND> offered;
    BOOL PreTranslateMessage(MSG* msg) override {
        offered.push_back(m_hWnd);
        return msg->message == WM_KEYDOWN;
    }
};

TEST_F(WndTest, PreTranslationRunsFromTheTargetUpToTheStopWindow) {
    KeyEater top, middle, inner;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"", 0, 0, 0, 100, 100, nullptr, 0));
    middle.Create(nullptr, L"", 0, CRect(), &top, 1);
    inner.Create(nullptr, L"", 0, CRect(), &middle, 2);
    MSG msg{inner.m_hWnd, WM_CHAR, 'a', 0, 0, {}};
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(middle.m_hWnd, &msg));
    EXPECT_EQ(inner.offered.size(), 1u);
    EXPECT_EQ(middle.offered.size(), 1u);
    EXPECT_TRUE(top.offered.empty());  // above the stop window
    msg.message = WM_KEYDOWN;
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(top.m_hWnd, &msg));
    EXPECT_EQ(middle.offered.size(), 1u);  // the inner one took it
}

class DrawingView : public CView2 {
public:
    static inline int s_draws = 0;
    static inline int s_deleted = 0;
    ~DrawingView() override { ++s_deleted; }
    void OnDraw(HDC dc) override {
        ++s_draws;
        RECT r{0, 0, 4, 4};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
};

TEST_F(WndTest, AViewPaintsThroughOnDrawAndDeletesItselfWithItsWindow) {
    DrawingView::s_draws = DrawingView::s_deleted = 0;
    auto* view = new DrawingView;
    ASSERT_TRUE(view->CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 20, 20, nullptr, 0));
    HWND hwnd = view->m_hWnd;
    view->UpdateWindow();
    EXPECT_EQ(DrawingView::s_draws, 1);
    view->OnInitialUpdate();  // invalidates
    view->UpdateWindow();
    EXPECT_EQ(DrawingView::s_draws, 2);
    HBITMAP shot = QvoWin32::SnapshotWindow(hwnd);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, shot);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(shot);
    ::DestroyWindow(hwnd);
    EXPECT_EQ(DrawingView::s_deleted, 1);
}

}  // namespace
