#include "services/FullScreenPreview/CDrawPreviewWindow.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawAppInterface.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Desktop.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

class PreviewTest : public ActiveViewTest {
protected:
    void TearDown() override {
        CDrawPrevWnd::Close();
        ActiveViewTest::TearDown();
    }
    void AddPages(int count) {
        CDrawModel* model = document->GetDrawModel();
        ASSERT_TRUE(model->BeginChanges());
        for (int i = 0; i < count; ++i) model->InsertPage(model->GetPageCount());
        model->EndChanges();
    }
    int ActivePage() const {
        CDrawModel* model = document->GetDrawModel();
        return model->GetPageIndex(model->GetActivePage());
    }
    HWND PreviewWindow() const {
        CDrawPreviewWindow* window = CDrawPrevWnd::GetWindow();
        return window ? window->m_hWnd : nullptr;
    }
};

}  // namespace

TEST(PreviewKeys, ModifiersStayPageKeysMoveOthersClose) {
    using Action = CDrawPreviewWindow::KeyAction;
    const struct {
        UINT key;
        Action action;
    } cases[] = {{0x10, Action::Ignore}, {0x11, Action::Ignore},  {0x12, Action::Ignore}, {0x14, Action::Ignore},
                 {0x90, Action::Ignore}, {0x91, Action::Ignore},  {0x21, Action::Previous}, {0x25, Action::Previous},
                 {0x28, Action::Previous}, {0x22, Action::Next},  {0x26, Action::Next},   {0x27, Action::Next},
                 {0x23, Action::Last},   {0x24, Action::First},   {0x1B, Action::Close},  {'A', Action::Close}};
    for (const auto& c : cases) EXPECT_EQ(CDrawPreviewWindow::ActionOfKey(c.key), c.action) << c.key;
}

TEST_F(PreviewTest, OpensOverTheScreenAndClosesOnAKey) {
    ASSERT_TRUE(CDrawPrevWnd::Open(view));
    EXPECT_FALSE(CDrawPrevWnd::Open(view));  // one at a time
    HWND window = PreviewWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(app->GetFullScreenPreview());
    EXPECT_TRUE(DRAWGetAppInterface()->IsPreviewActive());
    EXPECT_NE(GetPropW(window, CDrawPreviewWindow::kPaintingProperty), nullptr);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYSCREEN));

    ::SendMessageW(window, WM_KEYDOWN, 0x10, 0);  // Shift alone keeps it
    EXPECT_NE(PreviewWindow(), nullptr);
    ::SendMessageW(window, WM_KEYDOWN, 0x1B, 0);  // Escape closes it
    EXPECT_EQ(PreviewWindow(), nullptr);
    EXPECT_FALSE(app->GetFullScreenPreview());
    EXPECT_FALSE(DRAWGetAppInterface()->IsPreviewActive());
    EXPECT_EQ(GetPropW(window, CDrawPreviewWindow::kPaintingProperty), nullptr);
}

TEST_F(PreviewTest, PageKeysMoveAndBeepAtTheEnds) {
    AddPages(2);
    ASSERT_TRUE(CDrawPrevWnd::Open(view));
    HWND window = PreviewWindow();
    ClearJournal();
    ::SendMessageW(window, WM_KEYDOWN, 0x24, 0);  // Home on page 1: nowhere to go
    EXPECT_TRUE(Contains("MessageBeep"));
    ::SendMessageW(window, WM_KEYDOWN, 0x22, 0);  // Page Down
    EXPECT_EQ(ActivePage(), 2);
    ::SendMessageW(window, WM_KEYDOWN, 0x23, 0);  // End
    EXPECT_EQ(ActivePage(), 3);
    ClearJournal();
    ::SendMessageW(window, WM_KEYDOWN, 0x23, 0);  // End on the last page beeps
    EXPECT_TRUE(Contains("MessageBeep"));
    ::SendMessageW(window, WM_KEYDOWN, 0x21, 0);  // Page Up
    EXPECT_EQ(ActivePage(), 2);
    EXPECT_NE(PreviewWindow(), nullptr);
    ::SendMessageW(window, WM_LBUTTONDOWN, 0, 0);  // a click closes it
    EXPECT_EQ(PreviewWindow(), nullptr);
}

TEST_F(PreviewTest, TheWorkAreaLeavesTheTaskBarAndAnApplicationMessageCloses) {
    app->GetAppPrefs().SetPreviewWorkArea(true);
    ASSERT_TRUE(CDrawPrevWnd::Open(view));
    HWND window = PreviewWindow();
    RECT rect{};
    ::GetWindowRect(window, &rect);
    EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYSCREEN) - kTaskBarHeight);
    ::SendMessageW(window, 0xB403, 0, 0);  // answered quietly
    EXPECT_NE(PreviewWindow(), nullptr);
    ::SendMessageW(window, 0x0401, 0, 0);  // any other application message ends it
    EXPECT_EQ(PreviewWindow(), nullptr);
    app->GetAppPrefs().SetPreviewWorkArea(false);
}
