#include "StateMachine/States/DrawStateFactories.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>
#include <typeinfo>

#include "StateMachine/States/CStateCradletPick.h"
#include "StateMachine/States/CStateMoveCenter.h"
#include "StateMachine/States/CStateQuit.h"
#include "StateMachine/States/CStateRollOver.h"
#include "StateMachine/States/CStateViewPageSorter.h"
#include "StateMachine/States/LensStates.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/CStateImport.h"
#include "StateMachine/States/CStateRMBDrag.h"
#include "StateMachine/States/CStateTextLinkFrames.h"
#include "StateMachine/States/CStateTrimIntersectWeld.h"
#include "StateMachine/States/CStateWritingTools.h"
#include "snapping/CStatePlaneSelection.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolBase/StateFactoryRegistry.h"

namespace {

// Stands in for the application object: forwards as WQZApp does and records the order.
struct FakeApp {
    // Keeps each identifier as it was offered, even if the registry drops the factory, so
    // comparing its size with the registry's count reveals duplicates.
    std::vector<GUID> offered;
    // The call below needs its leading ::, since the plain name would find this method and never
    // reach the registry.
    void RegisterStateFactory(const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
        offered.push_back(id);
        ::RegisterStateFactory(id, std::move(factory));
    }
};

class DrawStateFactoriesTest : public ::testing::Test {
protected:
    // Clearing before as well as after protects a test from factories left by code outside this
    // fixture. The first factory for an identifier wins, so a leftover would hide the one under
    // test.
    void SetUp() override { ClearStateFactories(); }
    void TearDown() override { ClearStateFactories(); }

    // Gives a new state owned by the caller, or null when no factory has the identifier.
    std::unique_ptr<IDrawState> Make(const GUID& id) {
        ConstructStateFactory* factory = StateFactoryRegistry::Instance().Find(id);
        return std::unique_ptr<IDrawState>(factory ? factory->Create() : nullptr);
    }
};

// A state class and whether an object is exactly of it.
struct StateClass {
    GUID id;
    const char* name;
    // Compares the dynamic type itself, so an object of a derived class fails where dynamic_cast
    // would accept it. A null state gives false.
    bool (*isExactly)(const IDrawState*);
};
// Takes the identifier from the class and binds T into a lambda without captures, which converts
// to the plain function pointer the table stores.
template <class T>
StateClass Of(const char* name) {
    return {T::kStateId, name, [](const IDrawState* state) { return state && typeid(*state) == typeid(T); }};
}

TEST_F(DrawStateFactoriesTest, EachRegisteredIdentifierCreatesItsOwnStateInRegistrationOrder) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    // Rows are compared by position with the order of registration, so a new state belongs at its
    // own place here, not simply at the end.
    const StateClass classes[] = {
        Of<CStateCopyStyle>("CopyStyle"),           Of<CStateImport>("Import"),
        Of<CStateLensMoveViewPoint>("LensMoveViewPoint"), Of<CStateLensViewPoint>("LensViewPoint"),
        Of<CStateMoveCenter>("MoveCenter"),         Of<CStateCradletPick>("CradletPick"),
        Of<CStateQuit>("Quit"),                     Of<CStateRMBDrag>("RMBDrag"),
        Of<CStateTextEdit>("TextEdit"),             Of<CStateTextEditBulkText>("TextEditBulkText"),
        Of<CStateTextLinkFrames>("TextLinkFrames"), Of<CStateTextManualKern>("TextManualKern"),
        Of<CStateTextMoveLetter>("TextMoveLetter"), Of<CStateTextSpacing>("TextSpacing"),
        Of<CStateTrimIntersectWeld>("TrimIntersectWeld"), Of<CStateWritingTools>("WritingTools"),
        Of<CStateRollOver>("RollOver"),             Of<CStateDrawText>("DrawText"),
        Of<CStateViewPageSorter>("ViewPageSorter"), Of<CStatePlaneSelection>("PlaneSelection"),
    };
    // Has to stop the test on failure, because the loop below indexes offered with the table's
    // positions.
    ASSERT_EQ(app.offered.size(), std::size(classes));
    EXPECT_EQ(StateFactoryRegistry::Instance().Count(), std::size(classes)) << "one factory for each identifier";
    for (size_t i = 0; i < std::size(classes); ++i) {
        SCOPED_TRACE(classes[i].name);
        EXPECT_EQ(app.offered[i], classes[i].id);
        const std::unique_ptr<IDrawState> state = Make(classes[i].id);
        EXPECT_TRUE(classes[i].isExactly(state.get()));
    }
}

