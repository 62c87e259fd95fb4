/*
 * Drives the pick tool with mouse messages and checks the selection, the object matrices and the
 * undo history afterwards. A press on an object starts a click or a move, and a press on empty
 * space starts a marquee; the distance to the release decides between click and drag. Plain
 * selecting must leave the history alone, while a move is one undoable step that also carries the
 * selection change made by the grab. Mouse positions are in pixels and are doubled to reach
 * document units, so pixel 90 is document 180.
 */
#include <gtest/gtest.h>

#include "Tools/PickState.h"
#include "Tools/ShapeDrawState.h"
#include "Tools/ToolStateRegistration.h"
#include "ToolTestSupport.h"

namespace {

// Two overlapping rectangles in document units: `lower` spans 100..300,
// `upper` 150..350 on top of it. Device pixels are half a document unit.
class PickStateTest : public ::testing::Test, protected tools_test::ToolFixture {
protected:
    // One tool instance serves all gestures of a test, so state left over from one gesture would
    // show up in the next.
    CPickState pick;
    WNodeHandle lower, upper;
    size_t stepsBefore = 0;

    void SetUp() override {
        lower = AddRectangle(100, 100, 200, 200);
        upper = AddRectangle(150, 150, 200, 200);
        // Taken after both rectangles were added, so the steps of the setup do not count against
        // the gestures.
        stepsBefore = UndoSteps();
    }
    std::vector<WNodeHandle> Selection() const { return model->GetSelection(); }
    // Returns a copy, so a value read before an undo would not change with the model. The node
    // must exist.
    MATRIX MatrixOf(const WNodeHandle& node) const { return model->GetData(node)->matrix; }
};

TEST_F(PickStateTest, ClickSelectsTheTopmostObjectUnderThePoint) {
    struct Case {
        int x, y;
        // Points at the fixture's handles, which SetUp has filled before the test body runs.
        const WNodeHandle* expected;  // null: nothing
    } cases[] = {
        {90, 90, &upper},   // both overlap here
        {60, 60, &lower},   // only the lower one
        {170, 170, &upper}, // only the upper one
        {10, 10, nullptr},                 // empty space
    };
    for (const Case& c : cases) {
        // With something already selected, the click on empty space must clear it; starting from
        // nothing, that case would pass without any effect.
        model->Select(lower);  // a selection to replace
        Click(pick, c.x, c.y);
        if (c.expected) EXPECT_EQ(Selection(), std::vector<WNodeHandle>{*c.expected}) << c.x;
        else EXPECT_TRUE(Selection().empty()) << c.x;
    }
}

TEST_F(PickStateTest, SelectingIsNotAnEdit) {
    // Adding the rectangles was an edit, so the flag is cleared to let only the gestures below set
    // it.
    document.SetModifiedFlag(false);
    Click(pick, 90, 90);
    Drag(pick, 40, 40, 160, 160);
    Click(pick, 10, 10);
    EXPECT_EQ(UndoSteps(), stepsBefore) << "a click or marquee takes no undo step";
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PickStateTest, ShiftClickAddsAnObjectOrTakesItOutWithoutAnUndoStep) {
    auto shiftClick = [&](int x, int y) {
        // Shift is sent with both press and release. The release no longer reports the left
        // button, as in a real mouse message.
        Send(pick, WM_LBUTTONDOWN, x, y, MK_LBUTTON | MK_SHIFT);
        Send(pick, WM_LBUTTONUP, x, y, MK_SHIFT);
    };
    document.SetModifiedFlag(false);
    Click(pick, 60, 60);
    // Pixel 170 is document 340, which only the upper rectangle covers; pixel 60 is 120, which
    // only the lower one covers.
    shiftClick(170, 170);
    EXPECT_EQ(Selection(), (std::vector<WNodeHandle>{lower, upper}));
    shiftClick(60, 60);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{upper});
    shiftClick(10, 10);  // empty space changes nothing
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{upper});
    EXPECT_EQ(UndoSteps(), stepsBefore);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PickStateTest, MarqueeSelectsOnlyEnclosedObjects) {
    // Pixel 40 is document 80, outside both rectangles, so the press starts a marquee and not a
    // move. The upper rectangle reaches 350 and is merely touched by the area ending at 320.
    Drag(pick, 40, 40, 160, 160);  // 80..320: the lower one only
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{lower});
    Drag(pick, 190, 190, 40, 40);  // 80..380, drawn backwards: both
    EXPECT_EQ(Selection(), (std::vector<WNodeHandle>{lower, upper}));
    Drag(pick, 0, 0, 20, 20);  // encloses nothing
    EXPECT_TRUE(Selection().empty());
}

