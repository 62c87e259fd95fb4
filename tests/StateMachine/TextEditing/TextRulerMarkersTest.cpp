/*
 * Checks the traffic between a framed view's rulers and the text being edited, in both directions.
 * A refresh carries the frame's columns into the ruler data, and a click on the horizontal ruler
 * carries a tab stop back into the caret's paragraph. Undo has to take that tab away again, and
 * the end of editing has to return the rulers to the mode and style they had before.
 */
#include "StateMachine/TextEditing/TextRulerMarkers.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Frames/Ruler.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "tests/AppFrameWork/ViewFrame/FramedViewTest.h"

namespace {

using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

class TextRulerMarkers : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this return the
        // lines below would go on to use a view and frame that may not have been set up.
        if (HasFatalFailure()) return;
        RegisterDrawStateFactoriesWith(RegisterStateFactory);
        view->Activate();
        frame->ShowRulers();
        ruler = frame->GetRuler();
        ASSERT_NE(ruler, nullptr);
        ASSERT_EQ(RunTool(view, {L"text"}), L"");
    }
    void TearDown() override {
        // Ends the editing before the base class takes its view down, even when a failed assertion
        // left the test early.
        TextEditSession::End();
        FramedViewTest::TearDown();
    }
    Framework::WRulerData& Data() { return *ruler->GetRulerData(); }
    Framework::WRuler* ruler = nullptr;
};

}  // namespace

TEST_F(TextRulerMarkers, TheRulersFollowTheEditedParagraphTextAndTheirTabsComeBackToIt) {
    // Taken before any text is edited, to be compared once the session has ended.
    const int styleBefore = Data().style;
    ASSERT_EQ(RunMouse(view, {L"down", L"50", L"50"}), L"");
    ASSERT_EQ(RunMouse(view, {L"move", L"250", L"150", L"left"}), L"");
    ASSERT_EQ(RunMouse(view, {L"up", L"250", L"150"}), L"");
    TextEditSession* session = TextEditSession::Current();
    ASSERT_NE(session, nullptr);
    // Two columns with a gutter of 20000 give the ruler something to show that a freshly drawn
    // frame does not have.
    ASSERT_TRUE(LogTextFrameColumns(*view->GetDrawlibDocument(), session->Frame(), 2, 20000));
    RefreshRulerTextMarkers(*view);
    EXPECT_EQ(Data().mode, Framework::kRulerModeText);
    // Held by reference, so later reads of the width see the ruler data as it is then.
    const Framework::RulerColumns& columns = Data().textInfo.columns[1];
    ASSERT_EQ(columns.count, 2);
    EXPECT_EQ(columns.columns[0].gutter, 20000);
    // A click on the ruler over the first column adds a tab stop to the caret's paragraph.
    const int x = ruler->InternalToPixel(Framework::kRulerAxisHorizontal, columns.columns[0].width / 2);
    // The x is the middle of the first column in ruler pixels, with no offset added for the frame.
    // The y of 5 just keeps the click within the ruler's strip.
    ruler->Horizontal().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
    ruler->Horizontal().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
    ASSERT_EQ(session->Content()->ParagraphAt(0).tabs.size(), 1u);
    // The position went through whole pixels on its way, hence the tolerance of 2000 units.
    EXPECT_NEAR(session->Content()->ParagraphAt(0).tabs[0].position, columns.columns[0].width / 2, 2000);
    // No refresh is called here: the click itself has to bring the new tab into the ruler data.
    EXPECT_EQ(Data().textInfo.tabs.count, 1);
    ASSERT_TRUE(TRAUndo(view->GetDrawlibDocument()));
    EXPECT_TRUE(session->Content()->ParagraphAt(0).tabs.empty());
    // Leaving the text puts the rulers back.
    TextEditSession::End();
    EXPECT_EQ(Data().mode, Framework::kRulerModeNormal);
    EXPECT_EQ(Data().style, styleBefore);
}
