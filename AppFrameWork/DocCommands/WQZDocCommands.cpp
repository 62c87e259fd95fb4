// The document's edit commands: undo, redo, copy, cut and paste.
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/EditCommandDispatch.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "ToolBase/EditCommands.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/StateMachineFunctions.h"
#include "DocEngine/TransactionKinds.h"
#include "services/Clipboard/OleDrag.h"

namespace {

bool g_pasting = false;

struct PastingScope {
    PastingScope() { g_pasting = true; }
    ~PastingScope() { g_pasting = false; }
};

// The active view when it shows the document.
WQZView* ViewShowing(WQZDoc& document) {
    WQZView* view = GetActiveQZView();
    return view && view->GetDrawlibDocument() == &document ? view : nullptr;
}

void RecordMethod(WQZDoc& document, const wchar_t* method) {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    IDrawMacroRecorder* recorder = app ? app->GetMacroRecorder() : nullptr;
    if (!recorder) return;
    recorder->BeginStatement();
    recorder->MethodName(method);
    recorder->EndStatement();
    recorder->StatementCompleted(&document);
}

}  // namespace

void SendEditCommand(WQZDoc& document, uint32_t command) {
    if (WQZView* view = ViewShowing(document); view && view->GetStateMachine().GetState(0)) {
        view->GetStateMachine().SendStateMessage(command, 0, 0, nullptr);
        return;
    }
    SMRunEditCommand(&document, command);
}

bool WQZDoc::IsPasting() { return g_pasting; }

void WQZDoc::OnUndo() {
    // A temporary state in its own modes keeps the history as it is.
    const int temporary = BaseDrawState::GetTemporaryStateMode();
    if (temporary != 0 && temporary != 4) return;
    SendEditCommand(*this, EditCommand::kUndo);
    RecordMethod(*this, L"Undo");
}

void WQZDoc::OnRedo() {
    SendEditCommand(*this, EditCommand::kRedo);
    RecordMethod(*this, L"Redo");
}

bool WQZDoc::OnCopy() {
    RecordMethod(*this, L"Copy");
    return CopyObjectToClipboard(this, 0, nullptr);
}

bool WQZDoc::OnCut() {
    RecordMethod(*this, L"Cut");
    // What the clipboard did not take stays in the drawing.
    const bool copied = CopyObjectToClipboard(this, 0, nullptr);
    if (copied) SMDelStandardResponse(this, 1, TransactionUndoName(TransactionKind::kCut));
    // The states hear of the cut after it; none of them deletes on it, so a
    // failed copy still deletes nothing.
    if (WQZView* view = ViewShowing(*this)) view->GetStateMachine().SendStateMessage(EditCommand::kCut, 0, 0, nullptr);
    return copied;
}

bool WQZDoc::OnPaste() {
    WQZView* view = IsPasteInView() ? ViewShowing(*this) : nullptr;
    bool pasted = false;
    {
        PastingScope pasting;
        if (!view) {
            pasted = PasteClipboardIntoDocument(this);
        } else {
            const RECT client = view->GetRememberedClientRect();
            const DocumentPoint centre =
                view->DeviceToDocument((client.left + client.right) / 2, (client.top + client.bottom) / 2);
            pasted = PasteClipboardIntoDocument(this, &centre);
        }
    }
    RecordMethod(*this, L"Paste");
    return pasted;
}
