/*
 * Drives an image view control with window messages inside a host window and checks its zoom,
 * origin, notifications and painted pixels. SetUp registers the class and creates the host,
 * MakeView puts a view in it and keeps its state pointer, and Show fits an image into that view,
 * so a test calls them in that order. Messages go straight to the view; what it reports comes back
 * to HostProc, which files it in g_received. Delayed reports need Wait, which moves the clock on
 * and drains the queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppFrameWork/ControlHost/ControlHost.h"
#include "AppFrameWork/ImageView/ImageViewWindow.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "Framework/Cursor.h"
#include "Raster/RIPDraw.h"
#include "Win32/Environment.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

namespace {

// What the dialog hosting the view received.
struct Received {
    std::vector<ImageViewNotify> notes;
    std::vector<WORD> commands;  // WM_COMMAND codes
    std::vector<HWND> contextMenus;
};
// HostProc has no access to the fixture, so it records here. SetUp clears it, or one test's
// messages would count in the next.
Received g_received;

LRESULT HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Copied, since the sender's structure need not outlive the message. Each WM_NOTIFY is read as
    // an ImageViewNotify, so the host must hold no control that sends a different structure.
    case WM_NOTIFY: g_received.notes.push_back(*reinterpret_cast<const ImageViewNotify*>(lParam)); return 0;
    case WM_COMMAND: g_received.commands.push_back(HIWORD(wParam)); return 0;
    case WM_CONTEXTMENU: g_received.contextMenus.push_back(reinterpret_cast<HWND>(wParam)); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

struct RasterDeleter {
    void operator()(RIPImage* image) const { RIPDestroyImage(image); }
};
using Raster = std::unique_ptr<RIPImage, RasterDeleter>;

constexpr int kViewId = 12;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class ImageViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWindowInput();
        g_received = Received{};
        ASSERT_TRUE(RegisterImageViewClass());
        host = CreateControlHost(L"ImageViewTestHost", &HostProc, 600, 600);
    }
    void TearDown() override {
        // Takes the child view with it. The image member is destroyed after TearDown, so the
        // raster outlives the window that was given its pointer.
        DestroyWindow(host);
        ResetWindowInput();
    }

    // A view whose visible area is width × height (the frame takes 2 pixels a side).
    HWND MakeView(int width, int height, DWORD style = IVS_PANZOOM) {
        // For a child window the menu argument carries the control id, which comes back as idFrom
        // in the notifications.
        view = CreateWindowExW(0, kImageViewClassName, L"", WS_CHILD | WS_VISIBLE | style, 10, 10, width + 4,
                               height + 4, host, reinterpret_cast<void*>(intptr_t(kViewId)), nullptr, nullptr);
        state = ImageViewStateOf(view);
        return view;
    }
    // An image of w × h in red with a blue left half.
    void Show(int w, int h) {
        image.reset(RIPCreateImageEx(1, w, h, 96, 96, 2, kRed));
        // Right and bottom are the last column and row filled: with w = 100, blue covers columns 0
        // to 49 and red 50 to 99.
        RIPFastSolidRect(image.get(), RIPRect{0, 0, w / 2 - 1, h - 1}, kBlue);
        ImageViewSetImage(view, image.get());
    }
    // The device point (client coordinates) of an image point.
    POINT DeviceOf(double x, double y) const {
        const double scale = double(state->zoom.numerator) / state->zoom.denominator;
        // With the origin at 250 and a zoom of 200 %, image x 300 gives 2 + 50 * 2 = 102.
        return {2 + int((x - state->originX) * scale), 2 + int((y - state->originY) * scale)};
    }
    // MAKELPARAM keeps 16 bits of each coordinate, so -400 travels as 0xFE70 and counts as
    // negative only when read back as signed.
    void Send(UINT message, POINT p, WPARAM keys = 0) { SendMessageW(view, message, keys, MAKELPARAM(p.x, p.y)); }
    void Click(POINT p, WPARAM keys = 0) {
        Send(WM_LBUTTONDOWN, p, keys | MK_LBUTTON);
        Send(WM_LBUTTONUP, p, keys);
    }
    void Wait(unsigned ms) {
        QvoWin32::FrameworkClock::Advance(ms);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

    HWND host = nullptr;
    HWND view = nullptr;
    ImageViewState* state = nullptr;
    Raster image;
};

TEST_F(ImageViewWindowTest, AnImageIsFittedAndCentred) {
    struct Case {
        int vw, vh, iw, ih;
        long percent;
        double originX, originY;
    };
    // The origin is the image point at the area's top-left corner; a negative one leaves a margin.
    // At 1600 % the 400-pixel area spans 400 / 16 = 25 image pixels, so a 10-pixel image starts at
    // (10 - 25) / 2 = -7.5. At 1 % a height of 20 gives (20 - 20000) / 2 = -9990.
    const Case cases[] = {
        {200, 200, 400, 400, 50, 0, 0},
        {400, 400, 10, 10, 1600, -7.5, -7.5},  // 4000 % capped, centred in the area
        {200, 100, 100, 100, 100, -50, 0},
        {200, 200, 20000, 20, 1, 0, -9990},     // never 0 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vw << "x" << c.vh << " " << c.iw << "x" << c.ih);
        MakeView(c.vw, c.vh);
        Show(c.iw, c.ih);
        EXPECT_EQ(state->zoom.Percent(), c.percent);
        EXPECT_DOUBLE_EQ(state->originX, c.originX);
        EXPECT_DOUBLE_EQ(state->originY, c.originY);
        DestroyWindow(view);
    }
}

TEST_F(ImageViewWindowTest, ClicksStepTheZoomAroundThePoint) {
    MakeView(200, 200);
    Show(400, 400);  // 50 %
    Click(DeviceOf(100, 100));
    EXPECT_EQ(state->zoom.Percent(), 100);
    // The clicked point comes to the middle (clamped at the image's edge).
    EXPECT_DOUBLE_EQ(state->originX, 0);
    EXPECT_DOUBLE_EQ(state->originY, 0);
    // At 200 % the area spans 100 image pixels, so centring the point gives 300 - 50 = 250 and 250
    // - 50 = 200.
    Click(DeviceOf(300, 250));
    EXPECT_EQ(state->zoom.Percent(), 200);
    EXPECT_DOUBLE_EQ(state->originX, 250);
    EXPECT_DOUBLE_EQ(state->originY, 200);
    // Shift turns the left click into a step out; the right button does the same without a key.
    Click(DeviceOf(300, 250), MK_SHIFT);
    EXPECT_EQ(state->zoom.Percent(), 100);
    Send(WM_RBUTTONDOWN, POINT{50, 50}, MK_RBUTTON);
    Send(WM_RBUTTONUP, POINT{50, 50});
    EXPECT_EQ(state->zoom.Percent(), 50);
    // A 3-pixel drag is still a click.
    Send(WM_LBUTTONDOWN, POINT{100, 100}, MK_LBUTTON);
    Send(WM_MOUSEMOVE, POINT{103, 97}, MK_LBUTTON);
    Send(WM_LBUTTONUP, POINT{103, 97});
    EXPECT_EQ(state->zoom.Percent(), 100);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ImageViewWindowTest, DraggingPansWithinTheImage) {
    MakeView(200, 200);
    Show(400, 400);
    // At 50 %, device 102 is image point (102 - 2) / 0.5 = 200, the middle of the image.
    Click(POINT{102, 102});  // 100 %, showing 100..300
    ASSERT_EQ(state->zoom.Percent(), 100);
    ASSERT_DOUBLE_EQ(state->originX, 100);
    Send(WM_LBUTTONDOWN, POINT{100, 100}, MK_LBUTTON);
    // The image follows the pointer: 30 pixels to the right take originX from 100 to 70, and 20 up
    // take originY from 100 to 120.
    Send(WM_MOUSEMOVE, POINT{130, 80}, MK_LBUTTON);
    EXPECT_TRUE(state->dragged);
    EXPECT_DOUBLE_EQ(state->originX, 70);
    EXPECT_DOUBLE_EQ(state->originY, 120);
    // Unclamped, the origin would be 100 - 300 = -200 and 100 + 500 = 600. The limits are 0 and
    // 400 - 200 = 200.
    Send(WM_MOUSEMOVE, POINT{400, -400}, MK_LBUTTON);  // far past the edges: clamped
    EXPECT_DOUBLE_EQ(state->originX, 0);
    EXPECT_DOUBLE_EQ(state->originY, 200);
    Send(WM_LBUTTONUP, POINT{400, -400});
    EXPECT_EQ(state->zoom.Percent(), 100);  // a drag does not zoom
    EXPECT_FALSE(state->dragged);

    // An image smaller than the area stays centred.
    Show(100, 50);  // fitted at 200 %: 100 pixels high in 200
    const double x = state->originX, y = state->originY;
    Send(WM_LBUTTONDOWN, POINT{100, 100}, MK_LBUTTON);
    Send(WM_MOUSEMOVE, POINT{160, 20}, MK_LBUTTON);
    Send(WM_LBUTTONUP, POINT{160, 20});
    EXPECT_DOUBLE_EQ(state->originX, x);
    EXPECT_DOUBLE_EQ(state->originY, y);
}

TEST_F(ImageViewWindowTest, ModesReportColoursMarkersAndMoves) {
    MakeView(200, 200, 0);
    Show(200, 200);  // 100 %: device = image + 2
    ASSERT_EQ(state->mode, ImageViewMode::Plain);
    Click(POINT{50, 50});
    EXPECT_EQ(state->zoom.Percent(), 100);  // plain mode: a click does nothing
    Send(WM_RBUTTONDOWN, POINT{50, 50}, MK_RBUTTON);
    Send(WM_RBUTTONUP, POINT{50, 50});
    EXPECT_EQ(g_received.contextMenus, std::vector<HWND>{view});

    // The mode is switched in the state itself, so one view serves all the modes and its notes add
    // up in this order.
    state->mode = ImageViewMode::PickColour;
    Send(WM_MOUSEMOVE, POINT{12, 32});
    Click(POINT{152, 7});
    Send(WM_MOUSEMOVE, POINT{250, 50});  // off the image: nothing
    EXPECT_EQ(Framework::GetCursor(), L"61a9cc53-6206-12b2-4d50-75eb01c3b01f");
    state->mode = ImageViewMode::Marker;
    Click(POINT{40, 60});  // the marker is not shown: nothing
    state->markerShown = true;
    Click(POINT{40, 60});
    state->reportMoves = true;
    Send(WM_MOUSEMOVE, POINT{22, 22});

    struct Note {
        UINT code;
        POINT point;
        COLORREF colour;
    };
    // Points are in image coordinates: device (12, 32) less the frame is (10, 30), which is left
    // of column 100 and so blue. A colour of 0 is not compared.
    const Note expected[] = {
        {IVN_COLORUNDER, {10, 30}, kBlue},
        {IVN_COLORPICKED, {150, 5}, kRed},
        {IVN_MARKERPLACED, {38, 58}, 0},
        {IVN_POINTERMOVED, {20, 20}, 0},
    };
    // The exact count also shows that the ignored inputs above sent nothing. It is an ASSERT
    // because the loop indexes notes by the expected size.
    ASSERT_EQ(g_received.notes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const ImageViewNotify& n = g_received.notes[i];
        EXPECT_EQ(n.hdr.hwndFrom, view);
        EXPECT_EQ(n.hdr.idFrom, UINT_PTR(kViewId));
        EXPECT_EQ(n.hdr.code, expected[i].code);
        EXPECT_EQ(n.point.x, expected[i].point.x);
        EXPECT_EQ(n.point.y, expected[i].point.y);
        if (expected[i].colour) EXPECT_EQ(n.colour, expected[i].colour);
    }
    EXPECT_EQ(state->marker.x, 38);
    EXPECT_EQ(state->marker.y, 58);
}

TEST_F(ImageViewWindowTest, TheViewChangeIsReportedASecondLater) {
    MakeView(200, 200);
    Show(400, 400);
    MoveWindow(view, 10, 10, 304, 304, TRUE);  // the fit of a new size starts the timer
    // 999 ms and then 1 ms more pin the delay to exactly one second.
    Wait(999);
    EXPECT_TRUE(g_received.commands.empty());
    Wait(1);
    EXPECT_EQ(g_received.commands, std::vector<WORD>{IVN_VIEWCHANGED});
    Wait(3000);
    EXPECT_EQ(g_received.commands.size(), 1u);  // stopped after reporting

    // Zooming out at 10 % changes nothing, but the timer was used before: re-armed.
    state->zoom = {1, 10};
    Click(POINT{100, 100}, MK_SHIFT);
    EXPECT_EQ(state->zoom.Percent(), 10);
    Wait(1000);
    EXPECT_EQ(g_received.commands.size(), 2u);

    // Other modes never report it.
    state->mode = ImageViewMode::PickColour;
    Click(POINT{100, 100});
    Wait(2000);
    EXPECT_EQ(g_received.commands.size(), 2u);
}

TEST_F(ImageViewWindowTest, PaintsTheImageTheZoomAndTheFrame) {
    MakeView(200, 200, IVS_PANZOOM | IVS_SHOWZOOM);
    Show(100, 50);  // 200 %: the image on 2..202 × 52..152 of the client
    // Pixels read as 0xRRGGBB, while a COLORREF is 0x00BBGGRR, so kRed and kBlue cannot be
    // compared with them.
    const WindowPixels shown = SnapshotPixels(view);
    // Device 180 is image column (180 - 2) / 2 = 89 and device 50 is column 24; the halves meet at
    // column 50.
    EXPECT_EQ(shown.At(180, 100), 0xFF0000u);  // the red right half
    EXPECT_EQ(shown.At(50, 140), 0x0000FFu);   // the blue left half
    const std::uint32_t background = shown.At(100, 20);
    EXPECT_NE(background, 0xFF0000u);
    EXPECT_NE(background, 0x0000FFu);
    // The percentage is inverted (blue to yellow) over the image's top-left corner.
    bool inverted = false;
    // The shape of the digits depends on the font, so a single yellow pixel in the corner is
    // enough.
    for (int y = 52; y < 72; ++y)
        for (int x = 4; x < 50; ++x) inverted |= shown.At(x, y) == 0xFFFF00u;
    EXPECT_TRUE(inverted);
}

}  // namespace
