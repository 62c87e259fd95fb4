/*
 * Runs the interactive states of one view as a stack, handing each message to the top state and
 * then to the background states. State objects live in a map that is filled on first request; the
 * stack and the background list hold plain pointers into it, so a popped state is kept for reuse.
 * Switching tools unwinds the stack with exit messages, pushes the new state and then updates the
 * status, the listeners and the bars. Handlers may change the stack during a delivery, so several
 * methods read what they need before sending or look at the stack afresh afterwards.
 */
#include "ToolBase/DrawStateMachine.h"

#include "Framework/Events/EventBroadcaster.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/WDrawStatBar.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"

namespace {

// Messages after which the hint stays as it is: feedback redraws and two tool commands.
constexpr uint32_t kNoHintMessages[] = {SM_REDRAWFEEDBACK, 33198, 33199};

QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }

}  // namespace

DrawStateMachine::DrawStateMachine(IDrawViewComponent* view)
    : m_view(view), m_stateFlags(GetStateMachineApp().FrameworkManagerQuery() == 0 ? 1u : 0u) {}

DrawStateMachine::~DrawStateMachine() {
    // This comes first because unwinding sends messages to states, which need the stack and the
    // cache intact.
    EnterState(kQuitStateId, 0, 0);
    IDrawStateMachine* activeViewMachine = GetStateMachineApp().GetActiveViewMachine();
    // A view's machine never stays active once it is gone.
    if (activeViewMachine == this) activeViewMachine = nullptr;
    if (activeViewMachine)
        SMSetActiveStateMachine(activeViewMachine);
    else if (SMGetActiveStateMachine() == this)
        SMSetActiveStateMachine(nullptr);
    // The stack and the background list point at objects owned by m_states, so they are emptied
    // before the map frees them.
    m_stack.fill(nullptr);
    m_top = -1;
    m_backgroundStates.clear();
    m_states.clear();
}

// Returns the cached state or creates it through its factory. A failure is not cached, so an id
// whose factory is registered later can still be found by a later call.
IDrawState* DrawStateMachine::FindState(const GUID& id) {
    auto it = m_states.find(id);
    if (it != m_states.end()) return it->second.get();
    ConstructStateFactory* factory = StateFactoryRegistry::Instance().Find(id);
    if (!factory) return nullptr;
    std::unique_ptr<IDrawState> state(factory->Create());
    if (!state) return nullptr;
    return m_states.emplace(id, std::move(state)).first->second.get();
}

void DrawStateMachine::Start() {
    m_previousBaseState = StateIds::kPick;
    // With a full stack or no pick state nothing is pushed, yet SM_ENTER below still goes to
    // whatever is on top and to the background states.
    if (m_top + 1 != kStackCapacity)
        if (IDrawState* pick = FindState(StateIds::kPick)) m_stack[++m_top] = pick;
    Send(SM_ENTER, 0, 0, nullptr);
    if (IDrawState* base = GetActiveBaseState()) GetStateMachineApp().SetActiveTool(m_view, base->GetStateIdString(), false);
    Hub().NotifyListeners(L"BaseStateChange");
}

int DrawStateMachine::SendStateMessage(uint32_t message, uint64_t wParam, int64_t lParam, const GUID* stateId) {
    IDrawState::StateMessage msg;
    msg.view = m_view;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    if (stateId) msg.stateId = *stateId;
    return DispatchStateMessage(msg);
}

void DrawStateMachine::Send(uint32_t message, uint64_t wParam, int64_t lParam, const GUID* stateId) {
    SendStateMessage(message, wParam, lParam, stateId);
}

// The top state comes first, then the hint, then the background states. The hint follows the
// handler so that it reflects the stack the handler left behind. The result is the number of
// background entries after delivery and does not tell whether a state handled the message.
int DrawStateMachine::DispatchStateMessage(const IDrawState::StateMessage& msg) {
    StateDeliveryScope delivering(this);
    const bool hasDocument = m_view && m_view->HasDocument();
    if (IDrawState* top = GetState(0)) {
        if (PreFilter(top, msg)) top->OnMessage(msg);
        if (hasDocument && !GetStateMachineApp().IsMacroOptimization() && m_view->GetDocumentState() == 0) ShowHint(msg);
    }
    DeliverToBackground(nullptr, msg);
    return static_cast<int>(m_backgroundStates.size());
}

