/*
 * Runs the file dialog for a symbol library and hands back the path the user chose. The incoming
 * path supplies the starting folder and, for an export, the proposed name. An export then
 * alternates between the dialog and the save target check until a target passes or the user
 * cancels, while an import takes the first answer.
 */
#include "AppFrameWork/Symbols/SymbolLibraryDialog.h"

#include "AppFrameWork/DocSave/SaveTargetChecks.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "ResourceLib/Resources.h"
#include "UtilUi/FileDialogs.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

constexpr unsigned kSaveOptions = 92;
constexpr unsigned kOpenOptions = 14;
constexpr int kTitleId = 31764;
constexpr int kFilterId = 31765;

// Gives null when there is no application, no active document, or one that is not a WQZDoc.
WQZDoc* ActiveDocument() {
    WQZApp* app = WQZApp::Get();
    return app ? dynamic_cast<WQZDoc*>(app->GetActiveDocument()) : nullptr;
}

}  // namespace

bool ImportExportSymbolLibrary(HWND owner, bool import, QvoString& path) {
    QvoFileDlgParams params;
    params.title = Framework::Resources::GetLegacyString(L"QZCore", kTitleId);
    params.defaultExtension = L"*.hvq";
    // The resource text goes before the bar, the pattern after it, and the double bar ends the
    // filter list.
    params.filter = Framework::Resources::GetLegacyString(L"QZCore", kFilterId) + L"|" + L"*.hvq" + L"||";
    params.owner = owner;
    const QvoString folder = SystemIO::Path::GetFolderName(path);
    const QvoString name = SystemIO::Path::GetFileName(path);
    // A folder that does not exist is left out, but an export still proposes the file name.
    if (!folder.IsEmpty() && SystemIO::Folder::Exists(folder)) params.initialFolder = folder;

    bool accepted = false;
    if (!import) {
        if (!name.IsEmpty()) params.fileName = name;
        params.options = kSaveOptions;
        accepted = QvoGetSaveFileName(params);
        // Without an active document the loop is skipped and the first accepted path stands.
        WQZDoc* document = accepted ? ActiveDocument() : nullptr;
        while (accepted && document && !params.chosenPaths.empty()) {
            QvoString target = params.chosenPaths.front();
            PreviousPathHolder previous;
            // Any result but 0 lets the target through. On 0 the dialog opens again, and a cancel
            // there clears "accepted" and ends the loop.
            if (CheckSaveTarget(document, target, previous, false) != 0) break;
            accepted = QvoGetSaveFileName(params);
        }
    } else {
        params.options = kOpenOptions;
        accepted = QvoGetOpenFileName(params);
    }
    if (accepted && !params.chosenPaths.empty()) path = params.chosenPaths.front();
    return accepted;
}
