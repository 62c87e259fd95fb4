/*
 * Checks the navigator's layout arithmetic on its own, then drives a real navigator window through
 * messages. A fake host supplies fixed rectangles and records the pans, refreshes and scrolling
 * state it is asked for. Open places the window so that the visible rectangle's centre is under
 * the pointer, mouse moves become pans, and releasing the button closes the window and puts the
 * pointer back. The window tests use the real mouse capture and cursor position, so they need a
 * desktop session.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/ViewTools/CNavigator.h"

namespace {

using namespace Navigator;

TEST(NavigatorLayoutTest, TheThumbnailKeepsTheExtentsProportions) {
    struct Case {
        const char* name;
        DocRect extent;
        int width, height;
    };
    const DocRect visible{0, 0, 10, 10};
    // The longer side gets the base of 512, the other follows in proportion, and both are halved:
    // 1000 x 500 becomes 512 x 256 and then 256 x 128. In the very flat case the short side is
    // raised to one pixel, which halving turns into 0.
    const Case cases[] = {
        {"square: both half the base", {0, 0, 800, 800}, 256, 256},
        {"wide", {0, 0, 1000, 500}, 256, 128},
        {"tall", {0, 0, 500, 1000}, 128, 256},
        {"very flat: one pixel before halving", {0, 0, 1000000, 1}, 256, 0},
        {"empty", {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavigatorLayout layout = ComputeLayout(c.extent, visible, 512);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
    }
}

TEST(NavigatorLayoutTest, TheVisibleRectangleSitsWhereTheViewLooks) {
    // The scale is 256 / 1000 = 0.256, and fractions are dropped. A width of 200 gives 51.2, so
    // 51; the left offset 100 gives 25.6, so 25; the top offset is (500 - 300) x 0.256 = 51.2, so
    // 51.
    const NavigatorLayout layout = ComputeLayout(DocRect{0, 0, 1000, 500}, DocRect{100, 100, 300, 300}, 512);
    EXPECT_EQ(layout.visibleWidth, 51);
    EXPECT_EQ(layout.visibleHeight, 51);
    EXPECT_EQ(layout.visibleOffset.x, 25);
    EXPECT_EQ(layout.visibleOffset.y, 51);  // measured down from the top
    // The result is the union of both rectangles, given as left, bottom, right, top: each edge
    // takes the outer value of the two.
    const DocRect grown = ExtentAround(DocRect{0, 0, 100, 100}, DocRect{-10, 50, 50, 120});
    EXPECT_EQ(grown.left, -10);
    EXPECT_EQ(grown.top, 120);
    EXPECT_EQ(grown.bottom, 0);
}

TEST(NavigatorLayoutTest, ThePointerStaysWhereTheWholeRectangleFits) {
    const RECT control{100, 100, 356, 228};
    // Half the visible rectangle is taken off each side: left is 100 + 25 and bottom is 228 - 20.
    // The bottom edge is exclusive, so a point clamped to it lands on 207.
    const RECT clip = CursorClip(control, 50, 40);
    EXPECT_EQ(clip.left, 125);
    EXPECT_EQ(clip.bottom, 208);
    EXPECT_EQ(ClampInto(POINT{0, 1000}, clip).x, 125);
    EXPECT_EQ(ClampInto(POINT{0, 1000}, clip).y, 207);
    // A visible area larger than the thumbnail leaves the centre, never an inverted area.
    const RECT tight = CursorClip(control, 400, 400);
    EXPECT_LT(tight.left, tight.right);
    EXPECT_LT(tight.top, tight.bottom);
    EXPECT_EQ(ClampInto(POINT{0, 0}, tight).x, 228);
    // No control size: the extent's corner, not a division by zero.
    EXPECT_EQ(PanTarget(DocRect{-5, 0, 10, 7}, SIZE{0, 0}, POINT{3, 3}).x, -5);
}

// Reports a visible rectangle that stays put and records pans without carrying them out, so a pan
// does not change what the navigator reads next.
class FakeHost : public INavigatorHost {
public:
    std::vector<POINT> pans;
    int refreshes = 0;
    bool scrolling = false;
    bool HasThumbnail() override { return true; }
    bool ThumbnailNeedsUpdate() override { return false; }
    bool UpdateThumbnail() override { return true; }
    void KeepVisibleOnPage() override {}
    DocRect ThumbnailPageRect() override { return {0, 0, 1000, 500}; }
    int ThumbnailBaseSize() override { return 512; }
    DocRect VisibleDocRect() override { return {100, 100, 300, 300}; }
    void ScrollPointToCorner(POINT p) override { pans.push_back(p); }
    void SetScrollingActive(bool active) override { scrolling = active; }
    void RefreshAfterPan() override { ++refreshes; }
    bool DrawThumbnail(HDC, const DocRect&, int, int) override { return true; }
    bool IsThumbnailFinished() override { return true; }
    void RenderThumbnailFurther(const std::function<void()>&) override {}
};

// Packs a client point as mouse messages do, with x in the low word and y in the high word. The
// 16-bit casts keep negative values in two's complement, so -500 can be read back as a signed
// short.
LPARAM At(int x, int y) { return LPARAM((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); }

TEST(NavigatorTest, MovingThePointerPansTheViewAndClosingPutsThePointerBack) {
    FakeHost host;
    CNavigator navigator(&host, POINT{400, 300});
    ASSERT_TRUE(navigator.Open());
    EXPECT_TRUE(host.scrolling);
    RECT window;
    navigator.GetWindowRect(&window);
    // The visible rectangle is 51 pixels square at (25, 51) in the thumbnail, so its centre is (25
    // + 25, 51 + 25) = (50, 76), and the window opens that far up and left of the pointer.
    EXPECT_EQ(window.left, 400 - 50);  // the visible rectangle's centre under the pointer
    EXPECT_EQ(window.top, 300 - 76);
    EXPECT_EQ(GetCapture(), navigator.m_hWnd);

    SendMessageW(navigator.m_hWnd, WM_MOUSEMOVE, 0, At(50, 76));  // the current centre: no pan
    EXPECT_TRUE(host.pans.empty());

    // The pointer marks the centre of the rectangle, so half its size, 25, comes off first: (100,
    // 60) gives the corner (75, 35), which is scaled to document units with y counted up from the
    // bottom.
    SendMessageW(navigator.m_hWnd, WM_MOUSEMOVE, 0, At(100, 60));
    ASSERT_EQ(host.pans.size(), 1u);
    EXPECT_EQ(host.pans[0].x, 292);  // 1000 / 256 x 75
    EXPECT_EQ(host.pans[0].y, 363);  // 500 - 500 / 128 x 35

    SendMessageW(navigator.m_hWnd, WM_MOUSEMOVE, 0, At(-500, -500));  // kept inside: the corner
    ASSERT_EQ(host.pans.size(), 2u);
    EXPECT_EQ(host.pans[1].x, 0);
    EXPECT_EQ(host.pans[1].y, 500);

    // The timer message is sent directly, so the test need not wait. A refresh does not end the
    // scrolling state; closing does.
    SendMessageW(navigator.m_hWnd, WM_TIMER, CNavigator::kRefreshTimerId, 0);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(host.scrolling);

    // Moves the pointer away first, so that finding it at (400, 300) afterwards can be credited to
    // the closing.
    SetCursorPos(10, 10);
    SendMessageW(navigator.m_hWnd, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_TRUE(navigator.IsEnded());
    EXPECT_EQ(navigator.m_hWnd, nullptr);
    EXPECT_FALSE(host.scrolling);
    POINT pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, 400);
    EXPECT_EQ(pointer.y, 300);
}

TEST(NavigatorTest, EscCancelsAndAViewWithoutThumbnailOpensNothing) {
    FakeHost host;
    CNavigator navigator(&host, POINT{10, 10});
    ASSERT_TRUE(navigator.Open());
    SendMessageW(navigator.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(navigator.IsEnded());
    EXPECT_TRUE(navigator.IsDeactivated());

    // With a null host, Open must fail before a window is created.
    CNavigator none(nullptr, POINT{0, 0});
    EXPECT_FALSE(none.Open());
    EXPECT_EQ(none.m_hWnd, nullptr);
}

}  // namespace