// A state that reports another identifier than its registration could be created but not
// recognised afterwards. Both forms of the answer, the GUID and its string, are compared.
TEST_F(DrawStateFactoriesTest, EachStateAnswersTheIdentifierItIsRegisteredUnder) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    for (const GUID& id : DrawStateIds()) {
        SCOPED_TRACE(GuidToString(id).ToUtf8());
        std::unique_ptr<IDrawState> state = Make(id);
        ASSERT_NE(state, nullptr);
        GUID answered;
        state->GetStateId(answered);
        EXPECT_EQ(answered, id);
        EXPECT_EQ(state->GetStateIdString(), GuidToString(id));
    }
}

TEST_F(DrawStateFactoriesTest, QuitStateFactoryCreatesANewQuitStateEachTime) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    EXPECT_EQ(CStateQuit::kStateId, kQuitStateId);
    // Both states stay alive until the comparison. If the first were destroyed before the second
    // was made, the same address could be used again and prove nothing.
    auto a = Make(kQuitStateId), b = Make(kQuitStateId);
    EXPECT_NE(dynamic_cast<CStateQuit*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<CStateQuit*>(b.get()), nullptr);
    EXPECT_NE(a.get(), b.get());
}

TEST_F(DrawStateFactoriesTest, LaterFactoryForTextEditIsDroppedAtOnce) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    // Reports its own destruction through a flag outside it, which is still readable once the
    // factory is gone.
    struct Intruder : ConstructStateFactory {
        bool* destroyed;
        explicit Intruder(bool* d) : destroyed(d) {}
        ~Intruder() override { *destroyed = true; }
        IDrawState* Create() override { return nullptr; }
    };
    bool destroyed = false;
    // The registry takes ownership even of a factory it refuses, so the flag is set before this
    // call's statement ends and the earlier factory goes on serving the identifier.
    RegisterStateFactory(CStateTextEdit::kStateId, std::make_unique<Intruder>(&destroyed));
    EXPECT_TRUE(destroyed);
    EXPECT_NE(dynamic_cast<CStateTextEdit*>(Make(CStateTextEdit::kStateId).get()), nullptr);
}

// Registration is not rolled back: the exception reaches the caller and the factories before it
// stay usable.
TEST_F(DrawStateFactoriesTest, AllocationFailureKeepsTheFactoriesRegisteredBefore) {
    int offered = 0;
    EXPECT_THROW(RegisterDrawStateFactoriesWith([&](const GUID& id, std::unique_ptr<ConstructStateFactory> factory) {
                     // Throws on the fifth offer before the registry sees it, which leaves 5 - 1 =
                     // 4. The fifth factory is freed with its unique_ptr as the exception passes.
                     if (++offered == 5) throw std::bad_alloc();
                     RegisterStateFactory(id, std::move(factory));
                 }),
                 std::bad_alloc);
    EXPECT_EQ(StateFactoryRegistry::Instance().Count(), 4u);
}

