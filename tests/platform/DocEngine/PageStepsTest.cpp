/*
 * Tests the undo steps for step and repeat, page duplication, page numbering and page moves. The
 * first three go through ExpectExactUndo, which runs a step and compares the whole document as
 * canonical XML before it, after it, after undo and after redo. They also refuse bad values by
 * returning 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSteps.h"
#include "DocEngine/StepRepeat.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

using namespace TransactionStepRepeat;

// Two pages; page 1 holds a 10 x 20 box at (0, 0) and a second layer.
class PageSteps : public EngineTest {
protected:
    void SetUp() override {
        // The base class comes first, as it sets up the document, model and manager used below.
        EngineTest::SetUp();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 20));
        model->CreateLayer(model->GetActivePage(), L"Second");
        ASSERT_TRUE(TRALogTransaction(setup));
        ASSERT_TRUE(InsertPages(&document, 1, false, 1));
        ASSERT_TRUE(RenamePage(&document, 1, L"Cover"));
        // From here the undo list holds nothing but what a test logs.
        manager->ClearHistory();
    }
    std::string Xml() const { return DocumentToCanonicalXml(&document); }
    // Logs, then checks that undo and redo give each state back exactly.
    void ExpectExactUndo(const std::function<int()>& log) {
        // The step stays applied at the end, since redo comes last; callers undo it themselves. A
        // fatal check in here ends this helper and not the calling test.
        const std::string before = Xml();
        ASSERT_EQ(log(), 1);
        const std::string after = Xml();
        EXPECT_NE(after, before);
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(Xml(), before);
        ASSERT_TRUE(TRARedo(&document));
        EXPECT_EQ(Xml(), after);
    }
    // Left and bottom of each object in the box's layer, in layer order, so the original comes
    // first and its copies follow.
    std::vector<double> LeftsAndBottoms() const {
        std::vector<double> at;
        for (const WNodeHandle& node : model->GetChildren(model->GetLayerOf(box))) {
            const auto bounds = ObjectDrawnBounds(*model, node);
            at.push_back(bounds->left), at.push_back(bounds->bottom);
        }
        return at;
    }
    WNodeHandle box;
};

TEST_F(PageSteps, StepAndRepeatPlacesEachCopyByItsAxesModesAndUndoesExactly) {
    struct Case {
        const char* name;
        // Number of copies, then mode, distance and direction across, then the same three up and
        // down.
        StepRepeatValues values;
        std::vector<double> expected;  // left, bottom of the original, then of each copy
    } cases[] = {
        {"offset across", {3, kOffset, 100, kLeft, kNoOffset, 999, kAbove}, {0, 0, 100, 0, 200, 0, 300, 0}},
        {"offset back and up", {1, kOffset, -30, kRight, kOffset, 5, kBelow}, {0, 0, -30, 5}},
        {"spacing right and below", {2, kSpacing, 5, kRight, kSpacing, 1, kBelow}, {0, 0, 15, -21, 30, -42}},
        {"spacing left", {1, kSpacing, 0, kLeft, kNoOffset, 0, kBelow}, {0, 0, -10, 0}},
    };
    // An offset is the whole move and its sign gives the direction, whatever kRight or kBelow say:
    // -30 goes left and 5 goes up. Spacing is a gap, so the box's size is added: 10 + 5 moves each
    // copy 15 right, 20 + 1 moves it 21 down. With kNoOffset the 999 has no effect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step leaves the last copy selected, so the box has to be selected again for each
        // case.
        model->ReplaceSelection({box});
        ExpectExactUndo([&] { return LogObjectStepRepeatTransaction(&document, c.values); });
        EXPECT_EQ(LeftsAndBottoms(), c.expected);
        EXPECT_EQ(model->GetSelection().size(), 1u);  // the last copy
        EXPECT_EQ(manager->GetUndoNames().back(), L"Step and Repeat");
        ASSERT_TRUE(TRAUndo(&document));
    }
}

TEST_F(PageSteps, StepAndRepeatRefusesOutOfBoundsValuesAndAnEmptySelection) {
    // No copies, one copy too many, distances just past the limit on either side, and a mode of 3.
    const StepRepeatValues refused[] = {
        {0, kOffset, 10, 0, kOffset, 10, 0},
        {kMaxCopies + 1, kOffset, 10, 0, kOffset, 10, 0},
        {2, kOffset, kMaxDistance + 1, 0, kOffset, 10, 0},
        {2, kOffset, 10, 0, kSpacing, -kMaxDistance - 1, 0},
        {2, 3, 10, 0, kOffset, 10, 0},
    };
    model->ReplaceSelection({box});
    const std::string before = Xml();
    for (const StepRepeatValues& values : refused) EXPECT_EQ(LogObjectStepRepeatTransaction(&document, values), 0);
    model->ReplaceSelection({});
    EXPECT_EQ(LogObjectStepRepeatTransaction(&document, {2, kOffset, 10, 0, kOffset, 10, 0}), 0);
    EXPECT_EQ(Xml(), before);
    EXPECT_FALSE(manager->CanUndo());
}

TEST_F(PageSteps, ADuplicatedPageCopiesItsLayersAndOnlyWhenAskedTheirObjects) {
    struct Case {
        bool before, withContent;
        // Where the copy ends up: put before page 1 it becomes page 1 itself, put after it page 2.
        int copyAt;
        size_t objects;
    } cases[] = {{true, true, 1, 1}, {false, false, 2, 0}};
    for (const Case& c : cases) {
        ExpectExactUndo([&] { return LogDuplicatePageTransaction(&document, 1, c.before, c.withContent); });
        ASSERT_EQ(model->GetPageCount(), 3);
        const WNodeHandle copy = model->GetPage(c.copyAt);
        EXPECT_EQ(PAGE_GetName(&document, c.copyAt), L"Cover");
        const std::vector<WNodeHandle> layers = model->GetChildren(copy);
        // Both layers are copied even when their objects are not.
        ASSERT_EQ(layers.size(), 2u);
        EXPECT_EQ(model->GetData(layers[1])->name, L"Second");
        EXPECT_EQ(model->GetChildren(layers[0]).size(), c.objects);
        ASSERT_TRUE(TRAUndo(&document));
    }
    EXPECT_EQ(LogDuplicatePageTransaction(&document, 0, false, true), 0);
    EXPECT_EQ(LogDuplicatePageTransaction(&document, 3, false, true), 0);
}

TEST_F(PageSteps, PageNumberingIsOneStepWithinItsBounds) {
    ExpectExactUndo([&] { return LogPageNumberingTransaction(&document, {5, 2, 3}); });
    CDocPrefs prefs(document);
    EXPECT_EQ(prefs.GetFirstPageNumber(), 5);
    EXPECT_EQ(prefs.GetStartOnPage(), 2);
    EXPECT_EQ(prefs.GetPageNumberStyle(), 3);
    EXPECT_EQ(manager->GetUndoNames().back(), L"Page Numbering");
    // The first repeats the values already set, which makes no step; the others each put one value
    // out of range.
    const PageNumberingValues refused[] = {{5, 2, 3}, {0, 1, 0}, {kMaxFirstPageNumber + 1, 1, 0},
                                           {1, 0, 0}, {1, CDrawModel::kMaxPages + 1, 0}, {1, 1, 5}};
    for (const PageNumberingValues& values : refused) EXPECT_EQ(LogPageNumberingTransaction(&document, values), 0);
    // One undo reaches the starting values, so the refused calls logged nothing.
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(prefs.GetFirstPageNumber(), 1);
}

TEST_F(PageSteps, AMovedPageIsAStepOfItsOwnKind) {
    ASSERT_TRUE(MovePageTo(&document, 1, 2, false));
    EXPECT_EQ(manager->GetUndoNames().back(), L"Move Page");
    EXPECT_EQ(PAGE_GetName(&document, 2), L"Cover");
}

}  // namespace
