/*
 * Drives the ruler calls of CDrawRulers against a text that is being edited and reads the result
 * back from that text. Tabs and indents are expected on the caret's paragraph alone, columns on
 * the text as a whole, and each call reports how many changes it made. The fixture draws a frame
 * with the text tool and fills it through the edit session, which has to stay open for the whole
 * test, because the content is read through it.
 */
#include "StateMachine/TextEditing/TextRulerEdits.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/Rulers/CDrawRulers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"

namespace {

using ViewConsoleVerbs::RunChars;
using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

// A paragraph frame of two paragraphs edited with the caret in the second.
class TextRulerEdits : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        // The tool comes first: the drag that follows makes a text frame and opens a session only
        // while the text tool is active.
        ASSERT_EQ(RunTool(view, {L"text"}), L"");
        ASSERT_EQ(RunMouse(view, {L"down", L"100", L"100"}), L"");
        ASSERT_EQ(RunMouse(view, {L"move", L"400", L"300", L"left"}), L"");
        ASSERT_EQ(RunMouse(view, {L"up", L"400", L"300"}), L"");
        ASSERT_NE(TextEditSession::Current(), nullptr);
        TextEditSession* session = TextEditSession::Current();
        session->Edit(L"Type", [](TextContent& t, TextSelection& s) {
            t.text = L"one\ntwo";
            // In "one\ntwo" the second paragraph starts at index 4, so 6 lies between its "w" and
            // "o". Equal ends mean a caret without a selection.
            s = {6, 6};
            return true;
        });
    }
    // Looks the content up again on each call, so a check sees the state after the latest step. It
    // needs a current session.
    const TextContent& Text() { return *TextEditSession::Current()->Content(); }
    // Writes out the whole model, so a comparison also catches side effects outside the edited
    // paragraph.
    std::string Saved() { return DrawModelToXml(*document->GetDrawModel(), {}); }
};

}  // namespace

TEST_F(TextRulerEdits, TheRulersSetTheCaretsParagraphAndTheColumnsAsOneStepEach) {
    CDrawRulers rulers(nullptr);
    Framework::RulerTabs tabs;
    // The 2 is the ruler's alignment value, which arrives in the text as TabStop::Center; 100000
    // is the position.
    tabs.tabs[tabs.count++] = Framework::RulerTab{0, 2, 100000};
    const std::string before = Saved();
    ASSERT_EQ(rulers.SetTabs(tabs), 1);
    ASSERT_EQ(Text().paragraphs.size(), 2u);
    EXPECT_TRUE(Text().paragraphs[0].tabs.empty()) << "the first paragraph keeps its own";
    EXPECT_EQ(Text().paragraphs[1].tabs, (std::vector{TabStop{100000, TabStop::Center}}));
    EXPECT_EQ(rulers.SetTabs(tabs), 0) << "no change, no step";
    // One undo must bring back the old XML. Had the repeated SetTabs logged a step, this undo
    // would take back that one and leave the tab in place.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);

    Framework::RulerIndents indents;
    indents.firstLine = 50000, indents.left = 20000, indents.right = 10000;
    ASSERT_EQ(rulers.SetIndents(indents), 1);
    EXPECT_DOUBLE_EQ(Text().ParagraphAt(1).firstIndent, 50000);
    EXPECT_DOUBLE_EQ(Text().ParagraphAt(1).leftIndent, 20000);
    EXPECT_DOUBLE_EQ(Text().ParagraphAt(1).rightIndent, 10000);
    // The negative value makes the call fail instead of being clamped to 0.
    EXPECT_FALSE(SetEditedParagraphIndents(-1, 0, 0));

    Framework::RulerColumns columns;
    columns.count = 2;
    columns.columns[0] = {100000, 30000};
    ASSERT_EQ(rulers.SetColumns(columns), 1);
    EXPECT_EQ(Text().columns, 2);
    EXPECT_DOUBLE_EQ(Text().gutter, 30000);
    // A count of 0 is no valid layout, so the call reports 0 changes.
    columns.count = 0;
    EXPECT_EQ(rulers.SetColumns(columns), 0);
}
