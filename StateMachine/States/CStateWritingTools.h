// Holds the view while a writing tool (spelling, grammar, thesaurus) runs
// on the document's text: entering runs the tool the entering command
// names, leaving ends the run (its changes are then logged as steps).
// Scrolling, zooming and commands keep working; a typed space does nothing.
#pragma once

#include <cstdint>

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateWritingTools : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCF5);
    // The commands that enter the state (wParam of SM_ENTER).
    static constexpr uint64_t kSpellingCommand = 33633;
    static constexpr uint64_t kThesaurusCommand = 33638;
    static constexpr uint64_t kGrammarCommand = 33674;

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool OnMessage(const StateMessage& msg) override;

    // The session's tool kind for the entering command: any other than the
    // thesaurus's or the grammar checker's runs the spelling checker.
    static int ToolForCommand(uint64_t command);
    // The messages passed to the standard response while a tool runs.
    static bool PassesOn(uint32_t message, uint64_t wParam);

private:
    void Enter(const StateMessage& msg);
};
