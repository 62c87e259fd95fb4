/*
 * Drives a view with window messages and checks what its state machine receives and what the
 * document ends up with. An observer on the state machine logs the records made from dispatched
 * messages, while the drag tests go through the console verbs and inspect the outlines of the
 * objects made. The tool states must be registered before the document and its view are created,
 * and the observer must be detached before the fixture that holds the log goes away.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Messages.h"

namespace {

// Keeps a copy of each record, so a test can look at it after the dispatch has returned.
class MessageLog : public IStateMessageObserver {
public:
    void OnStateMessage(const IDrawState::StateMessage& msg) override { records.push_back(msg); }
    std::vector<IDrawState::StateMessage> records;
};

class WQZViewTest : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // The factory registry is process-wide: it is emptied first so that registration starts
        // from a known state, and again in TearDown.
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        view = document->GetFirstQZView();
        ASSERT_NE(view, nullptr);
        view->GetStateMachine().SetMessageObserver(&log);
    }
    // The view is null if an assertion ended SetUp early. Otherwise the observer is detached while
    // the view still exists, because the log is a member of this fixture and the state machine
    // holds its address.
    void TearDown() override {
        if (view) view->GetStateMachine().SetMessageObserver(nullptr);
        DocsTest::TearDown();
        SMSetActiveStateMachine(nullptr);
        StateFactoryRegistry::Instance().Clear();
    }
    WQZDoc* document = nullptr;
    WQZView* view = nullptr;
    MessageLog log;
};

// One message as it is dispatched, followed by the two parameters its record must carry.
struct RecordCase {
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
    uint64_t recordWParam;
    int64_t recordLParam;
};

TEST_F(WQZViewTest, EachKindOfInputReachesTheStateMachineAsItsRecord) {
    const int64_t point = int64_t(MAKELPARAM(12, 34));
    // Mouse records carry a point packed again from its coordinates: y in the high word, x in the
    // low word, here 34 * 65536 + 12 = 2228236.
    const int64_t rebuilt = (int64_t(34) << 16) | 12;
    // A repeat count of 1 in the low word and a scan code from bit 16 up; key records must pass
    // both on unchanged.
    const int64_t keyFlags = 1 | (0x1E << 16);
    // Keys keep both parameters and mouse messages keep the button flags. A timer keeps only its
    // id, so 7 stays and 99 becomes 0. Scroll, size, capture and focus records carry zeros,
    // whatever the message brought.
    const RecordCase cases[] = {
        {WM_KEYDOWN, 'A', keyFlags, 'A', keyFlags},
        {WM_KEYUP, 'A', keyFlags, 'A', keyFlags},
        {WM_CHAR, 'a', keyFlags, 'a', keyFlags},
        {WM_SYSKEYDOWN, 0x12, keyFlags, 0x12, keyFlags},
        {WM_SYSKEYUP, 0x12, keyFlags, 0x12, keyFlags},
        {WM_MOUSEMOVE, MK_LBUTTON, point, MK_LBUTTON, rebuilt},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, point, MK_LBUTTON | MK_SHIFT, rebuilt},
        {WM_LBUTTONUP, 0, point, 0, rebuilt},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, point, MK_LBUTTON, rebuilt},
        {WM_RBUTTONDOWN, MK_RBUTTON, point, MK_RBUTTON, rebuilt},
        {WM_RBUTTONUP, 0, point, 0, rebuilt},
        {WM_MBUTTONDOWN, MK_MBUTTON, point, MK_MBUTTON, rebuilt},
        {WM_MBUTTONUP, 0, point, 0, rebuilt},
        {WM_TIMER, 7, 99, 7, 0},
        {WM_HSCROLL, 3, 99, 0, 0},
        {WM_VSCROLL, 3, 99, 0, 0},
        {WM_SIZE, 0, int64_t(MAKELPARAM(640, 480)), 0, 0},
        {WM_CAPTURECHANGED, 5, 6, 0, 0},
        {WM_KILLFOCUS, 5, 6, 0, 0},  // the view's window: none in a test
        {WM_SETFOCUS, 5, 6, 0, 0},
    };
    for (const RecordCase& c : cases) {
        // The view is shared by the cases, so the log is emptied to make the front record belong
        // to this message. Only that first record is compared; further ones would not fail the
        // case.
        log.records.clear();
        EXPECT_TRUE(view->DispatchViewMessage(c.message, c.wParam, c.lParam)) << std::hex << c.message;
        ASSERT_FALSE(log.records.empty()) << std::hex << c.message;
        const IDrawState::StateMessage& r = log.records.front();
        EXPECT_EQ(r.view, view);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.wParam, c.recordWParam) << std::hex << c.message;
        EXPECT_EQ(r.lParam, c.recordLParam) << std::hex << c.message;
    }
}

TEST_F(WQZViewTest, NegativePointsSurviveTheRebuiltRecord) {
    EXPECT_TRUE(view->DispatchViewMessage(WM_MOUSEMOVE, 0, int64_t(MAKELPARAM(-5, -9))));
    ASSERT_FALSE(log.records.empty());
    // The coordinates are 16-bit halves that must be read with their sign: -5 is packed as 0xFFFB
    // and has to come back as -5, not 65531.
    EXPECT_EQ(GET_X_LPARAM(LPARAM(log.records.front().lParam)), -5);
    EXPECT_EQ(GET_Y_LPARAM(LPARAM(log.records.front().lParam)), -9);
}

TEST_F(WQZViewTest, AClickWhileAnObjectIsInPlaceClosesItAndReachesNoTool) {
    view->SetInPlaceActiveItem(true);
    EXPECT_FALSE(view->DispatchViewMessage(WM_LBUTTONDOWN, MK_LBUTTON, int64_t(MAKELPARAM(1, 2))));
    EXPECT_TRUE(log.records.empty());
    EXPECT_FALSE(view->HasInPlaceActiveItem());
    // With the in-place item closed, the same click is now handled as ordinary input.
    EXPECT_TRUE(view->DispatchViewMessage(WM_LBUTTONDOWN, MK_LBUTTON, int64_t(MAKELPARAM(1, 2))));
}

TEST_F(WQZViewTest, TheRightButtonPointIsRemembered) {
    view->DispatchViewMessage(WM_RBUTTONDOWN, MK_RBUTTON, int64_t(MAKELPARAM(40, 50)));
    EXPECT_EQ(view->GetLastRightButtonPoint().x, 40);
    EXPECT_EQ(view->GetLastRightButtonPoint().y, 50);
}

TEST_F(WQZViewTest, OtherMessagesDoNotReachTheStateMachine) {
    EXPECT_FALSE(view->DispatchViewMessage(WM_PAINT, 0, 0));
    EXPECT_TRUE(log.records.empty());
}

TEST_F(WQZViewTest, TheActiveViewsDocumentIsTheActiveDocument) {
    WQZDoc* second = app->CreateBlankDocument();
    ASSERT_NE(second, nullptr);
    // Creating a document makes it the active one, without a call to Activate.
    EXPECT_EQ(app->GetActiveDocument(), second);
    view->Activate();
    EXPECT_EQ(app->GetActiveView(), view);
    EXPECT_EQ(app->GetActiveDocument(), document);
    EXPECT_EQ(GetActiveQZView(), view);
    // Taking the focus makes a view active too.
    second->GetFirstQZView()->DispatchViewMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(app->GetActiveDocument(), second);
}

// The points given to the verbs and the outlines read back are both in device pixels. At a zoom of
// 2 the drag must therefore pass through document units and return as the same box, from (20, 20)
// to (100, 80).
TEST_F(WQZViewTest, ADragWithTheRectangleToolMakesAnObjectUnderTheZoom) {
    ASSERT_TRUE(view->GetZoom().SetScale(DocUnits::ScaleAtZoom(2)));
    EXPECT_EQ(ViewConsoleVerbs::RunTool(view, {L"rectangle"}), L"");
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(view, {L"down", L"20", L"20"}), L"");
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(view, {L"move", L"60", L"40", L"left"}), L"");
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(view, {L"up", L"100", L"80"}), L"");
    std::vector<DeviceBox> boxes = view->GetObjectOutlines();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].left, 20);
    EXPECT_EQ(boxes[0].top, 20);
    EXPECT_EQ(boxes[0].right, 100);
    EXPECT_EQ(boxes[0].bottom, 80);
    EXPECT_GT(view->GetInvalidateCount(), 0);
}

// The end of the input cancels a drag it left half done: the release that
// would have finished it makes nothing, and nothing is left to keep.
TEST_F(WQZViewTest, TheEndOfTheInputEndsAHalfDoneDragAsACancel) {
    EXPECT_EQ(ViewConsoleVerbs::RunTool(view, {L"rectangle"}), L"");
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(view, {L"down", L"20", L"20"}), L"");
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(view, {L"move", L"60", L"40", L"left"}), L"");
    // The input ends between the move and the release, while the rectangle tool still holds the
    // unfinished drag.
    EXPECT_EQ(app->OnInputEnded(), 0) << "an unmodified document needs no backup";
    EXPECT_EQ(ViewConsoleVerbs::RunMouse(view, {L"up", L"100", L"80"}), L"");
    EXPECT_TRUE(view->GetObjectOutlines().empty());
    EXPECT_FALSE(document->IsModified());
}

}  // namespace
