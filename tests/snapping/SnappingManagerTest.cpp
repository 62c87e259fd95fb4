/*
 * Drives the snapping manager with a fake view and scripted tools to pin down how one cursor
 * position becomes a snapped point. The manager first checks the view, the settings and the held
 * modifier keys, then asks its tools in registration order and keeps one winner. That winner's
 * point, hint, description and feedback are what callers get afterwards, until another snap, a
 * clear or a settings event replaces or drops them. The tests read the outcome from the manager,
 * from the tools' counters and from the view's object registry.
 */
#include "snapping/SnappingManager.h"

#include <gtest/gtest.h>

#include "DocEngine/WNodeHandle.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Win32/HResult.h"
#include "snapping/AbsoluteSnap.h"
#include "snapping/GridSnap.h"
#include "snapping/ObjectSnap.h"
#include "snapping/PixelSnap.h"
#include "snapping/FakeSnapView.h"

namespace {

// A tool that answers a fixed candidate, distance and priority, and logs its calls.
class FakeTool : public ISnapTool {
public:
    FakeTool(int32_t answer, double distance, int32_t priority, POINT candidate, QvoString guid = {})
        : answer(answer), distance(distance), priority(priority), candidate(candidate), guid(std::move(guid)) {}
    double GetSnapDistance() override { return distance; }
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    // Answers 0 for a hit and 1 for a miss, and writes the point only on a hit. The hint is moved
    // in both cases, so tests can tell whether a losing tool's move leaks out.
    int32_t Snap(POINT, RECT* hint, const SNAPFLAG*, POINT* snapped, const POINT*, const AnchorSnapProps*) override {
        ++snaps;
        // The comma keeps both assignments under the null check: the incoming edge is recorded
        // before it is moved.
        if (hint) seenLeft = hint->left, hint->left += moveBy;
        if (answer == 0) *snapped = candidate;
        return answer;
    }
    QvoString& GetSnapDescription(QvoString& text) override { return text = L"fake"; }
    void CommitFeedback() override { ++commits; }
    // A null surface is the manager's signal to take the feedback down, so this counts hides and
    // not draws.
    void DrawFeedback(Transient::ISurface* surface) override { hiddenWithNull += surface == nullptr; }
    void GetCommandGuids(std::vector<SnapCommandGuid>& list) override {
        // A tool without an id lists no command, so a held modifier key can't pick it.
        if (!guid.empty()) list.push_back({this, guid});
    }
    int32_t BeginSnap(const RECT& pick, const QvoString& command) override {
        lastPick = pick;
        lastCommand = command;
        return 0;
    }
    void ResetFeedback() override { ++resets; }
    int32_t GetPriority() override { return priority; }

    int32_t answer;
    double distance;
    int32_t priority;
    POINT candidate;
    QvoString guid, lastCommand;
    RECT lastPick{};
    LONG moveBy = 1, seenLeft = 0;
    int snaps = 0, commits = 0, resets = 0, hiddenWithNull = 0;
};

class SnappingManagerTest : public ::testing::Test {
protected:
    // The manager's own kinds answer nothing without snapping settings on.
    FakeSnapView view;
    // Declared after the view it points to, so it is destroyed first.
    CSnappingManager manager{&view};

    FakeTool& Add(int32_t answer, double distance, int32_t priority, POINT candidate, QvoString guid = {}) {
        auto* tool = new FakeTool(answer, distance, priority, candidate, std::move(guid));
        manager.RegisterSnapTool(tool);
        return *tool;
    }
};

}  // namespace

TEST_F(SnappingManagerTest, MakesTheObjectGridAbsoluteAndPixelKindsInOrder) {
    ASSERT_EQ(manager.GetTools().size(), 4u);
    EXPECT_NE(dynamic_cast<CObjectSnap*>(manager.GetTools()[0]), nullptr);
    EXPECT_NE(dynamic_cast<CGridSnap*>(manager.GetTools()[1]), nullptr);
    EXPECT_NE(dynamic_cast<CAbsoluteSnap*>(manager.GetTools()[2]), nullptr);
    EXPECT_NE(dynamic_cast<PixelSnap*>(manager.GetTools()[3]), nullptr);
    // Registering null is ignored and leaves no empty entry in the list.
    manager.RegisterSnapTool(nullptr);
    EXPECT_EQ(manager.GetTools().size(), 4u);
}

