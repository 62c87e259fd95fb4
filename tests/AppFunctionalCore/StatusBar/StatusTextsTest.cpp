/*
 * Checks how status texts are put together and what they say about the selection. The first test
 * fills formats from argument lists without a document. The fixture then builds a filled box and a
 * group of two rectangles, selects nodes through the draw model and reads the composed texts for
 * object, fill, outline and details. The last test follows the selection's box through a move, its
 * undo and its redo.
 */
#include "AppFunctionalCore/StatusBar/StatusTexts.h"

#include <gtest/gtest.h>

#include "AppFunctionalCore/DocumentInFrame.h"
#include "CommonUtil/Units.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// Arguments fill the conversions from left to right. A conversion with no argument left stays as
// written, "% o" is no conversion, and a percent sign at the very end must not make the scan look
// at a character after it.
TEST(StatusTextsFormat, AFormatNeverReadsPastItsArguments) {
    const struct {
        const wchar_t* format;
        std::initializer_list<QvoString> args;
        const wchar_t* text;
    } cases[] = {
        {L"%s on %s", {L"Rectangle", L"Layer 1"}, L"Rectangle on Layer 1"},
        {L"%d Objects Selected on %s", {L"3", L"Layer 1"}, L"3 Objects Selected on Layer 1"},
        {L"%s on %s", {L"Rectangle"}, L"Rectangle on %s"},
        {L"100% of %s", {L"it"}, L"100% of it"},
        {L"ends in %", {L"x"}, L"ends in %"},
    };
    for (const auto& c : cases) EXPECT_EQ(ComposeStatusText(c.format, c.args), QvoString(c.text)) << c.format;
}

class SelectionStatusTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        model.ModifyData(box, [](NodeData& data) { data.fill = Fill::Uniform(0xFF8000); });
        // The two child rectangles are what the text "Group of 2 Objects" counts.
        group = model.CreateNode(model.GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
        model.CreateNode(group, SampleDrawing::Rectangle(0, 0, 5, 5));
        model.CreateNode(group, SampleDrawing::Rectangle(10, 0, 5, 5));
        model.EndChanges();
        document->GetDocPrefs().SetUnit(UNIT_INCHES);
    }
    // Clears the selection first, so nodes from an earlier call in the same test are not counted
    // and an empty list means nothing is selected.
    SelectionStatusTexts Texts(const std::vector<WNodeHandle>& nodes) {
        document->GetDrawModel()->DeselectAll();
        document->GetDrawModel()->SelectMany(nodes);
        return ComposeSelectionStatusTexts(*document);
    }
    WNodeHandle group;
};

TEST_F(SelectionStatusTest, TextsNameTheKindOrCountWithTheLayer) {
    const SelectionStatusTexts one = Texts({box});
    EXPECT_EQ(one.object, QvoString(L"Rectangle on Layer 1"));
    EXPECT_TRUE(one.fill.present);
    // RGB() keeps red in the lowest byte, while the node's 0xFF8000 has it in the highest, so the
    // colour is reordered on the way.
    EXPECT_EQ(one.fill.colour, RGB(0xFF, 0x80, 0x00));
    EXPECT_NE(one.fill.text.view().find(L" (#FF8000)"), std::wstring_view::npos);
    EXPECT_NE(one.outline.text.view().find(L"(#000000)"), std::wstring_view::npos);
    EXPECT_NE(one.details.view().find(L"Width: "), std::wstring_view::npos);
    EXPECT_EQ(Texts({group}).object, QvoString(L"Group of 2 Objects on Layer 1"));
    const SelectionStatusTexts two = Texts({box, group});
    EXPECT_EQ(two.object, QvoString(L"2 Objects Selected on Layer 1"));
    // The box still has its fill, but with two objects selected no fill is reported.
    EXPECT_FALSE(two.fill.present);
    const SelectionStatusTexts none = Texts({});
    EXPECT_TRUE(none.object.IsEmpty());
    EXPECT_TRUE(none.details.IsEmpty());
}

TEST_F(SelectionStatusTest, UndoAndRedoOfAMoveAreSeenByTheSelectionsBox) {
    document->GetDrawModel()->Select(box);
    // The same object is asked throughout without selecting again, so its box has to follow each
    // change of the model by itself. A box kept from before the undo would fail here.
    WSelectionInfo& info = *document->GetSelectionInfo();
    const SelectionBox before = info.GetSelectionBox();
    TRANSACTION* move = TRACreateTransaction(document, 1, L"Move");
    document->GetDrawModel()->Transform(box, MATRIX::Translation(1_in, 0));
    ASSERT_TRUE(TRALogTransaction(move));
    EXPECT_NE(info.GetSelectionBox(), before);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(info.GetSelectionBox(), before);
    ASSERT_TRUE(document->GetTransactionMgr()->Redo());
    EXPECT_NE(info.GetSelectionBox(), before);
}

}  // namespace
