#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "Win32/Gdi.h"
#include "Win32/GdiPng.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace {

struct PaintRecord {
    HWND hwnd;
    RECT area;
    BOOL erase;
};
std::vector<PaintRecord> g_paints;

// Fills what it is asked to paint with the colour kept in its user data.
LRESULT FillingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        g_paints.push_back({hwnd, ps.rcPaint, ps.fErase});
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc;
        wc.lpfnWndProc = &FillingProc;
        wc.lpszClassName = L"PaintTest_Window";
        RegisterClassW(&wc);
        g_paints.clear();
    }
    void TearDown() override {
        if (m_frame) DestroyWindow(m_frame);
        UnregisterClassW(L"PaintTest_Window", nullptr);
    }
    HWND Make(HWND parent, RECT r, COLORREF colour) {
        DWORD style = WS_VISIBLE | (parent ? WS_CHILD : 0);
        HWND hwnd = CreateWindowExW(0, L"PaintTest_Window", L"", style, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, parent, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
        if (!parent) m_frame = hwnd;
        return hwnd;
    }
    static COLORREF PixelAt(HBITMAP bitmap, int x, int y) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        COLORREF c = GetPixel(dc, x, y);
        SelectObject(dc, old);
        DeleteDC(dc);
        return c;
    }
    HWND m_frame = nullptr;
};

TEST_F(WindowPaintTest, InvalidationAccumulatesAndPaintingClearsIt) {
    HWND hwnd = Make(nullptr, {0, 0, 200, 100}, RGB(0, 0, 255));
    ValidateRect(hwnd, nullptr);  // a shown window starts wholly invalid
    RECT area;
    EXPECT_FALSE(GetUpdateRect(hwnd, &area, FALSE));

    RECT a{10, 10, 20, 20}, b{50, 5, 60, 15}, outside{190, 90, 400, 400};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    InvalidateRect(hwnd, &outside, FALSE);
    ASSERT_TRUE(GetUpdateRect(hwnd, &area, FALSE));
    EXPECT_EQ(area.left, 10);
    EXPECT_EQ(area.top, 5);
    EXPECT_EQ(area.right, 200);  // clipped to the client area
    EXPECT_EQ(area.bottom, 100);

    UpdateWindow(hwnd);
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_EQ(g_paints[0].area.left, 10);
    EXPECT_FALSE(GetUpdateRect(hwnd, &area, FALSE));
    UpdateWindow(hwnd);  // nothing left to paint
    EXPECT_EQ(g_paints.size(), 1u);
}

TEST_F(WindowPaintTest, APartialValidationKeepsTheUpdateArea) {
    HWND hwnd = Make(nullptr, {0, 0, 100, 100}, RGB(0, 0, 0));
    RECT part{0, 0, 10, 10};
    ValidateRect(hwnd, &part);
    RECT area;
    EXPECT_TRUE(GetUpdateRect(hwnd, &area, FALSE));
    RECT all{0, 0, 100, 100};
    ValidateRect(hwnd, &all);
    EXPECT_FALSE(GetUpdateRect(hwnd, &area, FALSE));
}

TEST_F(WindowPaintTest, AnEraseRequestReachesBeginPaintThroughTheDefaultProcedure) {
    HWND hwnd = Make(nullptr, {0, 0, 40, 40}, RGB(0, 0, 0));
    ValidateRect(hwnd, nullptr);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_TRUE(g_paints[0].erase);  // no class brush: the default procedure left it to the painter
}

TEST_F(WindowPaintTest, ASnapshotDrawsEachVisibleChildAtItsOffset) {
    HWND frame = Make(nullptr, {0, 0, 100, 80}, RGB(255, 0, 0));
    HWND child = Make(frame, {20, 10, 50, 40}, RGB(0, 255, 0));
    Make(child, {5, 5, 200, 15}, RGB(0, 0, 255));  // runs past its parent's edge
    HWND hidden = Make(frame, {60, 60, 90, 75}, RGB(0, 0, 0));
    ShowWindow(hidden, SW_HIDE);

    HBITMAP shot = QvoWin32::SnapshotWindow(frame);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(PixelAt(shot, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(shot, 21, 11), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(shot, 26, 16), RGB(0, 0, 255));   // grandchild at 20+5, 10+5
    EXPECT_EQ(PixelAt(shot, 49, 16), RGB(0, 0, 255));   // still inside the child
    EXPECT_EQ(PixelAt(shot, 51, 16), RGB(255, 0, 0));   // clipped at the child's edge
    EXPECT_EQ(PixelAt(shot, 70, 70), RGB(255, 0, 0));   // hidden child left out
    DeleteObject(shot);
    EXPECT_EQ(QvoWin32::SnapshotWindow(nullptr), nullptr);
}

TEST_F(WindowPaintTest, TheTopChildCoversTheOnesBelowAndTheSnapshotSavesAsPng) {
    HWND frame = Make(nullptr, {0, 0, 60, 60}, RGB(255, 255, 255));
    Make(frame, {0, 0, 30, 30}, RGB(255, 0, 0));
    HWND top = Make(frame, {10, 10, 40, 40}, RGB(0, 0, 255));  // created last: on top
    HBITMAP shot = QvoWin32::SnapshotWindow(frame);
    EXPECT_EQ(PixelAt(shot, 15, 15), RGB(0, 0, 255));
    DeleteObject(shot);

    SetWindowPos(top, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    shot = QvoWin32::SnapshotWindow(frame);
    EXPECT_EQ(PixelAt(shot, 15, 15), RGB(255, 0, 0));
    DeleteObject(shot);

    auto folder = std::filesystem::temp_directory_path() / ("qz-snapshot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(QvoWin32::SaveWindowSnapshotPng(frame, path));
    HBITMAP loaded = GdiLoadBitmapPng(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(PixelAt(loaded, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(loaded, 35, 35), RGB(0, 0, 255));
    DeleteObject(loaded);
    std::filesystem::remove_all(folder);
}

}  // namespace