// Runs two tools per case. The later one replaces the earlier only if it has a candidate, its
// distance is smaller and its priority is not lower. For example, distance 10 with priority 1 does
// not displace distance 50 with priority 2, and distance 10 with priority 3 does not displace
// distance 5 with priority 1.
TEST_F(SnappingManagerTest, TheWinnerIsStrictlyCloserAndOfNoLowerPriority) {
    struct Case {
        const char* name;
        double firstDistance;
        int32_t firstPriority;
        double secondDistance;
        int32_t secondPriority;
        int32_t secondAnswer;
        bool secondWins;
    };
    const Case cases[] = {
        {"equal distances keep the earlier", 10, 1, 10, 1, 0, false},
        {"closer and equal priority wins", 10, 1, 5, 1, 0, true},
        {"closer and higher priority wins", 10, 1, 5, 3, 0, true},
        {"closer but lower priority loses", 50, 2, 10, 1, 0, false},
        {"farther loses", 5, 1, 10, 3, 0, false},
        {"no candidate never wins", 10, 1, 1, 3, 1, false},
    };
    for (const Case& c : cases) {
        FakeSnapView v;
        // A manager keeps the tools registered with it, so each case needs a new one to have just
        // these two competing.
        CSnappingManager m(&v);
        auto* first = new FakeTool(0, c.firstDistance, c.firstPriority, {1, 1});
        auto* second = new FakeTool(c.secondAnswer, c.secondDistance, c.secondPriority, {2, 2});
        m.RegisterSnapTool(first);
        m.RegisterSnapTool(second);
        POINT out{7, 7};
        EXPECT_EQ(m.SnapPoint({50, 50}, nullptr, &out), 0) << c.name;
        EXPECT_EQ(m.GetCurrentTool(), c.secondWins ? second : first) << c.name;
        EXPECT_EQ(out.x, c.secondWins ? 2 : 1) << c.name;
        // The loser must not commit: one snap gives one commit in total.
        EXPECT_EQ(first->commits + second->commits, 1) << c.name;
    }
}

TEST_F(SnappingManagerTest, SnappingOffChangesNothing) {
    FakeTool& tool = Add(0, 1, 1, {3, 4});
    POINT out{};
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    view.prefs.prefs.SetSnapOff(true);
    out = {9, 9};
    // With snapping off the call answers 1 before any tool is asked. The caller's point stays at 9
    // and the remembered point stays at 3 from the earlier snap.
    EXPECT_EQ(manager.SnapPoint({60, 60}, nullptr, &out), 1);
    EXPECT_EQ(out.x, 9);
    POINT last{};
    EXPECT_TRUE(manager.GetSnappedPoint(&last));
    EXPECT_EQ(last.x, 3);
    EXPECT_EQ(tool.snaps, 1);
}

// Each missing condition alone ends the request early: no device context, no key source, or a
// cursor with a negative coordinate. The conditions are restored one by one so that only one is
// missing per call.
TEST_F(SnappingManagerTest, NothingIsAskedWithoutContextPreferencesKeysOrOnScreenCursor) {
    FakeTool& tool = Add(0, 1, 1, {3, 4});
    POINT out{5, 5};
    view.hasDC = false;
    EXPECT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 1);
    view.hasDC = true;
    view.hasKeys = false;
    EXPECT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 1);
    view.hasKeys = true;
    EXPECT_EQ(manager.SnapPoint({-1, 50}, nullptr, &out), 1);
    EXPECT_EQ(tool.snaps, 0);
    EXPECT_EQ(out.x, 5);
    // The view's description counter still rises once per call, so an early end does not skip that
    // step.
    EXPECT_EQ(view.descriptions, 3);
    EXPECT_FALSE(manager.GetSnappedPoint(&out));
}

TEST(SnappingManagerNoView, AnswersInvalidArgument) {
    CSnappingManager manager(nullptr);
    POINT out{4, 4};
    // Without a view the answer is an error code and not the plain miss, 1.
    EXPECT_EQ(manager.SnapPoint({1, 1}, nullptr, &out), E_INVALIDARG);
    EXPECT_FALSE(manager.GetSnappedPoint(&out));
}