TEST_F(PickStateTest, DraggingAnObjectMovesTheSelectionAsOneTransaction) {
    Drag(pick, 40, 40, 160, 160);
    Click(pick, 170, 170);  // select the upper one only
    // The grab at document 120 hits the lower rectangle only. The pointer travels 100 pixels,
    // hence the translation by 200 units.
    Drag(pick, 60, 60, 160, 160);  // grab the unselected lower one: it moves alone
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{lower});
    EXPECT_EQ(MatrixOf(lower), MATRIX::Translation(200, 200));
    EXPECT_EQ(MatrixOf(upper), MATRIX());
    const size_t steps = UndoSteps();
    // The newest step is at the front of the list.
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().front(), QvoString(L"Move"));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(MatrixOf(lower), MATRIX());
    // Undo brings back the selection from before the drag as well as the position, which shows
    // that grabbing and moving share one step.
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{upper});
    EXPECT_EQ(UndoSteps(), steps - 1);
    ASSERT_TRUE(TRARedo(&document));
    EXPECT_EQ(MatrixOf(lower), MATRIX::Translation(200, 200));
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{lower});
}

TEST_F(PickStateTest, DraggingASelectedObjectMovesTheWholeSelection) {
    Drag(pick, 190, 190, 40, 40);  // both
    // Grabs the upper rectangle at document 340, away from the lower one. The motion of (-10, +5)
    // pixels becomes (-20, +10) units for both.
    Drag(pick, 170, 170, 160, 175);
    EXPECT_EQ(MatrixOf(lower), MATRIX::Translation(-20, 10));
    EXPECT_EQ(MatrixOf(upper), MATRIX::Translation(-20, 10));
    // A single undo returns both objects, so the move of a whole selection is one step.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(MatrixOf(lower), MATRIX());
    EXPECT_EQ(MatrixOf(upper), MATRIX());
}

TEST_F(PickStateTest, TinyDragIsAClick) {
    // Moves 2 pixels across and 1 up, too little for a drag. Taken as a move, it would have
    // shifted the rectangle by (4, 2).
    Drag(pick, 90, 90, 92, 91);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{upper});
    EXPECT_EQ(MatrixOf(upper), MATRIX());
}

TEST_F(PickStateTest, AnEllipseIsNotHitInTheCornersOfItsBox) {
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add");
    NodeData ellipse;
    ellipse.objectType = OBJ_ELLIPSE;
    // A circle around (1000, 1000) with radius 100, whose box spans 900 to 1100.
    ellipse.geometry.x = (1000) - (100), ellipse.geometry.y = (1000) - (100), ellipse.geometry.w = 2 * (100), ellipse.geometry.h = 2 * (100);
    WNodeHandle node = model->CreateNode(model->GetActiveLayer(), ellipse);
    TRALogTransaction(t);

    // Document (912, 912) is 88 from the centre in each direction, about 124 in a straight line,
    // so it misses the radius of 100. The next click is only 60 from the centre.
    Click(pick, 456, 456);  // 912: inside the box, outside the circle
    EXPECT_TRUE(Selection().empty());
    Click(pick, 500, 470);  // 1000, 940
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{node});
}

TEST_F(PickStateTest, ObjectsOfALockedLayerCannotBePicked) {
    TRANSACTION* t = TRACreateTransaction(&document, 0, L"Lock");
    // The flag is set on the layer and not on the rectangles, so picking has to take the parent
    // into account.
    model->ModifyData(model->GetActiveLayer(), [](NodeData& layer) { layer.flags |= NODE_LOCKED; });
    TRALogTransaction(t);
    Click(pick, 90, 90);
    EXPECT_TRUE(Selection().empty());
}

TEST(ToolStateRegistrationTest, RegistersEachToolUnderItsStateId) {
    StateFactoryRegistry registry;
    EXPECT_TRUE(RegisterToolStates(registry));
    for (const GUID& id : {ToolStateIds::kPick, ToolStateIds::kRectangle, ToolStateIds::kEllipse}) {
        ConstructStateFactory* factory = registry.Find(id);
        ASSERT_NE(factory, nullptr);
        std::unique_ptr<IDrawState> state(factory->Create());
        EXPECT_EQ(state->Identifier(), id);
        EXPECT_TRUE(state->IsBaseState());
    }
    // Every identifier is already taken, so registering again reports failure and the count stays
    // at three.
    EXPECT_FALSE(RegisterToolStates(registry));
    EXPECT_EQ(registry.Count(), 3u);
}

}  // namespace
