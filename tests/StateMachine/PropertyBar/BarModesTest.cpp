/*
 * Checks how the active base state decides which mode the property bar and the touch bar show. The
 * machine hands the state's two answers to the app, whose override passes them on to the two bar
 * sources. Each source logs a notice when its mode really changes, and the tests count these
 * notices. Updates can also be suspended, in which case the choice waits until the resume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "StateMachine/PropertyBar/PropertyBarSources.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

namespace {

using namespace sm_test;

constexpr const wchar_t* kModeA = L"{11111111-2222-3333-4444-555555555555}";
constexpr const wchar_t* kModeB = L"{66666666-7777-8888-9999-AAAAAAAAAAAA}";

// A base state answering fixed bar modes (empty: no preference).
struct BarState : RecordingState, IStatePropertyBar, IStateTouchBar {
    QvoString propertyBar, touchBar;
    BarState(const GUID& id, const wchar_t* p, const wchar_t* t) : RecordingState(id, true), propertyBar(p), touchBar(t) {}
    QvoString GetPropertyBarId() const override { return propertyBar; }
    QvoString GetTouchBarId() const override { return touchBar; }
};

struct BarApp : RecordingApp {
    // Both sources are borrowed from the fixture, and either may be null, which one test relies
    // on.
    PropertyBarDS* propertyBar = nullptr;
    TouchBarDS* touchBar = nullptr;
    // The leading `::` in the body is needed: an unqualified name would find this member and not
    // the free function that takes the sources.
    void ApplyBarModes(IDrawViewComponent*, const QvoString& p, const QvoString& t) override {
        ::ApplyBarModes(propertyBar, touchBar, p, t);
    }
};

class BarModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sources are brought to their initial mode before the app can hand them to a starting
        // machine.
        propertyBar.RunPostConstruct();
        touchBar.RunPostConstruct();
        app.propertyBar = &propertyBar;
        app.touchBar = &touchBar;
        SetStateMachineApp(&app);
        ClearStateFactories();
        // Implements neither bar interface, so starting the machine leaves both bars at their
        // defaults.
        Register(StateIds::kPick, [] { return new RecordingState(StateIds::kPick, true); });
        Register(TestId(1), [] { return new BarState(TestId(1), kModeA, kModeA); });
        Register(TestId(2), [] { return new BarState(TestId(2), kModeA, L""); });   // same property bar, no touch-bar wish
        Register(TestId(3), [] { return new BarState(TestId(3), kModeB, kModeB); });
        Register(TestId(4), [] { return new BarState(TestId(4), L"not a guid", L""); });
        machine = std::make_unique<DrawStateMachine>(&view);
        view.machine = machine.get();
        machine->Start();
        // Cleared after Start, so the notice counts in the tests begin at zero.
        propertyBar.ClearPropertyChangeLog();
        touchBar.ClearPropertyChangeLog();
    }
    void TearDown() override {
        machine.reset();
        SetStateMachineApp(nullptr);
        ClearStateFactories();
    }
    // Each entry makes a new state, as a real factory does, so none is left unowned.
    void Register(const GUID& id, std::function<IDrawState*()> make) {
        RegisterStateFactory(id, std::make_unique<LambdaFactory>(std::move(make)));
    }

    PropertyBarDS propertyBar;
    TouchBarDS touchBar;
    BarApp app;
    FakeView view;
    std::unique_ptr<DrawStateMachine> machine;
};

// The two literals are the modes the sources hold before any state has asked for another.
TEST_F(BarModesTest, StartsAtTheDefaultBars) {
    EXPECT_EQ(GuidToResourceText(propertyBar.GetMode()), QvoString(L"232a3ed2-d6a3-41d8-80b1-924866dff651"));
    EXPECT_EQ(GuidToResourceText(touchBar.GetMode()), QvoString(L"9e0a3846-800e-462b-9b75-45b6305f15f2"));
}

// Each step enters a state (with updates suspended or not, or resumes
// them) and checks the bars and how many notices each has announced so far.
struct Step {
    enum Action { kEnter, kEnterSuspended, kResume } action;
    int state;  // TestId number; 0 the pick state
    const wchar_t* propertyBarMode;
    const wchar_t* touchBarMode;
    // Running totals since the fixture was set up, not counts for the single step.
    size_t propertyNotices, touchNotices;
    // Whether a bar choice is still waiting for updates to resume.
    bool pending;
};

// The steps build on one another. Entering state 1 brings both totals to 1, and states 2, 0 and 4
// add nothing. State 3 is entered while suspended, so the old modes and totals stay and the update
// is pending. The resume then applies state 3 and gives 2, and going back to state 1 gives 3.
TEST_F(BarModesTest, ActiveBaseStateChoosesTheBarsAndOnlyChangesAreAnnounced) {
    const Step steps[] = {
        {Step::kEnter, 1, kModeA, kModeA, 1, 1, false},
        {Step::kEnter, 2, kModeA, kModeA, 1, 1, false},    // same mode: nothing announced
        {Step::kEnter, 0, kModeA, kModeA, 1, 1, false},    // no interfaces: bars kept
        {Step::kEnter, 4, kModeA, kModeA, 1, 1, false},    // an answer that is no GUID is ignored
        {Step::kEnterSuspended, 3, kModeA, kModeA, 1, 1, true},
        {Step::kResume, 0, kModeB, kModeB, 2, 2, false},   // the state active at the resume applies
        {Step::kEnter, 1, kModeA, kModeA, 3, 3, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        const GUID id = step.state ? TestId(uint32_t(step.state)) : StateIds::kPick;
        if (step.action == Step::kEnterSuspended) machine->SuspendBarModeUpdates();
        // The `else` belongs to this `if` alone, so a suspended step first suspends and then
        // enters its state, while a resume step enters nothing.
        if (step.action == Step::kResume) machine->ResumeBarModeUpdates(true);
        else ASSERT_TRUE(machine->EnterState(id));
        // The expected text is parsed and formatted again, so both sides are compared in one form.
        EXPECT_EQ(GuidToString(propertyBar.GetMode()), GuidToString(*GuidFromString(step.propertyBarMode)));
        EXPECT_EQ(GuidToString(touchBar.GetMode()), GuidToString(*GuidFromString(step.touchBarMode)));
        EXPECT_EQ(propertyBar.GetPropertyChangeLog().size(), step.propertyNotices);
        EXPECT_EQ(touchBar.GetPropertyChangeLog().size(), step.touchNotices);
        EXPECT_EQ(machine->IsBarModeUpdatePending(), step.pending);
    }
    ASSERT_FALSE(propertyBar.GetPropertyChangeLog().empty());
    // The log holds the name of the property that changed, and the two sources use different
    // names.
    EXPECT_EQ(propertyBar.GetPropertyChangeLog().front(), QvoString(L"BarMode"));
    EXPECT_EQ(touchBar.GetPropertyChangeLog().front(), QvoString(L"TouchBarMode"));
}

TEST_F(BarModesTest, MissingSourcesIgnoreTheAnswer) {
    // With no property bar source, its part of the answer is dropped and the touch bar must still
    // change.
    app.propertyBar = nullptr;
    ASSERT_TRUE(machine->EnterState(TestId(3)));
    EXPECT_EQ(GuidToString(touchBar.GetMode()), GuidToString(*GuidFromString(kModeB)));
}

}  // namespace