TEST_F(SnappingManagerTest, WithoutAnySnappingSettingNoToolIsAsked) {
    FakeTool& tool = Add(0, 1, 1, {3, 4});
    view.prefs.prefs.SetGravitySnap(false);
    POINT out{};
    EXPECT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 1);
    EXPECT_EQ(tool.snaps, 0);
    // Any one snapping setting is enough: dynamic guides alone let the tools be asked again.
    view.prefs.prefs.SetDynamicGuides(true);
    EXPECT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
}

TEST_F(SnappingManagerTest, AHeldModifierAsksOnlyItsToolsWithThreeTimesThePickSize) {
    // At distance 0 and priority 9 this tool would be hard to beat, so it can lose here only by
    // not being asked.
    FakeTool& other = Add(0, 0, 9, {3, 4});
    view.keys.held = {CAbsoluteSnap::kCommandGuid};
    POINT out{};
    EXPECT_EQ(manager.SnapPoint({50, 60}, nullptr, &out), 0);
    // The absolute snap answers the cursor position itself, which is why (50, 60) comes back
    // unchanged.
    EXPECT_EQ(out.x, 50);
    EXPECT_EQ(out.y, 60);
    // Three times the 10 that is used when no single modifier applies.
    EXPECT_EQ(view.lastPickSize, 30);
    EXPECT_EQ(other.snaps, 0);
    EXPECT_EQ(dynamic_cast<CAbsoluteSnap*>(manager.GetCurrentTool()) != nullptr, true);
}

TEST_F(SnappingManagerTest, TwoDifferentModifiersBehaveLikeNone) {
    FakeTool& grid = Add(0, 5, 1, {3, 4}, L"11111111-1111-1111-1111-111111111111");
    FakeTool& other = Add(0, 1, 1, {5, 6}, L"22222222-2222-2222-2222-222222222222");
    // Two held commands that belong to different tools cancel out: the pick size stays 10, the
    // tools get an empty command, and the usual contest decides, here distance 1 over distance 5.
    view.keys.held = {grid.guid, other.guid};
    POINT out{};
    EXPECT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    EXPECT_EQ(view.lastPickSize, 10);
    EXPECT_EQ(grid.lastCommand, QvoString());
    EXPECT_EQ(manager.GetCurrentTool(), &other);
}

TEST_F(SnappingManagerTest, TheExtendedRequestLeavesTheCallersHintAlone) {
    Add(0, 1, 1, {3, 4});
    RECT hint{10, 20, 30, 0};
    POINT out{};
    // The extended call must not write to the caller's rectangle, while the plain call hands the
    // winner's move back, 10 + 1 = 11.
    ASSERT_EQ(manager.SnapPointEx({50, 50}, 0, 0, &out, nullptr, nullptr, &hint), 0);
    EXPECT_EQ(hint.left, 10);
    ASSERT_EQ(manager.SnapPoint({50, 50}, &hint, &out), 0);
    EXPECT_EQ(hint.left, 11);
}

// Every tool has to start from the caller's rectangle. From 10, the first tool moves its edge to
// 11, the second to 17 and the third to 110. The second wins, so 17 is returned; the third is
// nearest at distance 0 but has no candidate.
TEST_F(SnappingManagerTest, EachToolSeesTheCallersHintAndTheWinnersMoveComesBack) {
    FakeTool& far = Add(0, 5, 1, {3, 4});
    FakeTool& near = Add(0, 1, 1, {5, 6});
    FakeTool& last = Add(1, 0, 1, {});
    near.moveBy = 7, last.moveBy = 100;
    RECT hint{10, 20, 30, 0};
    POINT out{};
    ASSERT_EQ(manager.SnapPoint({50, 50}, &hint, &out), 0);
    EXPECT_EQ(far.seenLeft, 10);
    EXPECT_EQ(near.seenLeft, 10) << "not as the earlier tool moved it";
    EXPECT_EQ(last.seenLeft, 10);
    EXPECT_EQ(manager.GetCurrentTool(), &near);
    EXPECT_EQ(hint.left, 17) << "the winner's move, not the last tool's";
}

TEST_F(SnappingManagerTest, TheStackKeepsItsBottomEntry) {
    SNAPFLAG top;
    EXPECT_EQ(manager.GetTopState(&top)->first, 0x15u);
    // PopState answers the depth before the pop. At depth 1 it answers 1 and removes nothing, so
    // there is a top state to read even after too many pops.
    EXPECT_EQ(manager.PopState(), 1u);
    SNAPFLAG pushed;
    pushed.SetDragMode(3);
    manager.PushState(pushed);
    EXPECT_EQ(manager.GetTopState(&top)->DragMode(), 3u);
    EXPECT_EQ(manager.PopState(), 2u);
    EXPECT_EQ(manager.GetTopState(&top)->first, 0x15u);
}

