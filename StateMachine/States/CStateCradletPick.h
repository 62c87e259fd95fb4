// Picks the container that receives the selection. Entering keeps the
// selection as the contents and deselects it; a press on a container, or
// on a shape that can become one's frame, places the contents inside it
// (DocumentContainers.h, one undo step; the container is selected) and
// leaves. A press elsewhere asks whether to keep picking (No leaves);
// Escape leaves with nothing placed and nothing selected; a command ends
// the pick and then runs in the state below.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateCradletPick : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE4);
    static constexpr const wchar_t* kCursor = L"8954c645-d898-debe-4ad6-67fbf09c080d";

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_SelectCradletContainer"; }
    bool OnMessage(const StateMessage& msg) override;

    const std::vector<WNodeHandle>& Contents() const noexcept { return m_contents; }

private:
    void OnPress(const StateMessage& msg);

    std::vector<WNodeHandle> m_contents;
};
