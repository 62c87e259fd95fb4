/*
 * Drives the machine that keeps a stack of drawing states and passes messages to the top one. Each
 * test builds a fresh machine over a fake view and application, with factories that make recording
 * states, and then reads back the messages, events and stack depth. EnterState replaces the whole
 * stack, while PushState and PopState nest a state over the one below; background states get
 * messages beside the stack. The factory registry, the application pointer, the active machine and
 * the temporary mode are shared by all tests, so the fixture resets them.
 */
#include "ToolBase/DrawStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ToolBase/StateMachineFunctions.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

namespace {

using namespace sm_test;

// The fixture registers no factory for kUnknown, so it stands for a state that cannot be made.
// kAux is registered as a state that is not a base state.
const GUID kToolA = TestId(1), kToolB = TestId(2), kAux = TestId(3), kUnknown = TestId(99);

class DrawStateMachineTest : public ::testing::Test {
protected:
    // The registry is emptied first because it is a single shared instance. The view needs the
    // machine's address as well, since states reach the machine through the view in their
    // messages.
    void SetUp() override {
        StateFactoryRegistry::Instance().Clear();
        SetStateMachineApp(&app);
        BaseDrawState::SetTemporaryStateMode(0);
        for (auto [id, base] : {std::pair{StateIds::kPick, true}, {kToolA, true}, {kToolB, true}, {kAux, false},
                                {StateIds::kQuickPan, false}, {StateIds::kRollOver, false}, {kQuitStateId, false}})
            Register(id, base);
        machine = std::make_unique<DrawStateMachine>(&view);
        view.machine = machine.get();
    }
    // The machine goes first: its destructor still sends messages and makes the quit state, so it
    // needs the factories and the application. Only then are the shared pointers and the registry
    // cleared for the next test.
    void TearDown() override {
        machine.reset();
        SetStateMachineApp(nullptr);
        SMSetActiveStateMachine(nullptr);
        StateFactoryRegistry::Instance().Clear();
    }
    // The factory notes how often it ran and the last object it made for the id. The pointers in
    // made do not own the states, which are freed with the machine, so they must not be followed
    // after the machine is reset.
    void Register(const GUID& id, bool base) {
        StateFactoryRegistry::Instance().Register(id, std::make_unique<LambdaFactory>([this, id, base] {
            auto* state = new RecordingState(id, base);
            ++created[id];
            made[id] = state;
            return state;
        }));
    }
    // Throws if no state with this id has been made yet, so a test must enter, push or add the
    // state first.
    RecordingState& Made(const GUID& id) { return *made.at(id); }
    // Index 0 is the top of the stack. An empty stack gives the null GUID, which keeps the
    // comparisons in the tests free of null checks.
    GUID TopId() const {
        IDrawState* top = machine->GetState(0);
        return top ? top->Identifier() : GUID{};
    }