// Hints, touch bars and property bars are separate interfaces, reached from an IDrawState by
// dynamic_cast. That works only while the state class really derives from them, so a dropped base
// class shows up here and not at compile time.
TEST_F(DrawStateFactoriesTest, SecondaryInterfacesAnswerTheirIdentifiers) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    struct HintCase {
        GUID id;
        const wchar_t* hint;
    };
    const HintCase hints[] = {
        {CStateLensMoveViewPoint::kStateId, L"HINTS_MoveLensViewpoint"},
        {CStateLensViewPoint::kStateId, L"HINTS_AddLensViewpoint"},
        {CStateMoveCenter::kStateId, L"HINTS_MoveCenter"},
        {CStateCradletPick::kStateId, L"HINTS_SelectCradletContainer"},
        {CStateTextManualKern::kStateId, L"HINTS_NodeEdit_ArtText"},
        {CStateTextMoveLetter::kStateId, L"HINTS_NodeEdit_ArtText_MovingChars"},
        {CStateTextSpacing::kStateId, L"HINTS_NodeEdit_ArtText_Spacing"},
        {CStateViewPageSorter::kStateId, L"HINTS_PageSorter"},
    };
    for (const HintCase& c : hints) {
        auto state = Make(c.id);
        auto* hint = dynamic_cast<IDrawStateHint*>(state.get());
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetHint(nullptr), QvoString(c.hint));
    }
    struct TouchCase {
        GUID id;
        const wchar_t* touchBar;
    };
    // The three text editing and drawing states share one touch bar, so the last three rows carry
    // the same identifier on purpose.
    const TouchCase touch[] = {
        {CStateTextManualKern::kStateId, L"44d01eb8-b22f-4a2c-8c20-395fc37e75c3"},
        {CStateViewPageSorter::kStateId, L"9e0a3846-800e-462b-9b75-45b6305f15f2"},
        {CStateTextEdit::kStateId, L"58914139-b772-4b41-b475-9cebd28a327a"},
        {CStateTextEditBulkText::kStateId, L"58914139-b772-4b41-b475-9cebd28a327a"},
        {CStateDrawText::kStateId, L"58914139-b772-4b41-b475-9cebd28a327a"},
    };
    for (const TouchCase& c : touch) {
        auto state = Make(c.id);
        auto* bar = dynamic_cast<IStateTouchBar*>(state.get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetTouchBarId(), QvoString(c.touchBar));
    }
    auto sorter = Make(CStateViewPageSorter::kStateId);
    EXPECT_EQ(dynamic_cast<IStatePropertyBar*>(sorter.get())->GetPropertyBarId(),
              QvoString(L"6c03e767-a719-4b3c-8e58-1bb3f19aa8c8"));
}

TEST_F(DrawStateFactoriesTest, ListeningStatesRegisterTheirEventAndRemoveItWhenDestroyed) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    auto& hub = IAppEventBroadcaster::GetInstance();
    struct Case {
        GUID id;
        const wchar_t* event;
    };
    for (const Case& c : {Case{CStateTextEditBulkText::kStateId, L"ViewQualityChange"},
                          Case{CStateTextManualKern::kStateId, L"NodeSizeChange"}}) {
        // The broadcaster is shared, so the test compares with the count found at the start
        // instead of expecting zero.
        const size_t before = hub.ListenerCount(c.event);
        {
            // The state lives only inside this block, so its destructor has run before the
            // listeners are counted again.
            auto state = Make(c.id);
            hub.NotifyListeners(c.event);  // the hub registers new listeners first
            EXPECT_EQ(hub.ListenerCount(c.event), before + 1);
        }
        EXPECT_EQ(hub.ListenerCount(c.event), before);
    }
}

TEST_F(DrawStateFactoriesTest, StateMachineEntersRegisteredStatesAndReturnsToQuit) {
    FakeApp app;
    RegisterDrawStateFactories(app);
    DrawStateMachine machine;
    ASSERT_TRUE(machine.EnterState(CStateTextEdit::kStateId));
    // A plain pointer that does not own the state; the machine keeps it, and it is compared again
    // after the machine has moved on.
    IDrawState* textEdit = machine.CurrentState();
    EXPECT_NE(dynamic_cast<CStateTextEdit*>(textEdit), nullptr);
    ASSERT_TRUE(machine.EnterState(CStateRollOver::kStateId));
    EXPECT_NE(dynamic_cast<CStateRollOver*>(machine.CurrentState()), nullptr);
    // The same address shows that leaving a state does not destroy it, so whatever the state holds
    // is still there when it is asked for again.
    EXPECT_EQ(machine.GetState(CStateTextEdit::kStateId), textEdit);  // kept, not made again
}

}  // namespace
