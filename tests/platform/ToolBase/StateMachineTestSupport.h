// Test doubles for the drawing state machine: a view, application services
// that record what they are told, states that record what they receive, and
// a listener of the machine's events.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Framework/Events/EventBroadcaster.h"
#include "ToolBase/DrawStateMachine.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateFactoryRegistry.h"

namespace sm_test {

// Only the first field varies, so different numbers give different identifiers: 3 becomes
// 0xABC00003.
inline GUID TestId(uint32_t n) { return GUID{0xABC00000u + n, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}; }

// The view's answers come straight from public fields that a test sets before or between messages,
// and its notifications only raise counters.
struct FakeView : IDrawViewComponent {
    // Borrowed, and null until a test connects a machine; the view does not delete it.
    DrawStateMachine* machine = nullptr;
    uint32_t number = 7;
    bool document = false;
    bool transactionOpen = false;
    bool selected = false;
    int documentState = 0;
    std::vector<QvoString> styleNames;
    int reanalysed = 0;
    int smartDupUnselects = 0;
    // Also borrowed. Null means that the view reports no placement in progress.
    IImportPlaceState* placement = nullptr;
    int caretHidden = 0;

    uint32_t GetViewNumber() const override { return number; }
    IDrawStateMachine* GetDrawStateMachine() override { return machine; }
    IImportPlaceState* GetImportPlaceState() override { return placement; }
    void HideTextCaret() override { ++caretHidden; }
    bool HasDocument() const override { return document; }
    int GetDocumentState() const override { return documentState; }
    std::vector<QvoString> GetDefaultStyleNames() const override { return styleNames; }
    void MarkSelectionForReanalysis() override { ++reanalysed; }
    bool IsTransactionOpen() const override { return transactionOpen; }
    void OnSmartDupUnselect() override { ++smartDupUnselects; }
    bool HasFirstSelectedNode() const override { return selected; }
};

// Gives the machine answers from plain fields and keeps what it is told in call order. The view
// arguments are not recorded, so tests with several views cannot tell from this log which one a
// hint or tool was meant for.
struct RecordingApp : IStateMachineApp {
    bool application = true;
    // Compared for equality, so the default 0 also matches a message numbered 0. Set it to the
    // number that should start panning.
    uint32_t quickPanMessage = 0;  // the message the engine treats as a quick-pan start
    std::vector<QvoString> hints;
    std::vector<QvoString> activeTools;
    int barUpdates = 0;
    IDrawStateMachine* activeViewMachine = nullptr;

    bool HasApplication() const override { return application; }
    bool CheckForBeginQuickPan(uint32_t message, uint64_t, int64_t) override { return message == quickPanMessage; }
    void ShowHint(const QvoString& hint, IDrawViewComponent*) override { hints.push_back(hint); }
    void SetActiveTool(IDrawViewComponent*, const QvoString& toolId, bool) override { activeTools.push_back(toolId); }
    // Only the number of updates is kept; the two strings passed in are dropped.
    void ApplyBarModes(IDrawViewComponent*, const QvoString&, const QvoString&) override { ++barUpdates; }
    IDrawStateMachine* GetActiveViewMachine() override { return activeViewMachine; }
};

// Records every message; leaves on SM_EXIT through the standard response.
struct RecordingState : IDrawState, IDrawStateHint {
    GUID id;
    bool base;
    QvoString hint;
    // Holds copies in order of arrival, so they can be examined after the dispatch has ended.
    std::vector<IDrawState::StateMessage> received;
    int uses = 0;  // a member that must survive leaving and re-entering

    RecordingState(const GUID& i, bool b) : id(i), base(b) {}
    // Logs the message before passing it to the base class, so anything sent to this state during
    // the base handling comes later in the list. The base result is returned unchanged, which
    // keeps the standard response to SM_EXIT.
    bool OnMessage(const StateMessage& msg) override {
        received.push_back(msg);
        // Counts entries on the object itself: after leaving and re-entering, 2 means that the
        // same instance was used again, while a new instance would show 1.
        if (msg.message == SM_ENTER) ++uses;
        return IDrawState::OnMessage(msg);
    }
    bool IsBaseState() const override { return base; }
    void GetStateId(GUID& out) const override { out = id; }
    QvoString GetHint(IDrawViewComponent*) const override { return hint; }

    // Reduces the log to the message numbers, so a whole sequence can be compared with one
    // expected vector.
    std::vector<uint32_t> Messages() const {
        std::vector<uint32_t> numbers;
        for (const auto& m : received) numbers.push_back(m.message);
        return numbers;
    }
};

// Lets a test decide for each call what is built, for instance to keep a pointer to the new state.
// The callable must not be empty, as std::function throws when it is called without a target.
struct LambdaFactory : ConstructStateFactory {
    std::function<IDrawState*()> make;
    explicit LambdaFactory(std::function<IDrawState*()> m) : make(std::move(m)) {}
    IDrawState* Create() override { return make(); }
};

// Counts the machine's events while it lives.
struct EventRecorder {
    std::vector<unsigned int> stateChanges;
    int baseStateChanges = 0;
    int styleDefaultsChanges = 0;

    EventRecorder() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.AddListener<unsigned int>(L"StateChange", QvoUtils::Delegate<void(unsigned int)>::FromMember(this, &EventRecorder::OnStateChange));
        hub.AddListener<>(L"BaseStateChange", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnBaseStateChange));
        hub.AddListener<>(L"StyleDefaultsChange", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnStyleDefaultsChange));
    }
    // Each removal repeats the name, argument type and delegate of its registration. Any listener
    // added in the constructor needs its counterpart here, or the hub would keep a delegate to a
    // dead object.
    ~EventRecorder() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.RemoveListener<unsigned int>(L"StateChange", QvoUtils::Delegate<void(unsigned int)>::FromMember(this, &EventRecorder::OnStateChange));
        hub.RemoveListener<>(L"BaseStateChange", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnBaseStateChange));
        hub.RemoveListener<>(L"StyleDefaultsChange", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnStyleDefaultsChange));
    }
    // Keeps the argument of each event and not just a count, so a test can check which view
    // changed and how often.
    void OnStateChange(unsigned int view) { stateChanges.push_back(view); }
    void OnBaseStateChange() { ++baseStateChanges; }
    void OnStyleDefaultsChange() { ++styleDefaultsChanges; }
};

}  // namespace sm_test
