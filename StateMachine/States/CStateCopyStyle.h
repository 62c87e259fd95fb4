// Picks the object whose style, effect or properties are copied onto the
// selection. The command pushes the state with its number as the message
// and the kind of copy as wParam; copy properties (33558) first asks in
// the copy-properties dialog which properties, unless lParam 1 asks for
// the fill alone. A click on an object copies from it and ends the mode;
// a click on empty space copies nothing. Escape ends the mode.
#pragma once

#include <cstdint>

#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"

class CStateCopyStyle : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCAC);
    static constexpr uint32_t kCopyProperties = 33558;
    // Copies an effect from the picked object (wParam: the effect's copy kind).
    static constexpr uint32_t kCopyEffect = 34656;
    // Asks whether to go on; a "no" ends the mode (wParam: the question's legacy text number).
    static constexpr uint32_t kConfirmCancel = 34712;

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool OnMessage(const StateMessage& msg) override;

private:
    void Start(const StateMessage& msg);
    void BeginPicking(const StateMessage& msg);
    void Pick(const StateMessage& msg);
    void End(const StateMessage& msg);

    uint32_t m_command = 0;  // the message that started the pick
    uint64_t m_kind = 0;     // the kind of copy
    uint32_t m_properties = 0;
    bool m_picking = false;
};
