// The document commands that run the writing tools: a running tool is
// closed first, then the one asked for runs on the document's text. On
// text edited on the canvas it runs there at once; otherwise the active
// view holds the writing-tools state while it runs.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "StateMachine/States/CStateWritingTools.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "ToolBase/IDrawStateMachine.h"
#include "writingtools/WritingToolsSession.h"

namespace {

void RunWritingTool(uint64_t command, WQZDoc* document) {
    WritingToolsSession& session = WritingToolsSession::Instance();
    session.Close();
    WQZView* view = GetActiveQZView();
    IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
    const bool ownView = machine && view->GetDrawlibDocument() == document;
    if (!IsCurrentEditTextFrame(document) && ownView &&
        machine->PushState(CStateWritingTools::kStateId, command, 0, SM_ENTER))
        return;
    session.Run(CStateWritingTools::ToolForCommand(command), false, document);
}

}  // namespace

void WDocCommandsDS::OnSpellChecker() {
    if (WQZDoc* document = GetDocument()) RunWritingTool(CStateWritingTools::kSpellingCommand, document);
}
void WDocCommandsDS::OnThesaurus() {
    if (WQZDoc* document = GetDocument()) RunWritingTool(CStateWritingTools::kThesaurusCommand, document);
}
void WDocCommandsDS::OnGrammar() {
    if (WQZDoc* document = GetDocument()) RunWritingTool(CStateWritingTools::kGrammarCommand, document);
}

int WDocCommandsDS::IsSpellCheckAvailable() { return WritingToolsSession::Instance().IsToolAvailable(4) ? 1 : 0; }
int WDocCommandsDS::IsVerbistoAvailable() { return WritingToolsSession::Instance().IsToolAvailable(3) ? 1 : 0; }
int WDocCommandsDS::IsThesaurusAvailable() { return WritingToolsSession::Instance().IsToolAvailable(2) ? 1 : 0; }
