// The replace page in its "Color" mode: the criteria it writes, and finding
// and replacing a colour in the active document as one undo step.
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "find/FindDocumentTest.h"
#include "find/Replace/ReplaceSources.h"

using namespace FindCriteria;

namespace {

// Drives the replace dialog and its colour page through their data sources, then checks both the
// shared find and replace records and the active document. Setters on the colour page hold the
// choice; applying the criteria moves it into the records. The dialog's Find All and Replace All
// work with that choice on the drawing, and a change of mode clears it again. The fixture opens
// the drawing before it makes the two sources, so they start with a document already active.
const CLR_COLORSPEC kRed = MakeRgbColorSpec(0xFF0000);
const CLR_COLORSPEC kCyan = MakeCmykColorSpec(100, 0, 0, 0);

class ReplaceColorTest : public FindDocumentTest {
protected:
    void SetUp() override {
        FindDocumentTest::SetUp();
        OpenFindDrawing();
        reds = PageOneReds();
        dialog = Source<WReplaceDialogDS>(L"WReplaceDialogDS");
        colors = Source<WReplaceColorDS>(L"WReplaceColorDS");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(dialog && colors);
    }
    std::vector<WNodeHandle> Selection() const { return document->GetDrawModel()->GetSelection(); }
    // Dereferences without a check, so the node must exist in the document. Each call reads the
    // model afresh, so one handle shows the state before a replace, after it and after an undo.
    const NodeData& Data(const WNodeHandle& node) const { return *document->GetDrawModel()->GetData(node); }

    WReplaceDialogDS* dialog = nullptr;
    WReplaceColorDS* colors = nullptr;
    std::vector<WNodeHandle> reds;
};

}  // namespace

TEST_F(ReplaceColorTest, FindAllSelectsTheRedFillsOfTheCurrentPageAndReplaceAllTurnsThemCyan) {
    colors->SetFindColorSpec(kRed);
    dialog->OnFindAll();
    // Compares whole vectors, so the order of the selected nodes counts as well as their number.
    EXPECT_EQ(Selection(), reds);
    colors->SetReplaceColorSpec(kCyan);
    CTransactionMgr& undo = *document->GetTransactionMgr();
    // Counted after Find All, so that only what Replace All adds is measured.
    const size_t steps = undo.GetUndoNames().size();
    dialog->OnReplaceAll();
    for (const WNodeHandle& red : reds) EXPECT_EQ(Data(red).fill, Fill::Uniform(kCyan));
    EXPECT_EQ(Data(blue).fill, Fill::Uniform(0x0000FF));
    // The ellipse's outline has the very colour sought; it stays red because a new colour page
    // starts with outlines off.
    EXPECT_EQ(Data(ellipse).outline.color, kRed) << "outlines are not chosen";
    EXPECT_EQ(Data(red4).fill, Fill::Uniform(kRed)) << "page 2 is not searched";
    EXPECT_EQ(undo.GetUndoNames().size(), steps + 1) << "one undo step";
    ASSERT_TRUE(undo.Undo());
    for (const WNodeHandle& red : reds) EXPECT_EQ(Data(red).fill, Fill::Uniform(kRed));
}

TEST_F(ReplaceColorTest, OutlinesAloneAreReplacedWhenOnlyTheyAreChosen) {
    // Uniform fills are on in a new page, so they have to be switched off by hand before outlines
    // stand alone.
    colors->SetApplyToUniform(0);
    colors->SetApplyToFountain(0), colors->SetApplyToMono(0), colors->SetApplyToMesh(0), colors->SetApplyToBitmap(0);
    colors->SetApplyToOutline(1);
    colors->SetFindColorSpec(kRed);
    colors->SetReplaceColorSpec(kCyan);
    dialog->OnReplaceAll();
    EXPECT_EQ(Data(ellipse).outline.color, kCyan);
    // Outlines alone give target 1. The next test expects 0 for bitmaps alone, and the
    // colour-model page writes 2 for fills and outlines together.
    EXPECT_EQ(CFindInfo::ReplaceInstance()->uniformFill.replace.target, 1u);
    for (const WNodeHandle& red : reds) EXPECT_EQ(Data(red).fill, Fill::Uniform(kRed));
}

