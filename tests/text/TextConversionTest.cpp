/*
 * Covers the commands that rework selected texts: changing case, turning artistic text into
 * paragraph text and back, and fitting text to its frame or to a path. Most tests build NodeData
 * with Text, add it to the model, select it and run a command, then compare the data and the
 * number of undo steps. Queries such as ConvertibleText or CanFitTextToFrame are checked beside
 * their commands, so that a selection the query turns down is also refused by the command, without
 * a step. Where the result is a matter of layout, the tests measure the laid out text rather than
 * stored numbers.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewObjectsTest.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "text/ChangeCase.h"
#include "text/ConvertText.h"
#include "text/FitTextToFrame.h"
#include "text/FitTextToPath.h"

using namespace unit_literals;

namespace {

class TextConversionTest : public ActiveViewObjectsTest {
protected:
    void TearDown() override {
        // The runner is static and the one set in the dialog test captures a loop variable by
        // reference, so it must not outlive that test.
        WChangeCaseDS::SetDialogRunner({});
        ActiveViewObjectsTest::TearDown();
    }
    // Builds the data without adding it, so a test can still change it first. Paragraph text gets
    // a frame of 3 by 2 inches; artistic text gets just a position.
    static NodeData Text(ObjectType type, const wchar_t* text, double size = 12) {
        NodeData data = SampleDrawing::Object(type);
        TextContent& content = data.geometry.text.edit();
        content.text = text;
        content.base.size = size;
        data.geometry.x = 1_in, data.geometry.y = 1_in;
        if (type == OBJ_PARAGRAPH_TEXT) data.geometry.w = 3_in, data.geometry.h = 2_in;
        return data;
    }
    WNodeHandle AddText(ObjectType type, const wchar_t* text, double size = 12) { return Add(Text(type, text, size)); }
    WNodeHandle AddCurve() {
        NodeData curve = SampleDrawing::Object(OBJ_CURVE);
        curve.geometry.path = std::vector<CurveNode>{{0, 0, CurveNode::Move}, {2_in, 1_in, CurveNode::Line}};
        return Add(curve);
    }
    const NodeData& Data(const WNodeHandle& node) { return *model->GetData(node); }
    QvoString TextOf(const WNodeHandle& node) { return Data(node).geometry.text->text; }
    // Whether the frame shows the whole text: a caret place behind the last character exists only
    // if the layout got that far. Data that yields no layout counts as not shown.
    static bool AllShown(const NodeData& data) {
        const auto layout = TextLayout::Make(data, nullptr);
        return layout && layout->CaretAt(data.geometry.text->text.length()).has_value();
    }
};

TEST_F(TextConversionTest, ChangingCaseOfSelectedTextsIsOneStep) {
    const WNodeHandle first = AddText(OBJ_ARTISTIC_TEXT, L"first one");
    const WNodeHandle second = AddText(OBJ_PARAGRAPH_TEXT, L"SECOND ONE");
    model->ReplaceSelection({first, second});
    ASSERT_TRUE(ChangeSelectedTextCase(*document, TextCase::Title));
    EXPECT_EQ(TextOf(first), L"First One");
    EXPECT_EQ(TextOf(second), L"Second One");
    EXPECT_EQ(Steps(), 1u);
    // The texts are in title case already, so the command answers false and must not add an empty
    // step.
    EXPECT_FALSE(ChangeSelectedTextCase(*document, TextCase::Title));  // nothing left to change
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(TextOf(first), L"first one");
    EXPECT_EQ(TextOf(second), L"SECOND ONE");
}

TEST_F(TextConversionTest, OnScreenOnlyTheSelectedCharactersChangeCase) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"abcd");
    // Given back to front, this covers characters 1 and 2, so "bc" becomes "BC".
    TextEditSession::Begin(*view, *document, text, 0, false)->SetSelection({3, 1});
    ASSERT_TRUE(ChangeSelectedTextCase(*document, TextCase::Upper));
    EXPECT_EQ(TextOf(text), L"aBCd");
    TextEditSession::Current()->SetSelection({0, 0});  // no selection: the whole text
    ASSERT_TRUE(ChangeSelectedTextCase(*document, TextCase::Toggle));
    // Toggling turns each letter of "aBCd" round, which shows that the whole text was taken and
    // not just the two letters selected before.
    EXPECT_EQ(TextOf(text), L"AbcD");
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(TextConversionTest, TheChangeCaseDialogAsksTheCase) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"Mixed Case");
    model->ReplaceSelection({text});
    // The rows run in order on the same text, each starting from what the row before left. The
    // first closes the dialog without OK and changes nothing, so three rows make two steps.
    struct Case {
        int value;  // written to the dialog
        bool ok;
        const wchar_t* after;
    } cases[] = {{2, false, L"Mixed Case"}, {7, true, L"Mixed case"},  // refused value: sentence case stays
                 {1, true, L"mixed case"}};
    for (const Case& c : cases) {
        WChangeCaseDS::SetDialogRunner([&c](WChangeCaseDS& dialog) {
            // Expected to be ok for the value 7 too: the dialog does not report the refusal here,
            // it shows only in the case applied afterwards.
            EXPECT_TRUE(Binding::SetProperty(dialog, L"Case", QvoString::Format(L"%d", c.value)).ok);
            return c.ok;
        });
        RunChangeCaseDialog(*document);
        EXPECT_EQ(TextOf(text), c.after) << c.value;
    }
    EXPECT_EQ(Steps(), 2u);
    model->ReplaceSelection({});
    EXPECT_FALSE(CanChangeSelectedTextCase(*document));
}

TEST_F(TextConversionTest, ConvertingKeepsTheLinesWhereTheyWere) {
    const double kClose = DocUnits::FromPoints(0.1);
    // Lines lie differently against the text's position for each alignment, so a conversion that
    // merely kept the position could pass for one alignment and move the lines for another.
    for (const ParagraphAttributes::Alignment alignment :
         {ParagraphAttributes::AlignLeft, ParagraphAttributes::AlignCenter, ParagraphAttributes::AlignRight}) {
        NodeData data = Text(OBJ_ARTISTIC_TEXT, L"One line\nand two");
        ParagraphAttributes paragraph;
        paragraph.alignment = alignment;
        data.geometry.text.edit().paragraphs = {paragraph};
        const WNodeHandle text = Add(data);
        // A copy, since Data returns a reference to what the model holds and the last check needs
        // the state from before both conversions.
        const NodeData original = Data(text);
        const TextExtents before = *GetTextExtents(Data(text));
        model->ReplaceSelection({text});
        ASSERT_TRUE(ConvertSelectedText(*document));
        ASSERT_EQ(Data(text).objectType, OBJ_PARAGRAPH_TEXT);
        // The new frame has to be large enough for its own text, or converting would hide the end
        // of it.
        EXPECT_TRUE(AllShown(Data(text)));
        // Compares the extents of the ink, which is what must stay in place; the stored position
        // and size may differ between the two kinds of text.
        const TextExtents framed = *GetTextExtents(Data(text));
        EXPECT_NEAR(framed.ink.left, before.ink.left, kClose) << int(alignment);
        EXPECT_NEAR(framed.ink.top, before.ink.top, kClose);
        EXPECT_NEAR(framed.ink.right, before.ink.right, kClose);
        // And back: the same lines from a point again.
        ASSERT_TRUE(ConvertSelectedText(*document));
        ASSERT_EQ(Data(text).objectType, OBJ_ARTISTIC_TEXT);
        const TextExtents back = *GetTextExtents(Data(text));
        EXPECT_NEAR(back.ink.left, before.ink.left, kClose);
        EXPECT_NEAR(back.ink.top, before.ink.top, kClose);
        EXPECT_EQ(Steps(), 2u);
        ASSERT_TRUE(manager->Undo());
        ASSERT_TRUE(manager->Undo());
        EXPECT_EQ(Data(text), original);
    }
}

TEST_F(TextConversionTest, OnlyOneFreeStandingTextConverts) {
    const WNodeHandle curve = AddCurve();
    struct Case {
        const char* what;
        // Each entry spoils one thing in a paragraph text that would otherwise convert. For the
        // links a value other than 0 is enough; the test sets up no object for 99 to name.
        std::function<void(NodeData&)> make;
    } cases[] = {
        {"linked frame", [](NodeData& d) { d.geometry.text.edit().nextFrame = 99; }},
        {"on a path", [](NodeData& d) { d.geometry.text.edit().pathObject = 99; }},
        {"web text", [](NodeData& d) { d.properties.edit()[L"WebText"] = L"1"; }},
        {"no line", [](NodeData& d) { d.geometry.text.edit().text = L""; }},
    };
    for (const Case& c : cases) {
        NodeData data = Text(OBJ_PARAGRAPH_TEXT, L"text");
        c.make(data);
        model->ReplaceSelection({Add(data)});
        EXPECT_TRUE(ConvertibleText(*document).IsNull()) << c.what;
        EXPECT_FALSE(ConvertSelectedText(*document)) << c.what;
    }
    const WNodeHandle text = AddText(OBJ_PARAGRAPH_TEXT, L"text");
    model->ReplaceSelection({text, curve});
    EXPECT_TRUE(ConvertibleText(*document).IsNull());
    TextEditSession::Begin(*view, *document, text, 0, false);
    // The text is now the sole object selected, so the open session is all that stands in the way;
    // after End the same selection converts.
    model->ReplaceSelection({text});
    EXPECT_TRUE(ConvertibleText(*document).IsNull());
    TextEditSession::End();
    EXPECT_EQ(ConvertibleText(*document), text);
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(TextConversionTest, FittingToTheFrameTakesTheLargestSizeThatShowsEverything) {
    const wchar_t* words = L"Some words to fit into the frame of this text";
    for (const double size : {4.0, 80.0}) {  // grows, shrinks
        const WNodeHandle text = AddText(OBJ_PARAGRAPH_TEXT, words, size);
        model->ReplaceSelection({text});
        ASSERT_TRUE(CanFitTextToFrame(*document));
        ASSERT_TRUE(FitSelectedTextToFrame(*document));
        const NodeData& fitted = Data(text);
        const double fittedSize = fitted.geometry.text->base.size;
        EXPECT_TRUE(size < 10 ? fittedSize > size : fittedSize < size);
        EXPECT_TRUE(AllShown(fitted));
        // Two percent above the size found, the text must no longer fit. Together with the check
        // before it, this pins the result to within two percent of the largest size that shows
        // everything.
        NodeData larger = fitted;
        larger.geometry.text.edit().base.size = fittedSize * 1.02;
        EXPECT_FALSE(AllShown(larger)) << size;
        // True in the second round as well, though the fit of the first was not undone: the test
        // relies on adding a text to leave no earlier steps in the history.
        EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Fit Text To Frame"});
    }
}

TEST_F(TextConversionTest, FramesThatCannotBeFittedAreLeft) {
    NodeData flat = Text(OBJ_PARAGRAPH_TEXT, L"no height");
    flat.geometry.h = 0;
    NodeData linked = Text(OBJ_PARAGRAPH_TEXT, L"linked");
    linked.geometry.text.edit().previousFrame = 5;
    // Four reasons for having no factor: a frame without height, a link to another frame, no
    // characters, and artistic text, which has no frame to fill.
    for (const NodeData& data : {flat, linked, Text(OBJ_PARAGRAPH_TEXT, L""), Text(OBJ_ARTISTIC_TEXT, L"artistic")}) {
        EXPECT_FALSE(FitToFrameFactor(data).has_value());
        model->ReplaceSelection({Add(data)});
        EXPECT_FALSE(CanFitTextToFrame(*document));
        EXPECT_FALSE(FitSelectedTextToFrame(*document));
    }
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(TextConversionTest, ArtisticTextFitsToAPathInOneStep) {
    const WNodeHandle curve = AddCurve();
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"on the path");
    model->ReplaceSelection({curve, text});  // either order
    ASSERT_EQ(SelectedTextAndPath(*document).text, text);
    ASSERT_TRUE(FitSelectedTextToPath(*document));
    // The text holds the link, as the object id of the curve; 0 stands for no path, as the check
    // after the undo shows.
    EXPECT_EQ(Data(text).geometry.text->pathObject, Data(curve).objectId);
    EXPECT_FALSE(FitSelectedTextToPath(*document));  // on that path already
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Fit Text To Path"});
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Data(text).geometry.text->pathObject, 0u);
}

TEST_F(TextConversionTest, OnlyArtisticTextWithCharactersFitsToAVectorObject) {
    const WNodeHandle curve = AddCurve();
    NodeData clone = Text(OBJ_ARTISTIC_TEXT, L"clone");
    clone.geometry.cloneOf = 7;
    NodeData bitmap = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
    // Given a size so that the bitmap is turned down for its kind and not for being empty.
    bitmap.geometry.w = bitmap.geometry.h = 1_in;
    // Has three characters but none that can be seen, which counts as no text to put on a path.
    const WNodeHandle blank = AddText(OBJ_ARTISTIC_TEXT, L" \n ");
    const WNodeHandle paragraph = AddText(OBJ_PARAGRAPH_TEXT, L"paragraph");
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"text");
    // One flaw in each selection: blank text, paragraph text, a clone, a bitmap as the path, no
    // path at all, and a paragraph text where the path should be.
    const std::vector<std::vector<WNodeHandle>> refused = {
        {blank, curve}, {paragraph, curve}, {Add(clone), curve}, {text, Add(bitmap)}, {text}, {text, paragraph}};
    for (const auto& selection : refused) {
        model->ReplaceSelection(selection);
        EXPECT_TRUE(SelectedTextAndPath(*document).text.IsNull());
        EXPECT_FALSE(FitSelectedTextToPath(*document));
    }
    EXPECT_EQ(Steps(), 0u);
}

}  // namespace
