// The interface through which the tool libraries and the interactive states
// drive a view's drawing state machine.
#pragma once

#include <cstdint>

#include "ToolBase/IDrawState.h"

class IStateMessageObserver;

class IDrawStateMachine {
public:
    virtual ~IDrawStateMachine() = default;

    virtual void Start() = 0;
    // Delivers the message with the machine's view; stateId may be null.
    virtual int SendStateMessage(uint32_t message, uint64_t wParam, int64_t lParam, const GUID* stateId) = 0;
    // Returns the number of background states.
    virtual int DispatchStateMessage(const IDrawState::StateMessage& msg) = 0;
    virtual bool PushState(const GUID& id, uint64_t wParam, int64_t lParam, uint32_t message) = 0;
    virtual bool PopState(const GUID* stateId, uint64_t wParam, int64_t lParam, uint32_t message) = 0;
    virtual void ExitState(const GUID* stateId, uint64_t wParam, int64_t lParam) = 0;
    virtual void CancelState() = 0;
    virtual bool EnterState(const GUID& id, uint64_t wParam = 0, int64_t lParam = 0) = 0;
    virtual GUID* ExitActiveState(GUID* out, const GUID* stateId, int64_t lParam) = 0;
    virtual GUID* SendToActiveState(GUID* out, uint64_t wParam, int64_t lParam, uint32_t message) = 0;
    virtual bool ReturnToPreviousBaseState() = 0;
    virtual bool TogglePickState() = 0;
    // depth 0 is the top of the stack.
    virtual IDrawState* GetState(int depth) const = 0;
    virtual IDrawState* GetActiveBaseState() = 0;
    virtual int GetStackDepth() const = 0;
    virtual void SetStateFlags(uint32_t flags) = 0;
    virtual uint32_t GetStateFlags() const = 0;
    virtual bool AddBackgroundState(const GUID& id) = 0;
    virtual bool RemoveBackgroundState(const GUID& id) = 0;
    // Created on first use; null when no factory knows the GUID.
    virtual IDrawState* FindState(const GUID& id) = 0;
    virtual void UpdateBarModes() = 0;
    virtual void UpdateActiveTool() = 0;
    virtual void SuspendBarModeUpdates() = 0;
    virtual void ResumeBarModeUpdates(bool apply) = 0;
    virtual GUID* GetStateGuidFromId(GUID* out, uint32_t number) const = 0;
    virtual uint32_t GetStateIdFromGuid(const GUID& id) const = 0;
    // Sees each message before it is delivered; not owned.
    virtual void SetMessageObserver(IStateMessageObserver* observer) = 0;
};

class IStateMessageObserver {
public:
    virtual ~IStateMessageObserver() = default;
    virtual void OnStateMessage(const IDrawState::StateMessage& msg) = 0;
};
