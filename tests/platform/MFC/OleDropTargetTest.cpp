#include <gtest/gtest.h>

#include <vector>

#include "Clipboard/DropTarget.h"
#include "MFC/OleDropTarget.h"
#include "MFC/Wnd.h"
#include "Utilities/CallJournal.h"
#include "Win32/DragDrop.h"

namespace {

// Records what reached it, with the client points.
class RecordingTarget : public COleDropTarget {
public:
    std::vector<std::string> calls;
    std::vector<POINT> points;
    DROPEFFECT answer = 1;
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint point) override {
        calls.push_back("enter");
        points.push_back(point);
        seen = QvoClip::DropTarget::Wrap(data).GetDataObject();
        return answer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) override {
        calls.push_back("over");
        points.push_back(point);
        return answer;
    }
    BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint point) override {
        calls.push_back("drop");
        points.push_back(point);
        return TRUE;
    }
    DROPEFFECT OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) override {
        calls.push_back("dropex");
        return 2;
    }
    void OnDragLeave(CWnd*) override { calls.push_back("leave"); }
    const QvoClip::DataObject* seen = nullptr;
};

class OleDropTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(top.CreateEx(0, nullptr, L"", WS_VISIBLE, 100, 50, 300, 200, nullptr, 0));
        ASSERT_TRUE(child.Create(nullptr, L"", WS_VISIBLE, CRect(40, 30, 200, 150), &top, 1));
    }
    void TearDown() override { QvoUtils::CallJournal::Instance().DisarmAll(); }
    POINT Screen(CWnd& window, POINT client) {
        ::ClientToScreen(window.m_hWnd, &client);
        return client;
    }
    CWnd top, child;
};

TEST_F(OleDropTargetTest, RegistrationFindsTheNearestRegisteredWindowAndEndsWithIt) {
    RecordingTarget target;
    ASSERT_TRUE(target.Register(&top));
    EXPECT_EQ(RegisterDragDrop(top.m_hWnd, target.GetInterface()), DRAGDROP_E_ALREADYREGISTERED);
    EXPECT_EQ(RegisterDragDrop(nullptr, target.GetInterface()), DRAGDROP_E_INVALIDHWND);
    EXPECT_EQ(QvoWin32::FindDropTargetWindow(child.m_hWnd), top.m_hWnd);
    target.Revoke();
    EXPECT_EQ(QvoWin32::FindDropTargetWindow(child.m_hWnd), nullptr);
    EXPECT_EQ(RevokeDragDrop(top.m_hWnd), DRAGDROP_E_NOTREGISTERED);
    // A destroyed window's registration goes with it.
    ASSERT_TRUE(target.Register(&child));
    const HWND gone = child.m_hWnd;
    child.DestroyWindow();
    EXPECT_EQ(QvoWin32::GetRegisteredDropTarget(gone), nullptr);
}

TEST_F(OleDropTargetTest, AFailedRegistrationLeavesTheWindowWithoutATarget) {
    QvoUtils::CallJournal::Instance().ArmFailure("RegisterDragDrop");
    RecordingTarget target;
    EXPECT_FALSE(target.Register(&child));
    EXPECT_EQ(QvoWin32::GetRegisteredDropTarget(child.m_hWnd), nullptr);
    EXPECT_EQ(target.GetRegisteredWindow(), nullptr);
}

TEST_F(OleDropTargetTest, HandlersSeeClientPointsAndTheDraggedData) {
    RecordingTarget target;
    ASSERT_TRUE(target.Register(&child));
    auto object = std::make_shared<QvoClip::DataObject>(false);
    QvoClip::DragDataObject dragged{QvoClip::DataPtr(object)};
    IDropTarget* drop = QvoWin32::GetRegisteredDropTarget(child.m_hWnd);
    ASSERT_NE(drop, nullptr);
    DWORD effect = 7;
    drop->DragEnter(&dragged, 0, Screen(child, POINT{5, 6}), &effect);
    EXPECT_EQ(effect, 1u);
    EXPECT_EQ(target.seen, object.get());
    effect = 7;
    drop->Drop(&dragged, 0, Screen(child, POINT{7, 8}), &effect);
    EXPECT_EQ(effect, 1u);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_EQ(target.points.front().x, 5);
    EXPECT_EQ(target.points.back().y, 8);
    // A right-button drag lets the target choose (a drop menu).
    target.calls.clear();
    drop->DragEnter(&dragged, 0x0002, Screen(child, POINT{5, 6}), &effect);
    effect = 7;
    drop->Drop(&dragged, 0x0002, Screen(child, POINT{5, 6}), &effect);
    EXPECT_EQ(effect, 2u);
    EXPECT_EQ(target.calls.back(), "dropex");
}

}  // namespace