// Runs once for each receiver, so with a top state and two background states the observer is
// normally told of one message three times. When a quick pan is due, a state that implements
// IStateQuickPan may refuse it and gets the message as usual; a state without that interface is
// not asked. Otherwise the pan state is pushed, which sends its own SM_ENTER in a nested dispatch,
// and false withholds the original message.
bool DrawStateMachine::PreFilter(IDrawState* state, const IDrawState::StateMessage& msg) {
    if (m_messageObserver) m_messageObserver->OnStateMessage(msg);
    if (!GetStateMachineApp().CheckForBeginQuickPan(msg.message, msg.wParam, msg.lParam)) return true;
    auto* quickPan = dynamic_cast<IStateQuickPan*>(state);
    if (quickPan && !quickPan->QuickPanConsent()) return true;
    if (quickPan) quickPan->OnQuickPanStart(m_view);
    PushState(StateIds::kQuickPan, 1, msg.lParam, SM_ENTER);
    return false;
}

void DrawStateMachine::DeliverToBackground(const GUID* target, const IDrawState::StateMessage& msg) {
    // States may add or remove background states while they handle the message.
    for (size_t i = 0; i < m_backgroundStates.size(); ++i) {
        IDrawState* state = m_backgroundStates[i];
        // RemoveBackgroundState clears entries before it compacts the list, so a message sent from
        // an exit handler can meet a null here.
        if (!state) continue;
        if (target && state->Identifier() != *target) continue;
        if (PreFilter(state, msg)) state->OnMessage(msg);
    }
}

void DrawStateMachine::ShowHint(const IDrawState::StateMessage& msg) {
    const int mode = BaseDrawState::GetTemporaryStateMode();
    if (mode != 0 && mode != 2) return;
    for (uint32_t quiet : kNoHintMessages)
        if (msg.message == quiet) return;
    // The top state's hint takes precedence; the base state is asked only when the top one does
    // not implement the interface, not when its hint is empty.
    auto* hint = dynamic_cast<IDrawStateHint*>(GetState(0));
    if (!hint) hint = dynamic_cast<IDrawStateHint*>(GetActiveBaseState());
    if (!hint) return;
    QvoString text = hint->GetHint(m_view);
    if (text.IsEmpty()) return;
    if (m_view && m_view->HasDocument() && m_view->IsTransactionOpen()) return;
    GetStateMachineApp().ShowHint(text, m_view);
}

std::vector<QvoString> DrawStateMachine::DefaultStyleNames() const {
    return m_view ? m_view->GetDefaultStyleNames() : std::vector<QvoString>();
}

void DrawStateMachine::AfterStackChange(const std::vector<QvoString>& stylesBefore) {
    Hub().NotifyListeners<unsigned int>(L"StateChange", m_view ? m_view->GetViewNumber() : 0u);
    if (m_view) m_view->MarkSelectionForReanalysis();
    const std::vector<QvoString> stylesAfter = DefaultStyleNames();
    // Comparing the sizes first also keeps the loop within stylesBefore, since it runs only when
    // both lists are equally long.
    bool changed = stylesBefore.size() != stylesAfter.size();
    for (size_t i = 0; !changed && i < stylesAfter.size(); ++i) changed = stylesBefore[i] != stylesAfter[i];
    if (changed) Hub().NotifyListeners(L"StyleDefaultsChange");
}

// The default styles are read before anything changes, so that AfterStackChange can tell whether
// the new state altered them. A full stack or an unknown id returns false before any message is
// sent.
bool DrawStateMachine::PushState(const GUID& id, uint64_t wParam, int64_t lParam, uint32_t message) {
    const std::vector<QvoString> stylesBefore = DefaultStyleNames();
    if (m_top + 1 == kStackCapacity) return false;
    IDrawState* state = FindState(id);
    if (!state) return false;
    // The state goes on the stack before the send, which makes it the receiver of its own entry
    // message.
    m_stack[++m_top] = state;
    Send(message, wParam, lParam, nullptr);
    if (BaseDrawState::GetTemporaryStateMode() == 0 && id != StateIds::kGrace) GetStateMachineApp().RefreshToolbarItems();
    AfterStackChange(stylesBefore);
    return true;
}

