/*
 * Drives the interactive draw states through entering, input, resuming and leaving, and checks
 * what they report about themselves. Most tests run a real DrawStateMachine over a fake view, with
 * a recording pick state at the bottom of the stack. They push a state by its id, send it
 * messages, then read the stack, the view or the recorded messages. The routing tests for
 * CStateTrimIntersectWeld need no machine: they call OnMessage on a state that owns a recording
 * companion. App, factories and the view's back pointer must all be in place before the machine
 * starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/CStateCradletPick.h"
#include "StateMachine/States/CStateImport.h"
#include "StateMachine/States/CStateMoveCenter.h"
#include "StateMachine/States/CStateQuit.h"
#include "StateMachine/States/CStateRMBDrag.h"
#include "StateMachine/States/CStateRollOver.h"
#include "StateMachine/States/CStateTextLinkFrames.h"
#include "StateMachine/States/CStateTrimIntersectWeld.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/States/CStateWritingTools.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/States/LensStates.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "StateMachine/States/TextStates.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

namespace {

using namespace sm_test;

// The application's states with a recording pick state below them.
class InteractiveStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory registry is global, so it is emptied first and only the factories registered
        // below can be found.
        ClearStateFactories();
        SetStateMachineApp(&app);
        RegisterDrawStateFactoriesWith([](const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
            RegisterStateFactory(id, std::move(factory));
        });
        // Comes after the application's own registrations, so the pick id leads to the recorder.
        // The lambda keeps only a raw pointer to the newest pick state it made; constructing
        // another one redirects `pick`.
        RegisterStateFactory(StateIds::kPick, std::make_unique<LambdaFactory>([this] {
            pick = new RecordingState(StateIds::kPick, true);
            return pick;
        }));
        machine = std::make_unique<DrawStateMachine>(&view);
        // States reach their machine through the view, so the back pointer is set before Start
        // enters the first one.
        view.machine = machine.get();
        machine->Start();
    }
    void TearDown() override {
        // The machine goes first, while the app and the factories its states may still use are
        // registered. The registry must be emptied too, since the pick factory captures this
        // fixture and would otherwise outlive it.
        machine.reset();
        SetStateMachineApp(nullptr);
        ClearStateFactories();
    }
    GUID TopId() const {
        // Index 0 is the top of the stack and index 1 the state beneath it. An empty stack gives a
        // zero GUID, so a comparison fails instead of dereferencing null.
        IDrawState* top = machine->GetState(0);
        return top ? top->Identifier() : GUID{};
    }

    RecordingApp app;
    FakeView view;
    // Borrowed, not owned: set by the pick factory and usable only while that state lives.
    RecordingState* pick = nullptr;
    std::unique_ptr<DrawStateMachine> machine;
};

TEST_F(InteractiveStatesTest, QuitStateLeavesOnExitAndPassesItsStateIdOn) {
    ASSERT_TRUE(machine->PushState(CStateQuit::kStateId, 0, 0, SM_ENTER));
    machine->SendStateMessage(512, 0, 0, nullptr);  // ignored
    EXPECT_EQ(TopId(), CStateQuit::kStateId);
    GUID exited;
    const GUID quitId = CStateQuit::kStateId;
    // The first argument receives the id of the state that left. The other two travel to the state
    // below, which sees them as stateId and lParam of its SM_RESUME, here the quit id and 9.
    machine->ExitActiveState(&exited, &quitId, 9);
    EXPECT_EQ(exited, CStateQuit::kStateId);
    EXPECT_EQ(TopId(), StateIds::kPick);
    const auto& resume = pick->received.back();
    EXPECT_EQ(resume.message, SM_RESUME);
    EXPECT_EQ(resume.stateId, CStateQuit::kStateId);
    EXPECT_EQ(resume.lParam, 9);
}

TEST_F(InteractiveStatesTest, QuitStateIdentifiesItselfAsItsGuidString) {
    CStateQuit quit;
    QvoString text;
    quit.GetIdentifierString(&text);
    // Parsing the literal and formatting it again gives both sides the same text form, so letter
    // case or braces in the literal cannot decide the result.
    EXPECT_EQ(text, GuidToString(GuidFromString(L"{5F85CCE5-041C-11D4-B32E-00A0C9E8A837}").value()));
    // Without a view there is no machine to leave.
    IDrawState::StateMessage exit;
    exit.message = SM_EXIT;
    EXPECT_TRUE(quit.OnMessage(exit));
}

TEST_F(InteractiveStatesTest, ImportStateHandsEveryMessageToTheViewsPlacement) {
    // Stores the arguments of each call as a StateMessage. The last field stays an empty GUID
    // because this interface passes no state id.
    struct Placement : IImportPlaceState {
        std::vector<IDrawState::StateMessage> got;
        void OnMessage(IDrawViewComponent* v, uint32_t message, uint64_t wParam, int64_t lParam) override {
            got.push_back({v, message, wParam, lParam, GUID{}});
        }
    } placement;
    // Must be set before the push, since the SM_ENTER sent by the push is itself one of the
    // messages handed on.
    view.placement = &placement;
    ASSERT_TRUE(machine->PushState(CStateImport::kStateId, 0, 0, SM_ENTER));
    machine->SendStateMessage(513, 1, 0x00140010, nullptr);
    // Two entries are expected, the SM_ENTER from the push and then the 513, whose wParam and
    // lParam must arrive unchanged.
    ASSERT_EQ(placement.got.size(), 2u);
    EXPECT_EQ(placement.got[0].message, SM_ENTER);
    EXPECT_EQ(placement.got[1].view, &view);
    EXPECT_EQ(placement.got[1].message, 513u);
    EXPECT_EQ(placement.got[1].wParam, 1u);
    EXPECT_EQ(placement.got[1].lParam, 0x00140010);
    // Entering the pick state makes the import state leave, which the companion hears as SM_EXIT.
    // Depth 1 shows that the old state did not stay on the stack.
    machine->EnterState(StateIds::kPick);
    EXPECT_EQ(placement.got.back().message, SM_EXIT);
    EXPECT_EQ(machine->GetStackDepth(), 1);
}

// Records which operation of the companion each message reached.
struct RecordingTrim : WTrimIntersectWeldState {
    std::vector<std::string> calls;
    void OnEnter(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("enter"); }
    void OnExit(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("exit"); }
    void OnButtonDown(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("down"); }
    void OnButtonUp(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("up"); }
    void OnKeyDown(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("keydown"); }
    void OnKeyUp(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("keyup"); }
    void OnChar(IDrawViewComponent*, uint64_t, int64_t) override { calls.push_back("char"); }
    // The catch-all keeps the message number in its text, so 512 is recorded as "general 512" and
    // a message sent to the wrong place shows up by number.
    void OnMessage(IDrawViewComponent*, uint32_t message, uint64_t, int64_t) override {
        calls.push_back("general " + std::to_string(message));
    }
};

struct TrimCase {
    uint32_t message;
    const char* operation;  // empty: ignored
};

// Each row gets a fresh state, so a press in one row cannot affect another. Messages 33548 and
// 33549 reach no operation, yet OnMessage still answers true for them, as it does for the whole
// table. The SM_RESUME row fixes that constant at 16386 through the recorded text.
TEST(CStateTrimIntersectWeldTest, RoutesEachMessageToItsOperation) {
    const TrimCase cases[] = {
        {SM_ENTER, "enter"}, {256, "keydown"}, {257, "keyup"}, {258, "char"}, {33548, ""}, {33549, ""},
        {512, "general 512"}, {34732, "general 34732"}, {SM_RESUME, "general 16386"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.message);
        auto trim = std::make_unique<RecordingTrim>();
        // Taken before the move, because the state owns the companion afterwards. The pointer is
        // good only as long as `state` lives.
        RecordingTrim* companion = trim.get();
        CStateTrimIntersectWeld state(std::move(trim));
        IDrawState::StateMessage msg;
        msg.message = c.message;
        EXPECT_TRUE(state.OnMessage(msg));
        // Tests the first character, so an empty string picks the branch that expects no call at
        // all.
        if (*c.operation)
            EXPECT_EQ(companion->calls, std::vector<std::string>{c.operation});
        else
            EXPECT_TRUE(companion->calls.empty());
    }
}

// Sends 514, 513, 514, 514 and expects just "down", "up". The first release has no press before it
// and the last one follows a release that already cleared the flag, so both are dropped.
TEST(CStateTrimIntersectWeldTest, ReleaseCountsOnlyAfterAPressInTheState) {
    auto trim = std::make_unique<RecordingTrim>();
    RecordingTrim* companion = trim.get();
    CStateTrimIntersectWeld state(std::move(trim));
    // The message carries no view, so the press flag has to come from the message numbers alone.
    auto send = [&](uint32_t message) {
        IDrawState::StateMessage msg;
        msg.message = message;
        state.OnMessage(msg);
    };
    send(514);
    EXPECT_TRUE(companion->calls.empty());
    send(513);
    EXPECT_TRUE(companion->IsButtonDown());
    send(514);
    send(514);
    EXPECT_EQ(companion->calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(companion->IsButtonDown());
}

TEST_F(InteractiveStatesTest, TrimStateWithoutCompanionIgnoresInputButStillLeaves) {
    const GUID bareId = TestId(80);
    // Registered under a test id, leaving the application's own factory for this state untouched.
    // The null companion is the case under test.
    RegisterStateFactory(bareId, std::make_unique<LambdaFactory>([] { return new CStateTrimIntersectWeld(nullptr); }));
    ASSERT_TRUE(machine->PushState(bareId, 0, 0, SM_ENTER));
    machine->SendStateMessage(513, 0, 0, nullptr);
    // The pick state and the bare state: the press neither crashed nor popped anything.
    EXPECT_EQ(machine->GetStackDepth(), 2);
    machine->EnterState(StateIds::kPick);
    EXPECT_EQ(machine->GetStackDepth(), 1);  // a stuck state would stay under the new one
}

// Same departure as above, but with the state the application's factory builds.
TEST_F(InteractiveStatesTest, TrimStateLeavesWhenTheMachineEntersAnotherState) {
    ASSERT_TRUE(machine->PushState(CStateTrimIntersectWeld::kStateId, 0, 0, SM_ENTER));
    machine->EnterState(StateIds::kPick);
    EXPECT_EQ(machine->GetStackDepth(), 1);
    EXPECT_EQ(TopId(), StateIds::kPick);
}

struct HintCase {
    GUID id;
    const wchar_t* hint;  // empty: the state offers a hint but it is empty here
};

// The states are looked up and never entered, so a hint must not depend on SM_ENTER having run.
// The fake view has no document or selection here, which is why the two text edit rows expect an
// empty hint.
TEST_F(InteractiveStatesTest, StatesAnswerTheirHints) {
    const HintCase cases[] = {
        {CStateLensMoveViewPoint::kStateId, L"HINTS_MoveLensViewpoint"},
        {CStateLensViewPoint::kStateId, L"HINTS_AddLensViewpoint"},
        {CStateMoveCenter::kStateId, L"HINTS_MoveCenter"},
        {CStateCradletPick::kStateId, L"HINTS_SelectCradletContainer"},
        {CStateRMBDrag::kStateId, L"HINTS_ButtonRMBDrag"},
        {CStateTextLinkFrames::kStateId, L"HINTS_LinkParaTextFrames"},
        {CStateTextManualKern::kStateId, L"HINTS_NodeEdit_ArtText"},
        {CStateTextMoveLetter::kStateId, L"HINTS_NodeEdit_ArtText_MovingChars"},
        {CStateTextSpacing::kStateId, L"HINTS_NodeEdit_ArtText_Spacing"},
        {CStateViewPageSorter::kStateId, L"HINTS_PageSorter"},
        {CStateTextEdit::kStateId, L""},
        {CStateTextEditBulkText::kStateId, L""},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(GuidToString(c.id).ToUtf8());
        // The hint is an optional interface found by cast. Null means that the state offers no
        // hints, which is different from offering an empty one.
        auto* hint = dynamic_cast<IDrawStateHint*>(machine->FindState(c.id));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetHint(&view), QvoString(c.hint));
    }
    // These states must not implement the hint interface at all, so the cast itself has to fail.
    for (const GUID& none : {CStateCopyStyle::kStateId, CStateImport::kStateId, CStateQuit::kStateId,
                             CStateTrimIntersectWeld::kStateId, CStateWritingTools::kStateId, CStateRollOver::kStateId})
        EXPECT_EQ(dynamic_cast<IDrawStateHint*>(machine->FindState(none)), nullptr);
}

TEST_F(InteractiveStatesTest, TextEditHintsNeedASelectedNode) {
    // Both flags are set here; with neither set, the same two states answer an empty hint in the
    // test above.
    view.document = true;
    view.selected = true;
    EXPECT_EQ(dynamic_cast<IDrawStateHint*>(machine->FindState(CStateTextEdit::kStateId))->GetHint(&view),
              QvoString(L"HINTS_EditArtText"));
    EXPECT_EQ(dynamic_cast<IDrawStateHint*>(machine->FindState(CStateTextEditBulkText::kStateId))->GetHint(&view),
              QvoString(L"HINTS_EditParaText"));
    // The machine shows it after a message.
    machine->PushState(CStateTextEdit::kStateId, 0, 0, SM_ENTER);
    // The hint reaches the app through the machine, after it has handled a message, and not
    // through a direct GetHint call.
    machine->SendStateMessage(512, 0, 0, nullptr);
    ASSERT_FALSE(app.hints.empty());
    EXPECT_EQ(app.hints.back(), QvoString(L"HINTS_EditArtText"));
}

TEST_F(InteractiveStatesTest, OnlyTextCreationTextBaseAndPageSorterAreBaseStates) {
    // Walks the whole id list, so a state added to DrawStateIds is expected not to be a base state
    // unless its id joins the condition below.
    for (const GUID& id : DrawStateIds()) {
        SCOPED_TRACE(GuidToString(id).ToUtf8());
        // The drawing planes' selection is pushed over the tool: not a base state.
        const bool base = id == CStateDrawText::kStateId || id == CStateViewPageSorter::kStateId;
        EXPECT_EQ(machine->FindState(id)->IsBaseState(), base);
    }
}

TEST_F(InteractiveStatesTest, TextEditingConsentsToQuickPanAndHidesTheCaretThePageSorterRefuses) {
    // A recorder that is not a base state stands in for quick pan, so it can lie over the text
    // state without replacing it.
    RegisterStateFactory(StateIds::kQuickPan,
                         std::make_unique<LambdaFactory>([] { return new RecordingState(StateIds::kQuickPan, false); }));
    // Tells the fake app which message starts quick pan. When 516 arrives, the machine finds that
    // the text state consents and pushes quick pan: index 0 is quick pan, index 1 still the text
    // state, and the caret was hidden once.
    app.quickPanMessage = 516;
    ASSERT_TRUE(machine->PushState(CStateTextEdit::kStateId, 0, 0, SM_ENTER));
    machine->SendStateMessage(516, 0, 0, nullptr);
    EXPECT_EQ(TopId(), StateIds::kQuickPan);
    EXPECT_EQ(machine->GetState(1)->Identifier(), CStateTextEdit::kStateId);
    EXPECT_EQ(view.caretHidden, 1);
    // The page sorter is asked directly, without being entered, since only its answer matters.
    auto* sorter = dynamic_cast<IStateQuickPan*>(machine->FindState(CStateViewPageSorter::kStateId));
    ASSERT_NE(sorter, nullptr);
    EXPECT_FALSE(sorter->QuickPanConsent());
}

TEST_F(InteractiveStatesTest, LinkFramesStateAnswersMessagesAsNotConsumed) {
    IDrawState::StateMessage msg;
    msg.message = 512;
    // OnMessage returns whether the message was consumed. The same message with no view gets false
    // from the link state and true from the move-center state.
    EXPECT_FALSE(machine->FindState(CStateTextLinkFrames::kStateId)->OnMessage(msg));
    EXPECT_TRUE(machine->FindState(CStateMoveCenter::kStateId)->OnMessage(msg));
}

}  // namespace
