// A view's drawing state machine: a stack of interactive states (15 at most)
// above the base (tool) state, states created once through the registered
// factories and kept until the machine goes, background states that see
// every message, bar-mode updates and the hint after each message.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/IDrawViewComponent.h"
#include "ToolBase/StateIdTable.h"

// The state a machine enters when it is torn down.
inline constexpr GUID kQuitStateId = StateIds::kQuit;

// TODO: WQZView constructs its machine with itself as the view, calls
// Start when its window is made, forwards its window and command messages
// through SendStateMessage and calls SMSetActiveStateMachine when it becomes
// active; WQZApp installs an IStateMachineApp (hints, status bar, active
// tool of the AppOrViewDataSource, toolbar items, bar modes, active view).
class DrawStateMachine : public IDrawStateMachine {
public:
    static constexpr int kStackCapacity = 15;

    // The view is not owned; a machine without a view skips the view's steps.
    explicit DrawStateMachine(IDrawViewComponent* view = nullptr);
    DrawStateMachine(const DrawStateMachine&) = delete;
    DrawStateMachine& operator=(const DrawStateMachine&) = delete;
    // Enters the quit state (every state gets SM_EXIT), then frees every state.
    ~DrawStateMachine() override;

    void Start() override;
    int SendStateMessage(uint32_t message, uint64_t wParam, int64_t lParam, const GUID* stateId) override;
    int DispatchStateMessage(const IDrawState::StateMessage& msg) override;
    bool PushState(const GUID& id, uint64_t wParam, int64_t lParam, uint32_t message) override;
    bool PopState(const GUID* stateId, uint64_t wParam, int64_t lParam, uint32_t message) override;
    void ExitState(const GUID* stateId, uint64_t wParam, int64_t lParam) override;
    void CancelState() override;
    bool EnterState(const GUID& id, uint64_t wParam = 0, int64_t lParam = 0) override;
    GUID* ExitActiveState(GUID* out, const GUID* stateId, int64_t lParam) override;
    GUID* SendToActiveState(GUID* out, uint64_t wParam, int64_t lParam, uint32_t message) override;
    bool ReturnToPreviousBaseState() override;
    bool TogglePickState() override;
    IDrawState* GetState(int depth) const override;
    IDrawState* GetActiveBaseState() override;
    int GetStackDepth() const override { return m_top + 1; }
    void SetStateFlags(uint32_t flags) override { m_stateFlags = flags; }
    uint32_t GetStateFlags() const override { return m_stateFlags; }
    bool AddBackgroundState(const GUID& id) override;
    bool RemoveBackgroundState(const GUID& id) override;
    IDrawState* FindState(const GUID& id) override;
    void UpdateBarModes() override;
    void UpdateActiveTool() override;
    void SuspendBarModeUpdates() override { ++m_barModeSuspendCount; }
    void ResumeBarModeUpdates(bool apply) override;
    GUID* GetStateGuidFromId(GUID* out, uint32_t number) const override;
    uint32_t GetStateIdFromGuid(const GUID& id) const override;
    void SetMessageObserver(IStateMessageObserver* observer) override { m_messageObserver = observer; }

    IDrawViewComponent* GetView() const noexcept { return m_view; }
    const GUID& GetPreviousBaseState() const noexcept { return m_previousBaseState; }
    bool IsBarModeUpdatePending() const noexcept { return m_barModeUpdatePending; }
    size_t BackgroundStateCount() const noexcept { return m_backgroundStates.size(); }
    // The top state, null when the stack is empty.
    IDrawState* CurrentState() const noexcept { return GetState(0); }
    // The cached state of that GUID (created on first request).
    IDrawState* GetState(const GUID& id) { return FindState(id); }

private:
    // Passes the message to the observer and starts a quick pan when the
    // engine asks for one; false when the message must not be delivered.
    bool PreFilter(IDrawState* state, const IDrawState::StateMessage& msg);
    void DeliverToBackground(const GUID* target, const IDrawState::StateMessage& msg);
    void Send(uint32_t message, uint64_t wParam, int64_t lParam, const GUID* stateId);
    void ShowHint(const IDrawState::StateMessage& msg);
    std::vector<QvoString> DefaultStyleNames() const;
    void AfterStackChange(const std::vector<QvoString>& stylesBefore);
    bool EnterStateOnce(const GUID& id, uint64_t wParam, int64_t lParam);

    IDrawViewComponent* m_view;
    std::array<IDrawState*, kStackCapacity> m_stack{};
    std::map<GUID, std::unique_ptr<IDrawState>> m_states;
    std::vector<IDrawState*> m_backgroundStates;
    GUID m_previousBaseState = StateIds::kPick;
    uint32_t m_stateFlags = 0;
    int m_top = -1;
    uint32_t m_barModeSuspendCount = 0;
    bool m_barModeUpdatePending = false;
    IStateMessageObserver* m_messageObserver = nullptr;
};
