// The page sorter view.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawViewComponent.h"

class CStateViewPageSorter : public IDrawState,
                             public IDrawStateHint,
                             public IStateQuickPan,
                             public IStatePropertyBar,
                             public BaseStateTouchBar {
public:
    static constexpr GUID kStateId = GUID{0x6D964003, 0x19ED, 0x11D4, {0xB6, 0xF6, 0x00, 0x90, 0x27, 0x58, 0x6C, 0x74}};

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_PageSorter"; }
    // The page sorter never lets a quick pan start over it.
    bool QuickPanConsent() const override { return false; }
    QvoString GetPropertyBarId() const override { return L"6c03e767-a719-4b3c-8e58-1bb3f19aa8c8"; }
    QvoString GetTouchBarId() const override { return L"9e0a3846-800e-462b-9b75-45b6305f15f2"; }

    // Pointer messages go to the view's page-sorter manager; entering and
    // leaving switch the view into and out of the sorter; the page commands
    // (34010 insert after, 34011 insert before, 34012 delete, 34017 turn)
    // act on the sorter's pages; undo and redo stay within the page changes.
    bool OnMessage(const StateMessage& msg) override;

private:
    void Enter(const StateMessage& msg);
    void Leave(const StateMessage& msg);

    std::vector<WNodeHandle> m_savedSelection;
    uint32_t m_savedStateFlags = 0;
};
