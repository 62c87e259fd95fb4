/*
 * Writes opened and created documents to the macro recorder as script statements. Each function
 * fetches the recorder, emits the call with its arguments in the order the script will have them,
 * and then tells the recorder which document the statement was about. Opening has two forms,
 * chosen by whether the document carries source colour profiles.
 */
#include "AppFrameWork/QZApp/DocumentRecording.h"

#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/IDrawMacroRecorder.h"

namespace {

// Null without an application or a recorder; the callers then return without writing.
IDrawMacroRecorder* Recorder() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetMacroRecorder() : nullptr;
}

// Runs after EndStatement in both recording functions, so the document is reported once the
// statement's text is complete.
void TellRecorderOfDocument(IDrawMacroRecorder& recorder, WQZDoc* document) {
    recorder.DocumentTargeted(document);
    recorder.DocumentActivated(document);
    recorder.StatementCompleted(document);
}

}  // namespace

void RecordOpenDocument(WQZDoc* document, const QvoString& path) {
    IDrawMacroRecorder* recorder = Recorder();
    if (!recorder) return;
    const ColorConversionOptions* options = document ? document->GetColorConversionOptions() : nullptr;
    // A null document or missing options also lead to the plain form.
    if (!options || !options->HasSourceProfiles()) {
        recorder->BeginStatement();
        recorder->MethodName(L"OpenDocument");
        recorder->BeginArgumentList();
        recorder->StringArgument(path);
        recorder->EndStatement();
    } else {
        recorder->CreateStructure(L"CreateStructOpenOptions", L"openopt", L"StructOpenOptions");
        // The structure is created and filled before the statement begins, since the call refers
        // to it by its variable name.
        recorder->AssignMember(L"openopt", L"ColorConversionOptions.SourceColorProfileList",
                               JoinProfileList(options->sourceProfiles));
        // Target profiles are optional and are written only beside source profiles; on their own
        // they do not lead to this branch.
        if (options->HasTargetProfiles())
            recorder->AssignMember(L"openopt", L"ColorConversionOptions.TargetColorProfileList",
                                   JoinProfileList(options->targetProfiles));
        recorder->BeginStatement();
        recorder->MethodName(L"OpenDocumentEx");
        recorder->BeginArgumentList();
        recorder->StringArgument(path);
        recorder->VariableArgument(L"openopt");
        recorder->EndStatement();
    }
    TellRecorderOfDocument(*recorder, document);
}

void RecordCreateDocumentFromTemplate(WQZDoc* document, const QvoString& path, bool withContents) {
    IDrawMacroRecorder* recorder = Recorder();
    if (!recorder) return;
    recorder->BeginStatement();
    recorder->MethodName(L"CreateDocumentFromTemplate");
    recorder->BeginArgumentList();
    recorder->StringArgument(path);
    recorder->BoolArgument(withContents);
    recorder->EndStatement();
    TellRecorderOfDocument(*recorder, document);
}

