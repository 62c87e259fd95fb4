// The document commands that run the writing tools: a running tool is
// closed first, then the one asked for runs on the document's text.
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "writingtools/WritingToolsSession.h"

namespace {

void RunWritingTool(int kind, WQZDoc* document) {
    WritingToolsSession& session = WritingToolsSession::Instance();
    session.Close();
    session.Run(kind, false, document);
}

}  // namespace

void WDocCommandsDS::OnSpellChecker() {
    if (WQZDoc* document = GetDocument()) RunWritingTool(WritingToolsSession::kSpelling, document);
}
void WDocCommandsDS::OnThesaurus() {
    if (WQZDoc* document = GetDocument()) RunWritingTool(WritingToolsSession::kThesaurus, document);
}
void WDocCommandsDS::OnGrammar() {
    if (WQZDoc* document = GetDocument()) RunWritingTool(WritingToolsSession::kGrammar, document);
}

int WDocCommandsDS::IsSpellCheckAvailable() { return WritingToolsSession::Instance().IsToolAvailable(4) ? 1 : 0; }
int WDocCommandsDS::IsVerbistoAvailable() { return WritingToolsSession::Instance().IsToolAvailable(3) ? 1 : 0; }
int WDocCommandsDS::IsThesaurusAvailable() { return WritingToolsSession::Instance().IsToolAvailable(2) ? 1 : 0; }