    RecordingApp app;
    FakeView view;
    std::map<GUID, RecordingState*> made;
    std::map<GUID, int> created;
    std::unique_ptr<DrawStateMachine> machine;
};

TEST_F(DrawStateMachineTest, StartPutsThePickStateAloneOnTheStackAndAnnouncesIt) {
    // The recorder has to exist before Start, or it would miss the change that Start announces.
    EventRecorder events;
    machine->Start();
    EXPECT_EQ(TopId(), StateIds::kPick);
    EXPECT_EQ(machine->GetStackDepth(), 1);
    EXPECT_EQ(Made(StateIds::kPick).Messages(), std::vector<uint32_t>{SM_ENTER});
    EXPECT_EQ(events.baseStateChanges, 1);
    ASSERT_EQ(app.activeTools.size(), 1u);
    EXPECT_EQ(app.activeTools[0], GuidToString(StateIds::kPick));
}

// The call reports failure and still changes the stack: kToolA is gone and the pick state stands
// alone. The second round repeats this with the pick state already on top.
TEST_F(DrawStateMachineTest, NullOrUnknownStateFallsBackToThePickState) {
    machine->Start();
    ASSERT_TRUE(machine->EnterState(kToolA));
    for (const GUID& id : {GUID{}, kUnknown}) {
        EXPECT_FALSE(machine->EnterState(id));
        EXPECT_EQ(TopId(), StateIds::kPick);
        EXPECT_EQ(machine->GetStackDepth(), 1);
    }
}

TEST_F(DrawStateMachineTest, WithoutPickFactoryAFailedEnterLeavesTheStackEmpty) {
    // The old machine is destroyed while its factories are still registered, then a new one is
    // built with kToolA as the one state that can be made. The view must be given the new address.
    // With no pick state to fall back on, the failed enter still removes kToolA and the stack ends
    // empty.
    machine.reset();
    StateFactoryRegistry::Instance().Clear();
    Register(kToolA, true);
    machine = std::make_unique<DrawStateMachine>(&view);
    view.machine = machine.get();
    ASSERT_TRUE(machine->EnterState(kToolA));
    EXPECT_FALSE(machine->EnterState(kUnknown));
    EXPECT_EQ(machine->GetStackDepth(), 0);
    EXPECT_EQ(machine->GetState(0), nullptr);
}

TEST_F(DrawStateMachineTest, WithoutApplicationNothingIsEntered) {
    app.application = false;
    EXPECT_FALSE(machine->EnterState(kToolA));
    EXPECT_EQ(machine->GetStackDepth(), 0);
}

// The order is pick, A, B, so the previous base state is A. After the return to A, the first
// toggle goes to pick and remembers A, and the second goes back to it.
TEST_F(DrawStateMachineTest, PreviousBaseStateIsReturnedToAndToggledWithPick) {
    machine->Start();
    machine->EnterState(kToolA);
    machine->EnterState(kToolB);
    EXPECT_EQ(machine->GetPreviousBaseState(), kToolA);
    EXPECT_TRUE(machine->ReturnToPreviousBaseState());
    EXPECT_EQ(TopId(), kToolA);
    EXPECT_TRUE(machine->TogglePickState());  // A -> pick
    EXPECT_EQ(TopId(), StateIds::kPick);
    EXPECT_TRUE(machine->TogglePickState());  // pick -> A again
    EXPECT_EQ(TopId(), kToolA);
}

// With kAux on top of A, entering B must record A, the base state beneath, and not the state that
// was on top.
TEST_F(DrawStateMachineTest, AuxiliaryStateDoesNotBecomeThePreviousBaseState) {
    machine->Start();
    machine->EnterState(kToolA);
    machine->PushState(kAux, 0, 0, SM_ENTER);
    EXPECT_EQ(machine->GetActiveBaseState()->Identifier(), kToolA);
    machine->EnterState(kToolB);
    EXPECT_EQ(machine->GetPreviousBaseState(), kToolA);
}

TEST_F(DrawStateMachineTest, StackHoldsFifteenStatesAndRefusesTheSixteenth) {
    machine->Start();
    // The pick state already takes one place, so the loop starts at 1 and makes 14 pushes to reach
    // 15. Indices run from the top down, which puts the pick state at 14; 15 and -1 lie outside
    // the stack and give null.
    for (int i = 1; i < DrawStateMachine::kStackCapacity; ++i) ASSERT_TRUE(machine->PushState(kAux, 0, 0, SM_ENTER));
    EXPECT_EQ(machine->GetStackDepth(), 15);
    EventRecorder events;
    const size_t before = Made(kAux).received.size();
    EXPECT_FALSE(machine->PushState(kAux, 0, 0, SM_ENTER));
    EXPECT_EQ(machine->GetStackDepth(), 15);
    EXPECT_EQ(Made(kAux).received.size(), before);  // nothing sent
    EXPECT_TRUE(events.stateChanges.empty());
    EXPECT_EQ(machine->GetState(14)->Identifier(), StateIds::kPick);
    EXPECT_EQ(machine->GetState(15), nullptr);
    EXPECT_EQ(machine->GetState(-1), nullptr);
}

TEST_F(DrawStateMachineTest, PushAndPopSendTheirMessagesAndAnnounceTheChange) {
    machine->Start();
    EventRecorder events;
    ASSERT_TRUE(machine->PushState(kAux, 5, -6, SM_ENTER));
    const auto& enter = Made(kAux).received.back();
    EXPECT_EQ(enter.message, SM_ENTER);
    EXPECT_EQ(enter.wParam, 5u);
    EXPECT_EQ(enter.lParam, -6);
    EXPECT_EQ(enter.view, &view);
    EXPECT_EQ(events.stateChanges, std::vector<unsigned>{7u});

    // The id passed to PopState travels on as the stateId of the resume message, so the state
    // below learns which state left.
    const GUID leaving = kAux;
    ASSERT_TRUE(machine->PopState(&leaving, 1, 2, SM_RESUME));
    const auto& resume = Made(StateIds::kPick).received.back();
    EXPECT_EQ(resume.message, SM_RESUME);
    EXPECT_EQ(resume.stateId, kAux);
    EXPECT_EQ(TopId(), StateIds::kPick);
    EXPECT_EQ(events.stateChanges.size(), 2u);
    // The view's counter is not reset after Start, so the total of 2 covers Start, the push and
    // the pop together.
    EXPECT_EQ(view.reanalysed, 2);
}

TEST_F(DrawStateMachineTest, StateLeavesOnExitAndTheStateBelowResumes) {
    machine->Start();
    machine->PushState(kAux, 0, 0, SM_ENTER);
    // ExitActiveState writes the id of the state that left here. The state pops itself on SM_EXIT,
    // and the one below then gets SM_RESUME.
    GUID exited;
    machine->ExitActiveState(&exited, nullptr, 0);
    EXPECT_EQ(exited, kAux);
    EXPECT_EQ(TopId(), StateIds::kPick);
    EXPECT_EQ(Made(StateIds::kPick).received.back().message, SM_RESUME);
}

TEST_F(DrawStateMachineTest, StateObjectIsMadeOnceAndKeepsItsMembers) {
    machine->Start();
    machine->EnterState(kToolA);
    machine->EnterState(kToolB);
    machine->EnterState(kToolA);
    EXPECT_EQ(created[kToolA], 1);
    // The second entry of A finds the object made at the first, so its count goes on to 2 where a
    // new object would start again.
    EXPECT_EQ(Made(kToolA).uses, 2);
}

TEST_F(DrawStateMachineTest, EnteringAStateSendsExitToEveryStateOnTheStack) {
    machine->Start();
    machine->EnterState(kToolA);
    machine->PushState(kAux, 0, 0, SM_ENTER);
    EventRecorder events;
    ASSERT_TRUE(machine->EnterState(kToolB));
    EXPECT_EQ(Made(kAux).received.back().message, SM_EXIT);
    EXPECT_EQ(machine->GetStackDepth(), 1);
    EXPECT_EQ(TopId(), kToolB);
    // Two states leave and one arrives, but the base state changes once and is announced once.
    EXPECT_EQ(events.baseStateChanges, 1);
    EXPECT_EQ(app.activeTools.back(), GuidToString(kToolB));
}

TEST_F(DrawStateMachineTest, CancelPopsTheTopAndTellsTheStateBelow) {
    machine->Start();
    machine->PushState(kAux, 0, 0, SM_ENTER);
    machine->CancelState();
    EXPECT_EQ(TopId(), StateIds::kPick);
    // A cancelled state is not named to the one below: SM_CANCEL arrives in place of SM_RESUME and
    // carries the null GUID.
    EXPECT_EQ(Made(StateIds::kPick).received.back().message, SM_CANCEL);
    EXPECT_EQ(Made(StateIds::kPick).received.back().stateId, GUID{});
}

TEST_F(DrawStateMachineTest, StateMayEnterAnotherStateWhileHandlingAMessage) {
    struct Switching : RecordingState {
        using RecordingState::RecordingState;
        // The base call comes first so that the message is recorded and exit is handled as usual.
        // EnterState then takes this state off the stack while its own OnMessage is still running,
        // so the object must survive until the call returns.
        bool OnMessage(const StateMessage& msg) override {
            RecordingState::OnMessage(msg);
            if (msg.message == 34744) msg.view->GetDrawStateMachine()->EnterState(kToolB);
            return true;
        }
    };
    const GUID switching = TestId(70);
    StateFactoryRegistry::Instance().Register(switching, std::make_unique<LambdaFactory>([&] { return new Switching(switching, true); }));
    machine->Start();
    ASSERT_TRUE(machine->EnterState(switching));
    machine->SendStateMessage(34744, 0, 0, nullptr);
    EXPECT_EQ(TopId(), kToolB);
    EXPECT_EQ(machine->GetStackDepth(), 1);
    EXPECT_EQ(machine->GetPreviousBaseState(), switching);
}

// The machine is never started here, so the stack is empty. The pop still counts as done: the
// background state receives the message and one change is announced.
TEST_F(DrawStateMachineTest, PopOnEmptyStackStillReachesBackgroundStatesAndFiresEvents) {
    ASSERT_TRUE(machine->AddBackgroundState(StateIds::kRollOver));
    EventRecorder events;
    EXPECT_TRUE(machine->PopState(nullptr, 0, 0, SM_RESUME));
    EXPECT_EQ(Made(StateIds::kRollOver).received.back().message, SM_RESUME);
    EXPECT_EQ(events.stateChanges.size(), 1u);
}

struct InputCase {
    const char* name;
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
};

class DrawStateMachineInput : public DrawStateMachineTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(DrawStateMachineInput, ReachesTheTopStateAsItsMessageRecord) {
    const InputCase& c = GetParam();
    machine->Start();
    machine->PushState(kAux, 0, 0, SM_ENTER);
    // SMDispatchMessage is given no machine, so the active one has to be set before the loop uses
    // it.
    SMSetActiveStateMachine(machine.get());
    for (bool throughToolBase : {false, true}) {
        if (throughToolBase)
            SMDispatchMessage(c.message, c.wParam, c.lParam);
        else
            machine->SendStateMessage(c.message, c.wParam, c.lParam, nullptr);
        const auto& got = Made(kAux).received.back();
        EXPECT_EQ(got.view, &view);
        EXPECT_EQ(got.message, c.message);
        EXPECT_EQ(got.wParam, c.wParam);
        EXPECT_EQ(got.lParam, c.lParam);
        EXPECT_EQ(got.stateId, GUID{});
    }
    // The last message of the pick state is still the one from Start: neither the push of kAux nor
    // the inputs reached it.
    EXPECT_EQ(Made(StateIds::kPick).received.back().message, SM_ENTER);  // only the top gets it
}

// The point in MouseMove is packed as x 10 in the low 16 bits and y 20 in the high ones.
// NegativePoint packs -20 as FFEC and -10 as FFF6; as a 64-bit number it is positive, and it must
// arrive without its sign being extended.
INSTANTIATE_TEST_SUITE_P(Inputs, DrawStateMachineInput,
                         ::testing::Values(InputCase{"MouseMove", 512, 1, (20 << 16) | 10},
                                           InputCase{"NegativePoint", 513, 1, int64_t(0xFFF6FFEC)},
                                           InputCase{"RightButtonUp", 517, 2, 0}, InputCase{"KeyDown", 256, 0x25, 1},
                                           InputCase{"Char", 258, L'a', 1}, InputCase{"Scroll", 277, 1, 0},
                                           InputCase{"ViewCommand", 34732, 0, 0}, InputCase{"TextCommand", 43002, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawStateMachineTest, ObserverSeesEachMessageBeforeTheState) {
    struct Observer : IStateMessageObserver {
        std::vector<uint32_t> seen;
        void OnStateMessage(const IDrawState::StateMessage& msg) override { seen.push_back(msg.message); }
    } observer;
    machine->Start();
    // Set after Start, so that the pick state's SM_ENTER is not among the messages seen.
    machine->SetMessageObserver(&observer);
    machine->SendStateMessage(512, 0, 0, nullptr);
    EXPECT_EQ(observer.seen, std::vector<uint32_t>{512});
    // The observer is a local of this test, while the machine lives until TearDown and sends
    // messages as it is destroyed. Without this line it would call an object that no longer
    // exists.
    machine->SetMessageObserver(nullptr);
}

TEST_F(DrawStateMachineTest, QuickPanIsPushedInsteadOfDeliveringWhenTheStateConsents) {
    machine->Start();
    app.quickPanMessage = 516;
    machine->SendStateMessage(516, 0, 42, nullptr);
    EXPECT_EQ(TopId(), StateIds::kQuickPan);
    // The message that starts the pan is not passed on. The new state gets its lParam, 42, with
    // SM_ENTER, while wParam becomes 1 whatever the message held, here 0.
    const auto& enter = Made(StateIds::kQuickPan).received.front();
    EXPECT_EQ(enter.wParam, 1u);
    EXPECT_EQ(enter.lParam, 42);
    EXPECT_EQ(Made(StateIds::kPick).Messages(), std::vector<uint32_t>{SM_ENTER});
}

TEST_F(DrawStateMachineTest, QuickPanRefusedByTheStateLeavesTheMessageUnchanged) {
    struct Refusing : RecordingState, IStateQuickPan {
        using RecordingState::RecordingState;
        // Refusing keeps the machine from pushing the pan state, so the message goes to this state
        // like any other.
        bool QuickPanConsent() const override { return false; }
    };
    const GUID refusing = TestId(50);
    StateFactoryRegistry::Instance().Register(refusing, std::make_unique<LambdaFactory>([&] { return new Refusing(refusing, false); }));
    machine->Start();
    machine->PushState(refusing, 0, 0, SM_ENTER);
    auto* state = static_cast<Refusing*>(machine->GetState(0));
    app.quickPanMessage = 516;
    machine->SendStateMessage(516, 3, 44, nullptr);
    EXPECT_EQ(machine->GetState(0), state);
    EXPECT_EQ(state->received.back().message, 516u);
    EXPECT_EQ(state->received.back().lParam, 44);
}

// A background state gets its own id with SM_ENTER and then sees the same messages as the top
// state. Removing it sends SM_EXIT and keeps the object, which is why the reference can still be
// read. A second removal and an id without a factory both give false.
TEST_F(DrawStateMachineTest, BackgroundStateSeesMessagesUntilRemoved) {
    machine->Start();
    ASSERT_TRUE(machine->AddBackgroundState(StateIds::kRollOver));
    RecordingState& rollOver = Made(StateIds::kRollOver);
    EXPECT_EQ(rollOver.received.back().message, SM_ENTER);
    EXPECT_EQ(rollOver.received.back().stateId, StateIds::kRollOver);
    EXPECT_EQ(machine->SendStateMessage(512, 0, 0, nullptr), 1);
    EXPECT_EQ(rollOver.received.back().message, 512u);
    EXPECT_EQ(Made(StateIds::kPick).received.back().message, 512u);
    // Its SM_EXIT must not pop the stack's top state.
    ASSERT_TRUE(machine->RemoveBackgroundState(StateIds::kRollOver));
    EXPECT_EQ(rollOver.received.back().message, SM_EXIT);
    EXPECT_EQ(TopId(), StateIds::kPick);
    EXPECT_EQ(machine->BackgroundStateCount(), 0u);
    EXPECT_FALSE(machine->RemoveBackgroundState(StateIds::kRollOver));
    EXPECT_FALSE(machine->AddBackgroundState(kUnknown));
}

// A resume without a suspend must not drive the count below zero, or the update that follows would
// be held back as if suspended.
TEST_F(DrawStateMachineTest, UnmatchedResumeDoesNotStopBarUpdates) {
    machine->Start();
    machine->ResumeBarModeUpdates(true);  // nothing suspended
    const int before = app.barUpdates;
    machine->UpdateBarModes();
    EXPECT_EQ(app.barUpdates, before + 1);
}

// Suspends nest. The first pair is resumed with no update asked for, so nothing happens. In the
// second pair the request waits through the first resume, as one suspend is left, and runs once at
// the second.
TEST_F(DrawStateMachineTest, BarsUpdateOnlyAtTheLastResumeAndOnlyWhenRequested) {
    machine->Start();
    const int start = app.barUpdates;
    machine->SuspendBarModeUpdates();
    machine->SuspendBarModeUpdates();
    machine->ResumeBarModeUpdates(true);
    machine->ResumeBarModeUpdates(true);
    EXPECT_EQ(app.barUpdates, start);  // nothing was requested
    machine->SuspendBarModeUpdates();
    machine->SuspendBarModeUpdates();
    machine->UpdateBarModes();
    EXPECT_TRUE(machine->IsBarModeUpdatePending());
    machine->ResumeBarModeUpdates(true);
    EXPECT_EQ(app.barUpdates, start);
    machine->ResumeBarModeUpdates(true);
    EXPECT_EQ(app.barUpdates, start + 1);
    EXPECT_FALSE(machine->IsBarModeUpdatePending());
}

TEST_F(DrawStateMachineTest, ChangedDefaultStyleNamesAreAnnounced) {
    struct StyleSwitching : RecordingState {
        FakeView* view;
        StyleSwitching(const GUID& id, FakeView* v) : RecordingState(id, false), view(v) {}
        // The names change while SM_ENTER is handled and the state itself announces nothing, so
        // the machine has to notice the difference. Pushing kAux leaves the names alone and must
        // fire no event.
        bool OnMessage(const StateMessage& msg) override {
            if (msg.message == SM_ENTER) view->styleNames = {L"Artistic Text"};
            return RecordingState::OnMessage(msg);
        }
    };
    const GUID styled = TestId(60);
    StateFactoryRegistry::Instance().Register(styled, std::make_unique<LambdaFactory>([&] { return new StyleSwitching(styled, &view); }));
    machine->Start();
    EventRecorder events;
    machine->PushState(kAux, 0, 0, SM_ENTER);
    EXPECT_EQ(events.styleDefaultsChanges, 0);
    machine->PushState(styled, 0, 0, SM_ENTER);
    EXPECT_EQ(events.styleDefaultsChanges, 1);
}

// Five messages are sent and only the second shows the hint. The others fail one condition each:
// no document, an open transaction, a redraw message, and the temporary mode. The count of 1 at
// the end covers the last three together.
TEST_F(DrawStateMachineTest, HintIsShownAfterAMessageOnlyWhenTheViewHasAnIdleDocument) {
    machine->Start();
    machine->PushState(kAux, 0, 0, SM_ENTER);
    Made(kAux).hint = L"HINTS_Aux";
    machine->SendStateMessage(512, 0, 0, nullptr);
    EXPECT_TRUE(app.hints.empty());  // no document
    view.document = true;
    machine->SendStateMessage(512, 0, 0, nullptr);
    EXPECT_EQ(app.hints, std::vector<QvoString>{L"HINTS_Aux"});
    view.transactionOpen = true;
    machine->SendStateMessage(512, 0, 0, nullptr);
    view.transactionOpen = false;
    machine->SendStateMessage(SM_REDRAWFEEDBACK, 0, 0, nullptr);
    BaseDrawState::SetTemporaryStateMode(1);
    machine->SendStateMessage(512, 0, 0, nullptr);
    // The mode is static and so shared by all states; it is put back before anything else runs.
    BaseDrawState::SetTemporaryStateMode(0);
    EXPECT_EQ(app.hints.size(), 1u);
}

// A GUID without a number gives 0xFFFFFFFF, and a number without a state gives the null GUID.
// GetStateGuidFromId fills the given GUID and returns a pointer to read it through.
TEST_F(DrawStateMachineTest, LegacyStateNumbersMapToTheirGuids) {
    GUID out;
    EXPECT_EQ(machine->GetStateIdFromGuid(kUnknown), 0xFFFFFFFFu);
    EXPECT_EQ(*machine->GetStateGuidFromId(&out, 0), GUID{});
    EXPECT_EQ(machine->GetStateIdFromGuid(StateIds::kQuickPan), 67u);
    EXPECT_EQ(machine->GetStateIdFromGuid(StateIds::kPick), 1u);
    EXPECT_EQ(machine->GetStateIdFromGuid(StateIds::kRollOver), 122u);
    EXPECT_EQ(*machine->GetStateGuidFromId(&out, 27), kQuitStateId);
    EXPECT_EQ(*machine->GetStateGuidFromId(&out, 5), GUID{});
    auto table = StateIdTable();
    // Must stop the test on a wrong size, since the lines below index up to 75. Number 124 stands
    // before 121, so the table is not sorted by number and cannot be searched as if it were.
    ASSERT_EQ(table.size(), 76u);
    EXPECT_EQ(table[70].number, 124u);
    EXPECT_EQ(table[71].number, 121u);
    EXPECT_EQ(table[75].id, GUID{});
}

TEST_F(DrawStateMachineTest, TearingDownExitsEveryStateAndLetsGoOfTheActivePointer) {
    machine->Start();
    machine->PushState(kAux, 0, 0, SM_ENTER);
    SMSetActiveStateMachine(machine.get());
    app.activeViewMachine = machine.get();  // the view being closed is still the active one
    // The states are freed with the machine: watch the messages through the quit state's entry.
    std::vector<uint32_t> auxMessages;
    struct Watcher : IStateMessageObserver {
        std::vector<uint32_t>* log;
        explicit Watcher(std::vector<uint32_t>* l) : log(l) {}
        void OnStateMessage(const IDrawState::StateMessage& msg) override { log->push_back(msg.message); }
    } watcher(&auxMessages);
    // Hooked up only now, so the log begins with the first message of the teardown. It holds the
    // messages to every state, not just those to kAux.
    machine->SetMessageObserver(&watcher);
    machine.reset();
    EXPECT_EQ(auxMessages.front(), SM_EXIT);  // to the top state, which pops itself
    EXPECT_NE(std::find(auxMessages.begin(), auxMessages.end(), SM_ENTER), auxMessages.end());  // the quit state
    // The application still names the closed machine as that of the active view, yet the active
    // pointer must end up null and not be set to it again.
    EXPECT_EQ(SMGetActiveStateMachine(), nullptr);
    EXPECT_EQ(created[kQuitStateId], 1);
}

TEST_F(DrawStateMachineTest, NewMachineFlagsFollowTheFrameworkQuery) {
    EXPECT_EQ(machine->GetStateFlags(), 1u);
    machine->SetStateFlags(6);
    // Setting replaces the flags: adding 6 to the initial 1 would have given 7.
    EXPECT_EQ(machine->GetStateFlags(), 6u);
}

}  // namespace

namespace {

// Nested states that answer a leave request by going, by staying, or by
// nesting another state in their place.
TEST_F(DrawStateMachineTest, LeavingNestedStatesStopsAtAStateThatStays) {
    constexpr uint32_t kLeave = SM_EXIT;
    enum class Answer { Go, Stay, Renest };
    // Static because a local class cannot use the ordinary local variables of the function around
    // it.
    static bool leaving = false;  // the states answer in their own way only then
    struct Nested : RecordingState {
        Answer answer;
        Nested(const GUID& id, Answer a) : RecordingState(id, false), answer(a) {}
        bool OnMessage(const StateMessage& msg) override {
            IDrawStateMachine* machine = msg.view->GetDrawStateMachine();
            // The special answers apply only to the leave message, only while this state is on top
            // and only during the call under test. Otherwise the state behaves as a recording
            // state, which pops itself on SM_EXIT.
            if (!leaving || msg.message != kLeave || machine->GetState(0) != this || answer == Answer::Go)
                return RecordingState::OnMessage(msg);
            // Takes itself off and pushes the same id again, so the depth is unchanged though the
            // state did leave. LeaveNestedStates must give up here, or it would go round without
            // end.
            if (answer == Answer::Renest) {
                machine->PopState(nullptr, 0, 0, SM_RESUME);
                machine->PushState(TestId(80), 0, 0, SM_ENTER);
            }
            return true;
        }
    };
    const GUID ids[] = {TestId(80), TestId(81), TestId(82)};
    const Answer answers[] = {Answer::Renest, Answer::Go, Answer::Stay};
    for (size_t i = 0; i < 3; ++i)
        StateFactoryRegistry::Instance().Register(ids[i], std::make_unique<LambdaFactory>([&, i] {
            // The index is captured by value because the factory runs long after the loop has
            // ended.
            return new Nested(ids[i], answers[i]);
        }));
    struct Case {
        std::vector<GUID> nested;  // bottom first
        bool cleared;
        int depthAfter;
    } cases[] = {
        {{}, true, 1},
        {{ids[1], ids[1]}, true, 1},
        {{ids[2], ids[1]}, false, 2},  // the lower one stays
        {{ids[0]}, false, 2},          // goes, but nests another in its place
    };
    // With ids 82 and 81 nested over kToolA the depth is 3. 81 goes, 82 stays, and the call
    // returns false at depth 2. Two states of id 81 both go, which leaves kToolA alone at depth 1.
    for (const Case& c : cases) {
        ASSERT_TRUE(machine->EnterState(kToolA));
        for (const GUID& id : c.nested) ASSERT_TRUE(machine->PushState(id, 0, 0, SM_ENTER));
        leaving = true;
        EXPECT_EQ(StateMachine::LeaveNestedStates(*machine, kLeave), c.cleared) << c.nested.size();
        // Switched off again before the next round, whose EnterState sends SM_EXIT to the states
        // still nested. They must then go in the ordinary way.
        leaving = false;
        EXPECT_EQ(machine->GetStackDepth(), c.depthAfter) << c.nested.size();
        EXPECT_EQ(machine->GetActiveBaseState()->Identifier(), kToolA);
    }
}

}  // namespace
