/*
 * Checks the font size commands twice: as plain arithmetic on a FontSizeStep record, then on text
 * objects in a document. The document tests share a pattern: add texts, select them or open an
 * edit session, clear the history, run the command, then read back the attributes and the undo
 * names. The same fixture also covers the text attribute data source (font, size, columns and
 * gutter) and the clearing of baseline shifts. An open edit session takes precedence over the
 * object selection, so the tests try both ways in.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewObjectsTest.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "Framework/DataContext.h"
#include "Math/Units.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "text/FontSizeSteps.h"
#include "text/SelectionTextAttributes.h"

// A combo decrease sets none of the three flags, just like the unknown id in the last row. The
// return value alone tells the two apart, so callers have to look at it before using the record.
TEST(FontSizeStepsTest, CommandsFillTheRecord) {
    const struct {
        unsigned id;
        bool known, step, grow, list;
    } cases[] = {
        {kFontIncrease, true, true, true, false},        {kEditFontIncrease, true, true, true, false},
        {kFontDecrease, true, true, false, false},       {kEditFontDecrease, true, true, false, false},
        {kFontComboIncrease, true, false, false, true},  {kEditFontComboIncrease, true, false, false, true},
        {kFontComboDecrease, true, false, false, false}, {kEditFontComboDecrease, true, false, false, false},
        {33659, false, false, false, false},
    };
    for (const auto& c : cases) {
        FontSizeStep record;
        EXPECT_EQ(ParseFontSizeCommand(record, c.id, 12), c.known) << c.id;
        EXPECT_EQ(record.stepFlag, c.step) << c.id;
        EXPECT_EQ(record.grow, c.grow) << c.id;
        EXPECT_EQ(record.listFlag, c.list) << c.id;
        // Holds for the unknown id too: the record carries the size passed in and a step of 1
        // whether or not the id is a command.
        EXPECT_EQ(record.current, 12);
        EXPECT_EQ(record.step, 1);
    }
}

// The plain commands add or take 1 and cut the result to thousandths: 12.34567 becomes 13.345,
// where rounding would give 13.346. 0.5 - 1 is raised to 0.001 and 2999.5 + 1 is lowered to 3000.
// The combo commands go to the neighbouring list entry, also from a size between entries (13 goes
// to 14 or 12), and past either end of the list they land on the limit itself.
TEST(FontSizeStepsTest, StepsStayWithinTheLimitsAndFollowTheList) {
    const struct {
        unsigned id;
        double from, to;
    } cases[] = {
        {kFontIncrease, 12, 13},          {kFontDecrease, 12, 11},         {kFontIncrease, 12.34567, 13.345},
        {kFontDecrease, 0.5, 0.001},      {kFontIncrease, 2999.5, 3000},   {kFontComboIncrease, 12, 14},
        {kFontComboDecrease, 12, 11},     {kFontComboIncrease, 13, 14},    {kFontComboDecrease, 13, 12},
        {kFontComboIncrease, 72, 3000},   {kFontComboDecrease, 6, 0.001},
    };
    for (const auto& c : cases) {
        FontSizeStep record;
        ASSERT_TRUE(ParseFontSizeCommand(record, c.id, c.from));
        // 13.345 has no exact binary form, hence the tolerance, which is still far too small to
        // let 13.346 pass.
        EXPECT_NEAR(SteppedFontSize(record, c.from), c.to, 1e-9) << c.id << " from " << c.from;
    }
}

namespace {

class FontSizeDocumentTest : public ActiveViewObjectsTest {
protected:
    // The size goes into the base attributes, so all characters start out with it until a command
    // gives some of them their own.
    WNodeHandle AddText(const wchar_t* text, double size) {
        NodeData data = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        data.geometry.text.edit().text = text;
        data.geometry.text.edit().base.size = size;
        return Add(data);
    }
    // Looks the node up anew on each call, so it can be used after a change or an undo. It asks
    // for the attributes at one character, as the base size alone would not show a change to part
    // of the text.
    double SizeAt(const WNodeHandle& node, size_t at) {
        return model->GetData(node)->geometry.text.get().AttributesAt(at).size;
    }
};

}  // namespace

TEST_F(FontSizeDocumentTest, SelectedTextsChangeTogetherAsOneStep) {
    const WNodeHandle first = AddText(L"one", 12), second = AddText(L"two", 20);
    model->ReplaceSelection({first, second});
    // Cleared after the setup, so the count of undo names below covers the command alone.
    manager->ClearHistory();
    // The answer is 2 here for two texts and again 2 in the on-screen test for a single text, so
    // it cannot be read as a number of objects.
    EXPECT_EQ(StepSelectedTextSize(*document, kFontIncrease), 2);
    EXPECT_EQ(SizeAt(first, 1), 13);
    EXPECT_EQ(SizeAt(second, 1), 13);  // the first object's size gives the new size
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(SizeAt(second, 1), 20);
    EXPECT_EQ(GetSelectionTextAttributes(*document).kind, TextSelectionKind::Artistic);
}

// One step up from the limit is cut back to the limit, so the new size equals the old one. That
// has to count as no change: the answer is 0 and no empty undo step appears.
TEST_F(FontSizeDocumentTest, ASizeAtItsLimitChangesNothing) {
    const WNodeHandle text = AddText(L"big", kMaxFontSize);
    model->ReplaceSelection({text});
    manager->ClearHistory();
    EXPECT_EQ(StepSelectedTextSize(*document, kFontIncrease), 0);
    EXPECT_TRUE(manager->GetUndoNames().empty());
    model->ReplaceSelection({});
    EXPECT_EQ(StepSelectedTextSize(*document, kFontDecrease), 0);  // no text selected
    EXPECT_TRUE(GetSelectionTextAttributes(*document).fromDefaults);
}

TEST_F(FontSizeDocumentTest, OnScreenOnlyTheSelectedCharactersChange) {
    const WNodeHandle text = AddText(L"abcd", 12);
    manager->ClearHistory();
    // The selection is given back to front and must act like {1, 3}: characters 1 and 2, with the
    // end not included. Both go from 12 to 14, the next list entry, while 0 and 3 stay.
    TextEditSession::Begin(*view, *document, text, 0, false)->SetSelection({3, 1});
    EXPECT_EQ(StepSelectedTextSize(*document, kEditFontComboIncrease), 2);
    EXPECT_EQ(SizeAt(text, 0), 12);
    EXPECT_EQ(SizeAt(text, 1), 14);
    EXPECT_EQ(SizeAt(text, 2), 14);
    EXPECT_EQ(SizeAt(text, 3), 12);
    EXPECT_EQ(GetSelectionTextAttributes(*document).attributes.size, 14);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

// The text attributes' Font and Size act on the selected texts too.
TEST_F(FontSizeDocumentTest, TheAttributeSourceSetsFontAndSize) {
    const WNodeHandle text = AddText(L"abc", 12);
    model->ReplaceSelection({text});
    manager->ClearHistory();
    Framework::DataContext context(L"Frame", L"frame", nullptr);
    IDataSource* source = context.GetOrCreateDataSource(L"WTxtAttributeDS");
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(Binding::SetProperty(*source, L"Size", L"20").ok);
    ASSERT_TRUE(Binding::SetProperty(*source, L"Font", L"DejaVu Serif").ok);
    EXPECT_EQ(SizeAt(text, 2), 20);
    EXPECT_EQ(model->GetData(text)->geometry.text.get().AttributesAt(0).font, L"DejaVu Serif");
    EXPECT_EQ(Binding::GetProperty(*source, L"Font").value, L"DejaVu Serif");
    // Each property set is a step of its own, so Size and Font make two.
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    Binding::SetProperty(*source, L"Size", L"0");  // below the smallest size: refused
    EXPECT_EQ(SizeAt(text, 2), 20);
    // The refusal shows in the unchanged size and in the count staying at 2; the answer of the
    // call is not looked at.
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
}

TEST_F(FontSizeDocumentTest, ShiftedCharactersGoBackOnTheBaselineInOneStep) {
    const WNodeHandle first = AddText(L"up", 12), second = AddText(L"flat", 12);
    NodeData data = *model->GetData(first);
    // Two runs of one character each cover "up", so the shift can sit on the "p" alone.
    data.geometry.text.edit().runs = {{1, {}}, {1, {}}};
    data.geometry.text.edit().runs[1].attributes.baselineShift = 4;
    model->BeginChanges();
    model->SetData(first, data);
    model->EndChanges();
    model->ReplaceSelection({second});
    manager->ClearHistory();
    EXPECT_FALSE(ClearCharacterShifts(*document, false));  // nothing shifted: no step
    model->ReplaceSelection({first, second});
    EXPECT_TRUE(ClearCharacterShifts(*document, true));
    EXPECT_EQ(model->GetData(first)->geometry.text.get().AttributesAt(1).baselineShift, 0);
    // Just one of the two selected texts had a shift to clear; the whole command is still a single
    // step.
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(model->GetData(first)->geometry.text.get().AttributesAt(1).baselineShift, 4);
}

// Columns and Gutter act on the selected paragraph frames, or on the one edited on screen.
TEST_F(FontSizeDocumentTest, TheAttributeSourceSetsColumnsOfTheParagraphFrames) {
    const auto frame = [&](double width) {
        NodeData data = SampleDrawing::Object(OBJ_PARAGRAPH_TEXT);
        data.geometry.w = width, data.geometry.h = DocUnits::FromPoints(100);
        data.geometry.text.edit().text = L"columns";
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        return node;
    };
    const WNodeHandle wide = frame(DocUnits::FromPoints(300)), narrow = frame(DocUnits::FromPoints(50));
    const WNodeHandle artistic = AddText(L"none", 12);
    // The artistic text is selected as well to show that it neither blocks the change nor affects
    // the value read: Columns reads 1, though artistic text by itself reads 0.
    model->ReplaceSelection({wide, narrow, artistic});
    manager->ClearHistory();
    Framework::DataContext context(L"Frame", L"frame", nullptr);
    IDataSource* source = context.GetOrCreateDataSource(L"WTxtAttributeDS");
    ASSERT_NE(source, nullptr);
    const auto text = [&](const WNodeHandle& node) -> const TextContent& { return model->GetData(node)->geometry.text.get(); };
    EXPECT_EQ(Binding::GetProperty(*source, L"Columns").value, L"1");
    ASSERT_TRUE(Binding::SetProperty(*source, L"Columns", L"2").ok);
    EXPECT_EQ(text(wide).columns, 2);
    EXPECT_EQ(text(narrow).columns, 2);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u) << "one step for both frames";
    ASSERT_TRUE(Binding::SetProperty(*source, L"Gutter", L"12").ok);
    EXPECT_DOUBLE_EQ(text(narrow).gutter, DocUnits::FromPoints(12));
    // Compares the leading digits and leaves open what follows the number.
    EXPECT_EQ(Binding::GetProperty(*source, L"Gutter").value.ToUtf8().substr(0, 2), "12");
    // A gutter that leaves the narrow frame no column refuses the change, as do no columns.
    Binding::SetProperty(*source, L"Gutter", L"60");
    Binding::SetProperty(*source, L"Columns", L"0");
    // The narrow frame is 50 points wide, so a gutter of 60 leaves nothing for two columns, while
    // the wide one would still have (300 - 60) / 2 = 120 points for each. The wide frame is
    // checked because it must keep its 12 points too: one frame that cannot take the value refuses
    // it for all.
    EXPECT_DOUBLE_EQ(text(wide).gutter, DocUnits::FromPoints(12));
    EXPECT_EQ(text(wide).columns, 2);
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    // On screen only the edited frame.
    TextEditSession::Begin(*view, *document, narrow, 0, false);
    ASSERT_TRUE(Binding::SetProperty(*source, L"Columns", L"3").ok);
    EXPECT_EQ(text(narrow).columns, 3);
    EXPECT_EQ(text(wide).columns, 2);
    TextEditSession::Begin(*view, *document, artistic, 0, false);
    EXPECT_EQ(Binding::GetProperty(*source, L"Columns").value, L"0") << "artistic text has no columns";
    TextEditSession::End();
    // Three steps to take back, last first: 3 columns in the narrow frame, the gutter, and 2
    // columns in both frames.
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(text(wide).columns, 1);
    EXPECT_EQ(text(narrow).columns, 1);
}
