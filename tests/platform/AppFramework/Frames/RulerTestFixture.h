// A ruler set over a 400 x 300 frame whose view fills it below and right of
// the 20-pixel rulers, with recording behaviours.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Framework/Frames/Ruler.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"

namespace ruler_test {

using namespace Framework;

// 300 / 25.4 pixels per millimetre, times a million and rounded. The ruler's resolutions use this
// scale, so 5e6 means 5 pixels per millimetre.
constexpr double k300ppi = 11811024.0;

class TestProvider : public IRulerInfoProvider {
public:
    CWnd* window = nullptr;
    WindowPainter::Metrics metrics;
    CWnd* GetWindow() override { return window; }
    // The same rectangle that SetUp gives the view, in frame coordinates.
    RECT GetLayoutRect() override { return RECT{20, 20, 400, 300}; }
    const WindowPainter::IMetrics& GetMetrics() override { return metrics; }
};

// Remembers what the ruler's gestures ran.
class PointLog : public WDropPointBehavior {
public:
    std::vector<POINT> drops;
    int runs = 0;
    // A guideline or origin gesture arrives here with its end point in view coordinates.
    // Relocating a ruler goes through Do, so the two are recorded apart.
    int Drop(POINT point) override {
        drops.push_back(point);
        return 1;
    }
    int Do() override { return ++runs; }
};

class CountingRuler : public WRuler {
public:
    int setups = 0, cornerClicks = 0;
    int RulerSetupDialog() override { return ++setups; }
    int OnCornerDoubleClick() override { return ++cornerClicks; }
    // The text mode's edits as the owner receives them.
    int tabsSet = 0, tabPreviews = 0, indentsSet = 0, indentPreviews = 0, columnsSet = 0, columnPreviews = 0;
    RulerTabs lastTabs;
    RulerIndents lastIndents;
    RulerColumns lastColumns;
    // The comma operator stores the edit first and then answers the new count. A set and a preview
    // share the last value, so only the counters tell which of them ran.
    int SetTabs(const RulerTabs& tabs) override { return lastTabs = tabs, ++tabsSet; }
    int PreviewTabs(const RulerTabs& tabs) override { return lastTabs = tabs, ++tabPreviews; }
    int SetIndents(const RulerIndents& indents) override { return lastIndents = indents, ++indentsSet; }
    int PreviewIndents(const RulerIndents& indents) override { return lastIndents = indents, ++indentPreviews; }
    int SetColumns(const RulerColumns& columns) override { return lastColumns = columns, ++columnsSet; }
    int PreviewColumns(const RulerColumns& columns) override { return lastColumns = columns, ++columnPreviews; }
    std::vector<POINT> dragPoints;  // view coordinates
    // The 1 answered here comes back to the drag source as the drop effect.
    uint32_t OnDragEnter(const QvoClip::DataPtr&, uint32_t, POINT point) override {
        dragPoints.push_back(point);
        return 1;
    }
};

// A 400 x 300 frame; the view fills it below and right of the 20-pixel rulers.
class RulerTest : public ::testing::Test {
protected:
    // The order follows the dependencies: the frame is the view's parent, and the provider must
    // know the frame before the ruler is created from it. A failing ASSERT_TRUE ends the set-up,
    // and the test body is then skipped.
    void SetUp() override {
        ASSERT_TRUE(m_top.CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0));
        ASSERT_TRUE(m_view.Create(nullptr, L"", WS_VISIBLE, CRect(20, 20, 400, 300), &m_top, 1));
        m_provider.window = &m_top;
        ASSERT_TRUE(m_ruler.Create(&m_provider, &m_view));
        DeferredWindowMover mover;
        m_ruler.Layout(RECT{0, 0, 400, 300}, mover);
        mover.Apply();
        m_ruler.Show(true);
        m_ruler.SetBehavior(WRuler::kHorizontalGuidelineBehavior, m_horizontalPtr);
        m_ruler.SetBehavior(WRuler::kVerticalGuidelineBehavior, m_verticalPtr);
        m_ruler.SetBehavior(WRuler::kOriginMovedBehavior, m_originPtr);
        m_ruler.SetBehavior(WRuler::kRulerDropBehavior, m_relocatedPtr);
    }
    // Key states set by a test, such as a held Alt, outlast its ruler and would change the
    // gestures of the next test.
    void TearDown() override { QvoWin32::ReleaseAllKeys(); }

    WRulerData& Data() { return *m_ruler.GetRulerData(); }
    static void Send(CWnd& window, UINT message, WPARAM keys, int x, int y) {
        window.SendMessage(message, keys, MAKELPARAM(x, y));
    }
    // A press, a move to the end point and a release, in the window's coordinates.
    static void Drag(CWnd& window, POINT from, POINT to, WPARAM keys = 0) {
        Send(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, from.x, from.y);
        // The halfway stop makes the drag two moves, so both its start and its continuation are
        // exercised.
        Send(window, WM_MOUSEMOVE, MK_LBUTTON | keys, (from.x + to.x) / 2, (from.y + to.y) / 2);
        Send(window, WM_MOUSEMOVE, MK_LBUTTON | keys, to.x, to.y);
        // The button flag is already clear at the release, as Windows reports it, but Shift or
        // Ctrl stays in the keys.
        Send(window, WM_LBUTTONUP, keys, to.x, to.y);
    }
    // Reads what is on the window now and does not paint. Call UpdateWindow first if a paint is
    // pending.
    COLORREF PixelOf(CWnd& window, int x, int y) {
        HDC dc = ::GetDC(window.m_hWnd);
        const COLORREF colour = ::GetPixel(dc, x, y);
        ::ReleaseDC(window.m_hWnd, dc);
        return colour;
    }

    CWnd m_top;
    CWnd m_view;
    TestProvider m_provider;
    // Destroyed before the provider, the view and the frame it was created with, because it is
    // declared after them.
    CountingRuler m_ruler;
    std::shared_ptr<PointLog> m_horizontalPtr = std::make_shared<PointLog>(), m_verticalPtr = std::make_shared<PointLog>(),
                              m_originPtr = std::make_shared<PointLog>(), m_relocatedPtr = std::make_shared<PointLog>();
    // Short names for the logs above. Members are initialised in the order of declaration, so
    // these references must stay below the pointers they are bound through.
    PointLog &m_horizontal = *m_horizontalPtr, &m_vertical = *m_verticalPtr, &m_origin = *m_originPtr,
             &m_relocated = *m_relocatedPtr;
};

}  // namespace ruler_test
