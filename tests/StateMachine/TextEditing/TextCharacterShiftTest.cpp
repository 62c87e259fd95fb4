/*
 * Checks that shifting and nudging move the selected characters of a text being edited and no
 * others, as undoable text-edit steps. Each test selects through the text edit session, calls the
 * function on the document and reads the shifts back from the model. Distances go in as document
 * units and are stored per character in points. Without selected characters, or with a zero
 * distance, nothing is changed or logged.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCharacterShift.h"
#include "Tools/ToolDrawState.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

class TextCharacterShiftTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        NodeData data = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        data.geometry.text.edit().text = L"abcd";
        // The text is made outside any transaction, between BeginChanges and EndChanges, and the
        // history is then cleared so that undo counts start at zero.
        model->BeginChanges();
        text = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        manager->ClearHistory();
    }
    void TearDown() override {
        TextEditSession::End();
        ActiveViewTest::TearDown();
    }
    const TextContent& Content() { return model->GetData(text)->geometry.text.get(); }
    // Begins the session on the text and then selects the characters from the lower index up to,
    // but not including, the higher: (1, 3) takes "bc", and equal values are a caret.
    void Select(size_t anchor, size_t caret) { TextEditSession::Begin(*view, *document, text, 0, false)->SetSelection({anchor, caret}); }

    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    WNodeHandle text;
};

}  // namespace

TEST_F(TextCharacterShiftTest, OnlyTheSelectedCharactersMoveInOneUndoableStep) {
    Select(1, 3);
    // A copy, not a reference: Content() reads the model's present data, which the shifts below
    // change.
    const TextContent before = Content();
    EXPECT_FALSE(IsCharacterSelectionEmpty(*document));
    ASSERT_TRUE(ShiftSelectedTextCharacters(*document, DocUnits::FromPoints(2), DocUnits::FromPoints(-3)));
    for (size_t i : {0u, 3u}) {
        EXPECT_EQ(Content().AttributesAt(i).horizontalShift, 0) << i;
        EXPECT_EQ(Content().AttributesAt(i).baselineShift, 0) << i;
    }
    for (size_t i : {1u, 2u}) {
        EXPECT_DOUBLE_EQ(Content().AttributesAt(i).horizontalShift, 2) << i;
        EXPECT_DOUBLE_EQ(Content().AttributesAt(i).baselineShift, -3) << i;
    }
    // A second shift adds to the first.
    ASSERT_TRUE(ShiftSelectedTextCharacters(*document, DocUnits::FromPoints(1), 0));
    EXPECT_DOUBLE_EQ(Content().AttributesAt(1).horizontalShift, 3);
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kTextEdit);
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Content(), before);
}

TEST_F(TextCharacterShiftTest, NudgesMoveByTheDocumentsDistances) {
    // The offset is stored as an int, so the fraction of a unit is lost; the checks below allow
    // 1e-3 points for it.
    document->SetNudgeOffset(int(DocUnits::FromPoints(4)));
    document->SetSuperNudgeMultiple(2);
    document->SetMicroNudgeDivisor(0);
    Select(0, 1);
    // Added to a left code, 1 means right, 2 up and 3 down. A super nudge is 4 x 2 = 8 points, so
    // the horizontal shift goes from -4 to 4 at the super right, and the vertical one from -4 to 4
    // at the super up. The refused codes leave both as they were.
    const struct {
        uint32_t code;
        bool moves;
        double right, up;  // points, added up over the cases (the offset is whole units)
    } cases[] = {
        {ToolDrawState::kNudgeLeft, true, -4, 0},
        {ToolDrawState::kNudgeLeft + 3, true, -4, -4},       // down
        {ToolDrawState::kSuperNudgeLeft + 1, true, 4, -4},   // super right
        {ToolDrawState::kSuperNudgeLeft + 2, true, 4, 4},    // super up
        {ToolDrawState::kMicroNudgeLeft, false, 4, 4},       // no divisor
        {ToolDrawState::kSuperNudgeLeft - 1, false, 4, 4},   // no nudge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NudgeSelectedTextCharacters(*document, c.code), c.moves) << c.code;
        EXPECT_NEAR(Content().AttributesAt(0).horizontalShift, c.right, 1e-3) << c.code;
        EXPECT_NEAR(Content().AttributesAt(0).baselineShift, c.up, 1e-3) << c.code;
    }
    EXPECT_EQ(Content().AttributesAt(1).horizontalShift, 0);
}

TEST_F(TextCharacterShiftTest, WithoutCharactersNothingIsShiftedOrLogged) {
    EXPECT_TRUE(IsCharacterSelectionEmpty(*document));
    EXPECT_FALSE(ShiftSelectedTextCharacters(*document, 100, 100));  // no text edited
    Select(2, 2);
    EXPECT_TRUE(IsCharacterSelectionEmpty(*document));
    EXPECT_FALSE(ShiftSelectedTextCharacters(*document, 100, 100));  // a caret
    Select(0, 2);
    // Two characters are selected here, so it is the zero distance that makes the call fail.
    EXPECT_FALSE(ShiftSelectedTextCharacters(*document, 0, 0));
    EXPECT_TRUE(manager->GetUndoNames().empty());
    EXPECT_EQ(Content().AttributesAt(0).horizontalShift, 0);
}
