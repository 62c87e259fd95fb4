#include "StateMachine/States/CStateWritingTools.h"

#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"
#include "writingtools/WritingToolsSession.h"

int CStateWritingTools::ToolForCommand(uint64_t command) {
    if (command == kThesaurusCommand) return WritingToolsSession::kThesaurus;
    if (command == kGrammarCommand) return WritingToolsSession::kGrammar;
    return WritingToolsSession::kSpelling;
}

bool CStateWritingTools::PassesOn(uint32_t message, uint64_t wParam) {
    switch (message) {
    case 81:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case 16386:
    case 16387:
    case 16396:
    case 16433:
    case 33198:
    case 33199:
    case 39205:
    case 39208:
    case 39209:
    case 39211:
    case 39212:
    case 39213:
    case 39214:
    case 39216:
        return true;
    case WM_CHAR:
        return wParam != L' ';
    default:
        return message >= 512 && message <= 518;
    }
}

void CStateWritingTools::Enter(const StateMessage& msg) {
    WritingToolsSession& session = WritingToolsSession::Instance();
    // One tool at a time: a running one ends first.
    if (session.IsActive()) session.Close();
    const bool started = session.Run(ToolForCommand(msg.wParam), true, msg.view ? msg.view->GetDrawlibDocument() : nullptr);
    // The headless tool window is modal: once the run returns with no tool
    // left running, the state has nothing more to hold.
    if (!started || !session.IsActive()) LeaveActiveState(msg.view);
}

bool CStateWritingTools::OnMessage(const StateMessage& msg) {
    switch (msg.message) {
    case SM_ENTER:
        Enter(msg);
        return true;
    case SM_EXIT:
        IDrawState::OnMessage(msg);
        WritingToolsSession::Instance().Close();
        return true;
    default:
        if (PassesOn(msg.message, msg.wParam)) return IDrawState::OnMessage(msg);
        return true;
    }
}