// The state leaves the stack before the message is sent, so the message reaches the state
// uncovered beneath it, or only the background states when the stack is now empty. Popping an
// empty stack still sends the message and returns true.
bool DrawStateMachine::PopState(const GUID* stateId, uint64_t wParam, int64_t lParam, uint32_t message) {
    const std::vector<QvoString> stylesBefore = DefaultStyleNames();
    if (m_top >= 0) m_stack[m_top--] = nullptr;  // the state itself stays in the cache
    Send(message, wParam, lParam, stateId);
    AfterStackChange(stylesBefore);
    return true;
}

void DrawStateMachine::ExitState(const GUID* stateId, uint64_t wParam, int64_t lParam) {
    PopState(stateId, wParam, lParam, SM_EXIT);
}

void DrawStateMachine::CancelState() {
    const GUID none{};
    PopState(&none, 0, 0, SM_CANCEL);
}

// False means the requested state was not entered, even when the fallback to the pick state
// succeeded.
bool DrawStateMachine::EnterState(const GUID& id, uint64_t wParam, int64_t lParam) {
    if (EnterStateOnce(id, wParam, lParam)) return true;
    EnterStateOnce(StateIds::kPick, 0, 0);
    return false;
}

bool DrawStateMachine::EnterStateOnce(const GUID& id, uint64_t wParam, int64_t lParam) {
    IStateMachineApp& app = GetStateMachineApp();
    if (!app.HasApplication() || id == GUID{}) return false;
    IDrawState* state = FindState(id);
    if (state && state->IsBaseState()) {
        // Recorded before the unwinding, while the base state is still on the stack. Entering the
        // same base again leaves the older value in place.
        IDrawState* base = GetActiveBaseState();
        if (base && base->Identifier() != id) m_previousBaseState = base->Identifier();
    }
    // Each state answers SM_EXIT by popping itself; one that does not stays.
    while (m_top >= 0) {
        const int before = m_top;
        Send(SM_EXIT, 0, 0, nullptr);
        // Without this check, a state that ignores SM_EXIT would keep the loop running forever.
        if (m_top == before) break;
    }
    IQZStatusManager* status = app.GetStatusManager();
    if (m_view && m_view->HasDocument()) {
        if (id == StateIds::kPick) {
            if (status) status->SetCategoryText(app.GetPickHintString(m_view), STATUSBAR_TOOL);
        } else {
            m_view->OnSmartDupUnselect();
        }
    } else if (status) {
        status->SetCategoryText(QvoString(), STATUSBAR_TOOL);
    }
    // An id without a factory is refused only here, after the stack was unwound, which is why
    // EnterState then enters the pick state.
    if (!PushState(id, wParam, lParam, SM_ENTER)) return false;
    if (status) status->ShowSelectionStatus(WDSMSelect::OfView(m_view));
    Hub().NotifyListeners(L"BaseStateChange");
    UpdateActiveTool();
    return true;
}

// The identifier is copied out before the send, because the exit message may pop the state. With
// an empty stack it is a null GUID and nothing is sent, not even to background states.
GUID* DrawStateMachine::ExitActiveState(GUID* out, const GUID* stateId, int64_t lParam) {
    IDrawState* top = GetState(0);
    *out = top ? top->Identifier() : GUID{};
    if (top) Send(SM_EXIT, 0, lParam, stateId);
    return out;
}

GUID* DrawStateMachine::SendToActiveState(GUID* out, uint64_t wParam, int64_t lParam, uint32_t message) {
    IDrawState* top = GetState(0);
    *out = top ? top->Identifier() : GUID{};
    if (top) Send(message, wParam, lParam, nullptr);
    return out;
}

bool DrawStateMachine::ReturnToPreviousBaseState() {
    if (m_previousBaseState == GUID{}) return false;
    // The copy is needed because EnterStateOnce takes the id by reference and overwrites
    // m_previousBaseState before it pushes; passing the member itself would change the id midway.
    const GUID previous = m_previousBaseState;
    return EnterState(previous, 0, 0);
}