// Follows the feedback object through two rounds of showing and hiding. The flags on top of the
// state stack decide whether a winner is shown, and each takedown sends the tool one null surface.
// The first hide comes from a winner with the flag off, the second from a miss.
TEST_F(SnappingManagerTest, FeedbackShowsOnlyWithItsFlagAndGoesWithTheWinner) {
    FakeTool& tool = Add(0, 1, 1, {3, 4});
    SNAPFLAG quiet;
    quiet.Set(SNAPFLAG::kShowFeedback, false);
    manager.PushState(quiet);
    POINT out{};
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    EXPECT_FALSE(view.objects->IsObjectRegistered(&manager.GetFeedback()));
    manager.PopState();
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    EXPECT_TRUE(view.objects->IsObjectRegistered(&manager.GetFeedback()));
    EXPECT_EQ(manager.GetFeedback().GetTool(), &tool);
    manager.PushState(quiet);  // a winner whose feedback is not wanted takes the shown one down
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    EXPECT_FALSE(view.objects->IsObjectRegistered(&manager.GetFeedback()));
    EXPECT_EQ(tool.hiddenWithNull, 1);
    manager.PopState();
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    tool.answer = 1;
    EXPECT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 1);
    EXPECT_FALSE(view.objects->IsObjectRegistered(&manager.GetFeedback()));
    // A miss also detaches the tool, so the feedback object keeps no pointer to a former winner.
    EXPECT_EQ(manager.GetFeedback().GetTool(), nullptr);
    EXPECT_EQ(tool.hiddenWithNull, 2);
}

TEST_F(SnappingManagerTest, ClearingForgetsTheWinnerAndResetsEveryTool) {
    FakeTool& tool = Add(0, 1, 1, {3, 4});
    POINT out{};
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    QvoString text;
    EXPECT_EQ(manager.GetSnapDescription(text), L"fake");
    manager.ClearFeedback();
    EXPECT_EQ(manager.GetCurrentTool(), nullptr);
    EXPECT_EQ(tool.resets, 1);
    EXPECT_EQ(manager.GetSnapDescription(text), QvoString());
    // Starts as a non-null handle so that the reset is visible: without a winner the query answers
    // 1, nulls the handle and sets the index to all ones.
    WNodeHandle node(5);
    uint32_t index = 0;
    EXPECT_EQ(manager.GetSnappedObject(false, &node, nullptr, &index), 1);
    EXPECT_TRUE(node.IsNull());
    EXPECT_EQ(index, 0xFFFFFFFFu);
}

TEST(SnapPrefsInfoList, RunsFromTheHighestKeyDown) {
    std::vector<CSnapPrefsInfo*> list;
    CSnappingManager::GetSnapPrefsInfos(list);
    // Absolute, the object snap's nodes, intersections, midpoints,
    // quadrants, tangents, perpendiculars, edges, centres and text
    // baselines, grid, pixels.
    const std::vector<int32_t> expected{1200, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100, 1};
    // Compares the whole sequence, so a missing, extra or misplaced kind fails as well as a wrong
    // number.
    std::vector<int32_t> priorities;
    for (CSnapPrefsInfo* info : list) priorities.push_back(info->GetPriority());
    EXPECT_EQ(priorities, expected);
    EXPECT_FALSE(list.back()->IsAvailable());
}

TEST_F(SnappingManagerTest, SwitchingSnappingOffTakesTheFeedbackDown) {
    Add(0, 1, 1, {3, 4});
    POINT out{};
    ASSERT_EQ(manager.SnapPoint({50, 50}, nullptr, &out), 0);
    ASSERT_TRUE(view.objects->IsObjectRegistered(&manager.GetFeedback()));
    // Only the event is sent and the preference is left alone, so the manager must react to the
    // notification itself, without waiting for the next snap.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"SnapOffChanged");
    EXPECT_FALSE(view.objects->IsObjectRegistered(&manager.GetFeedback()));
    EXPECT_FALSE(manager.IsFeedbackShown());
}
