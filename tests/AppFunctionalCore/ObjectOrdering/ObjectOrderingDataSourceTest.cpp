/*
 * Checks the ordering data source: which restacking commands are available, what they do to the
 * stack and when the answers are renewed. Availability is read as a property after a selection,
 * commands are run by name, and the result is compared with the children of the active layer,
 * listed back to front. The source remembers an answer until the selection changes, and it
 * announces "*" when all answers may differ. During a freeze it answers zero without remembering
 * it.
 */
#include <gtest/gtest.h>

#include "AppFunctionalCore/ObjectOrdering/ObjectOrderingDataSource.h"
#include "DocEngine/WNodeHandle.h"
#include "OrderingTestFixture.h"

namespace {

class ObjectOrdering : public OrderingTestFixture<WObjectOrderingDataSource> {
protected:
    // Three boxes on the active layer, back to front.
    void SetUp() override {
        // The base builds the document and model that Add needs, so it runs first. The three Adds
        // are evaluated from left to right, and a later box lies in front of an earlier one.
        OrderingTestFixture::SetUp();
        back = Add(), middle = Add(), front = Add();
    }
    std::vector<WNodeHandle> Stack() { return model->GetChildren(model->GetActiveLayer()); }

    WNodeHandle back, middle, front;
};

// A command is available when it would change something. Boxes 1 and 2 already fill the two front
// places, so they cannot go to the front; box 0 has two boxes before it and can. Going after or
// before an object needs one outside the selection, which is missing when all three are selected.
TEST_F(ObjectOrdering, AvailabilityFollowsWhereTheSelectionLies) {
    struct Case {
        const char* what;
        std::vector<int> selected;  // 0 back, 1 middle, 2 front
        const wchar_t* property;
        const wchar_t* expected;
    } cases[] = {
        {"front-most cannot go to the front", {2}, L"CanMoveToFrontOfLayer", L"0"},
        {"the two front-most cannot go to the front", {1, 2}, L"CanMoveToFrontOfLayer", L"0"},
        {"an object behind another can", {0}, L"CanMoveToFrontOfLayer", L"1"},
        {"back-most cannot go back", {0}, L"CanMoveToBackOfLayer", L"0"},
        {"the middle one goes forward", {1}, L"CanMoveForwardOne", L"1"},
        {"front-most of the only layer does not", {2}, L"CanMoveForwardOne", L"0"},
        {"all selected: no object to go after", {0, 1, 2}, L"CanMoveAfterObject", L"0"},
        {"nor before", {0, 1, 2}, L"CanMoveBeforeObject", L"0"},
        {"one of three can go after another", {1}, L"CanMoveAfterObject", L"1"},
        {"one plain object has nothing to reverse", {1}, L"CanReverseOrder", L"0"},
        {"two objects can be reversed", {0, 2}, L"CanReverseOrder", L"1"},
        {"nothing selected", {}, L"CanMoveToFrontOfPage", L"0"},
        {"the front of the only layer: not to the front of the page", {2}, L"CanMoveToFrontOfPage", L"0"},
        {"behind others on the only layer: to the front of the page", {0}, L"CanMoveToFrontOfPage", L"1"},
    };
    const WNodeHandle boxes[] = {back, middle, front};
    for (const Case& c : cases) {
        std::vector<WNodeHandle> nodes;
        for (int i : c.selected) nodes.push_back(boxes[i]);
        // A new selection for each case also makes the source work out its answer again.
        Select(nodes);
        EXPECT_EQ(Get(c.property), QvoString(c.expected).ToUtf8()) << c.what;
    }
}

TEST_F(ObjectOrdering, AnUpperLayerLetsTheFrontMostGoForwardAndToTheFrontOfThePage) {
    const WNodeHandle lower = model->GetActiveLayer();
    // The new layer lies above the one with the boxes. It gives the front-most box somewhere to
    // go, though nothing is in front of it on its own layer.
    const WNodeHandle upper = Made([&] { return model->CreateLayer(model->GetActivePage(), L"Upper"); });
    Select({front});
    EXPECT_EQ(Get(L"CanMoveForwardOne"), "1");
    EXPECT_EQ(Get(L"CanMoveToFrontOfPage"), "1");
    Run(L"MoveToFrontOfPage");
    // The front of the page is in the upper layer, so the box changes its parent; one undo
    // restores both the layer and the place in the stack.
    EXPECT_EQ(model->GetParent(front), upper);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(model->GetParent(front), lower);
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{back, middle, front}));
}