// Entering a base state records the one it replaces, so repeated calls alternate: from a tool to
// pick, then from pick back to that tool.
bool DrawStateMachine::TogglePickState() {
    IDrawState* base = GetActiveBaseState();
    if (base && base->Identifier() == StateIds::kPick) return ReturnToPreviousBaseState();
    return EnterState(StateIds::kPick, 0, 0);
}

IDrawState* DrawStateMachine::GetState(int depth) const {
    if (m_top < 0 || depth < 0 || depth > m_top) return nullptr;
    // Depth counts down from the top: with m_top at 2, depth 0 is slot 2 and depth 2 is slot 0.
    return m_stack[m_top - depth];
}

IDrawState* DrawStateMachine::GetActiveBaseState() {
    for (int i = m_top; i >= 0; --i)
        if (m_stack[i] && m_stack[i]->IsBaseState()) return m_stack[i];
    // The fallback comes from the cache and may not be on the stack at all; it can even be created
    // by this call.
    return FindState(StateIds::kPick);
}

bool DrawStateMachine::AddBackgroundState(const GUID& id) {
    IDrawState* state = FindState(id);
    if (!state) return false;
    m_backgroundStates.push_back(state);
    IDrawState::StateMessage enter;
    enter.view = m_view;
    enter.message = SM_ENTER;
    enter.stateId = StateIds::kRollOver;
    StateDeliveryScope delivering(this);
    DeliverToBackground(&id, enter);
    return true;
}

bool DrawStateMachine::RemoveBackgroundState(const GUID& id) {
    bool removed = false;
    StateDeliveryScope delivering(this);
    for (size_t i = 0; i < m_backgroundStates.size(); ++i) {
        IDrawState* state = m_backgroundStates[i];
        if (!state || state->Identifier() != id) continue;
        IDrawState::StateMessage exit;
        exit.view = m_view;
        exit.message = SM_EXIT;
        exit.stateId = id;
        // Sent straight to the state, so neither the observer nor the quick-pan check sees this
        // exit message.
        state->OnMessage(exit);
        // Clearing the entry and erasing after the loop keeps the indexes steady while handlers
        // run.
        m_backgroundStates[i] = nullptr;
        removed = true;
    }
    if (removed) std::erase(m_backgroundStates, nullptr);
    return removed;
}

// While updates are suspended, any number of calls leave just one pending mark. A base state that
// lacks a bar interface yields an empty id for that bar.
void DrawStateMachine::UpdateBarModes() {
    if (m_barModeSuspendCount > 0) {
        m_barModeUpdatePending = true;
        return;
    }
    m_barModeUpdatePending = false;
    IDrawState* base = GetActiveBaseState();
    QvoString propertyBar, touchBar;
    if (auto* bar = dynamic_cast<IStatePropertyBar*>(base)) propertyBar = bar->GetPropertyBarId();
    if (auto* bar = dynamic_cast<IStateTouchBar*>(base)) touchBar = bar->GetTouchBarId();
    GetStateMachineApp().ApplyBarModes(m_view, propertyBar, touchBar);
}

void DrawStateMachine::UpdateActiveTool() {
    if (IDrawState* base = GetActiveBaseState()) GetStateMachineApp().SetActiveTool(m_view, base->GetStateIdString(), false);
    UpdateBarModes();
}

void DrawStateMachine::ResumeBarModeUpdates(bool apply) {
    // An unmatched resume is ignored: the count must not wrap and hold the bars for good.
    if (m_barModeSuspendCount == 0) return;
    --m_barModeSuspendCount;
    // After two suspends, only the second resume can apply the update. With apply false the
    // pending mark stays set for a later update.
    if (apply && m_barModeSuspendCount == 0 && m_barModeUpdatePending) UpdateBarModes();
}

GUID* DrawStateMachine::GetStateGuidFromId(GUID* out, uint32_t number) const {
    *out = StateGuidFromNumber(number);
    return out;
}

uint32_t DrawStateMachine::GetStateIdFromGuid(const GUID& id) const { return StateNumberFromGuid(id); }