TEST_F(ReplaceColorTest, TheCriteriaWrittenFollowTheChosenParts) {
    // Both pointers are kept across the calls below, so the checks rely on the page writing into
    // these records and not making new ones.
    CFindInfo* search = CFindInfo::FindInstance();
    CFindInfo* replace = CFindInfo::ReplaceInstance();
    // A new source: uniform on, outline off, the colour to find CMYK white.
    EXPECT_EQ(colors->GetApplyToUniform(), 1);
    EXPECT_EQ(colors->GetApplyToOutline(), 0);
    EXPECT_EQ(search->uniformFill.fill.color.model, CLR_MODEL_CMYK255);
    // Only bitmaps: fills are the target, no fill kind is sought, and all
    // four colour fields take the colours.
    colors->SetApplyToUniform(0);
    colors->SetApplyToFountain(0), colors->SetApplyToMono(0), colors->SetApplyToMesh(0);
    colors->SetFindColorSpec(kRed);
    colors->SetReplaceColorSpec(kCyan);
    EXPECT_TRUE(colors->ApplyCriteria(true));
    EXPECT_EQ(replace->uniformFill.replace.target, 0u);
    for (int kind : {FillKinds::Uniform, FillKinds::Fountain, FillKinds::TwoColorPattern, FillKinds::Mesh})
        EXPECT_EQ(search->fillKinds.kinds[kind], 0u) << kind;
    EXPECT_EQ(search->uniformFill.colorCheck, 1u);
    EXPECT_EQ(search->outlineProperties.outline.color, kRed);
    EXPECT_EQ(replace->outlineProperties.outline.color, kCyan);
    // Nothing changed since: no fresh search.
    EXPECT_FALSE(colors->ApplyCriteria(true));
    // The same colour again announces nothing.
    colors->ClearPropertyChangeLog();
    colors->SetFindColorSpec(kRed);
    EXPECT_TRUE(colors->GetPropertyChangeLog().empty());
    // The setter takes no plain int for a colour: the failed cast leaves it as an exception.
    EXPECT_THROW(colors->SetFindColorSpec(QvoUtils::Any(42)), std::bad_any_cast);
    // Scripts give the colours in their text form.
    Binding::SetProperty(*colors, L"ReplaceColorSpec", L"cmyk 0 0 0 100");
    EXPECT_EQ(colors->GetReplaceColor(), MakeCmykColorSpec(0, 0, 0, 100));
}

TEST_F(ReplaceColorTest, ChangingTheModeClearsTheColourCriteriaAndRestartsTheSearch) {
    colors->SetApplyToOutline(1);
    colors->ApplyCriteria(true);
    CFindInfo* search = CFindInfo::FindInstance();
    // A kind that is sought holds 2, not 1; 0 means it is not sought.
    EXPECT_EQ(search->fillKinds.kinds[FillKinds::Uniform], 2u);
    // Lowered by hand, so that the raised flag checked below can only come from the change of
    // mode.
    HeldFindPage()->SetRestart(false);
    dialog->ClearPropertyChangeLog();
    dialog->SetSelectedMode(L"Outline");
    EXPECT_EQ(search->fillKinds.kinds[FillKinds::Uniform], 0u);
    EXPECT_EQ(search->outlineKinds.kinds[OutlineKinds::PropertiesEnabled], 0u);
    EXPECT_TRUE(HeldFindPage()->GetRestart());
    // One log entry is one announcement, which may name several properties joined by commas; here
    // there are two, in this order.
    EXPECT_EQ(dialog->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"SelectedMode,EnableFind,EnableReplace",
                                      L"IsColorVisible,IsColorModelVisible,IsOutlineVisible,IsTextVisible"}));
    dialog->SetSelectedMode(L"Color");
    EXPECT_TRUE(HeldFindPage()->GetColourFlag());
    EXPECT_FALSE(HeldFindPage()->GetColourModelFlag());
    dialog->ClearPropertyChangeLog();
    // Choosing the mode already set is no change, so nothing may be announced.
    dialog->SetSelectedMode(L"Color");
    EXPECT_TRUE(dialog->GetPropertyChangeLog().empty());
}