TEST_F(ObjectOrdering, TheCommandsRestackAsOneUndoableStepEach) {
    // The selection stays on the first box through all three commands. It goes from the back to
    // the front, then to the back again, and last changes places with the middle box.
    Select({back});
    Run(L"MoveToFrontOfLayer");
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{middle, front, back}));
    Run(L"MoveToBackOfLayer");
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{back, middle, front}));
    Run(L"MoveForwardOne");
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{middle, back, front}));
    EXPECT_EQ(manager->GetUndoNames().size(), 3u);
    // Takes back the forward move alone, which shows that the commands were logged as separate
    // steps.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{back, middle, front}));
}

TEST_F(ObjectOrdering, ASelectionChangeDropsTheAnswersAndAnnouncesAll) {
    Select({back});
    EXPECT_EQ(Get(L"CanMoveToFrontOfLayer"), "1");
    // Without this the "*" could come from the first selection.
    source->ClearPropertyChangeLog();
    Select({front});
    // A remembered answer for the first box would still be 1 here.
    EXPECT_EQ(Get(L"CanMoveToFrontOfLayer"), "0");
    EXPECT_TRUE(Announced(L"*"));
}

TEST_F(ObjectOrdering, AFreezeAnswersZeroWithoutKeepingItAndItsEndAnnouncesAll) {
    Select({back});
    source->ClearPropertyChangeLog();
    // The end of a freeze that never began is ignored: the depth stays 0 and does not go below it,
    // and nothing is announced.
    source->OnDeepFreeze(false);  // no freeze to end
    EXPECT_EQ(source->GetFreezeDepth(), 0);
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
    // Freezes nest. Two begins need two ends, and the announcement comes with the last one.
    source->OnDeepFreeze(true);
    source->OnDeepFreeze(true);
    // Asked during the freeze on purpose: if this zero were remembered, the last check of the test
    // would get it back.
    EXPECT_EQ(Get(L"CanMoveToFrontOfLayer"), "0");
    source->OnDeepFreeze(false);
    EXPECT_TRUE(source->GetPropertyChangeLog().empty()) << "still frozen once";
    source->OnDeepFreeze(false);
    EXPECT_TRUE(Announced(L"*"));
    EXPECT_EQ(Get(L"CanMoveToFrontOfLayer"), "1") << "the answer of the freeze was not kept";
}

TEST_F(ObjectOrdering, TheDialMovesTheSelectionOneStep) {
    Select({middle});
    // A positive turn moves the box one place towards the front, past one neighbour; the negative
    // turn below takes it back to the middle.
    source->OnRadialRotate(1.0);
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{back, front, middle}));
    Select({middle});
    source->OnRadialRotate(-1.0);
    EXPECT_EQ(Stack(), (std::vector<WNodeHandle>{back, middle, front}));
    EXPECT_EQ(source->GetItemKind(), 5);
    EXPECT_EQ(source->GetRealAttribute(), 20.0);
}

// A single group counts by what it holds: its two rectangles can change places, while a single
// plain box has nothing to reverse.
TEST_F(ObjectOrdering, ReverseOrderTakesOneGroupButNotOnePlainObject) {
    NodeData group;
    group.treeType = TREE_GROUP;
    const WNodeHandle made = Made([&] { return model->CreateNode(model->GetActiveLayer(), group); });
    Add(OBJ_RECTANGLE, made);
    Add(OBJ_RECTANGLE, made);
    Select({made});
    EXPECT_EQ(Get(L"CanReverseOrder"), "1");
}

}  // namespace
