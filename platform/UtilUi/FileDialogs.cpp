/*
 * Both dialogs run through one helper that builds a starting path, asks the framework and rewrites
 * chosenPaths, which ends up empty on refusal.
 */
#include "UtilUi/FileDialogs.h"

#include "Framework/MessageBox.h"
#include "Utilities/Path.h"

namespace {

bool Ask(QvoFileDlgParams& params, bool save) {
    // The starting path as the dialog would show it.
    QvoString path = params.fileName;
    // Joined only when both parts exist; a folder without a proposed name is not passed on.
    if (!params.initialFolder.IsEmpty() && !path.IsEmpty())
        path = SystemIO::Path::Combine(params.initialFolder, path);
    const bool accepted =
        save ? Framework::FileDialog::AskSaveFile(params.title, path) : Framework::FileDialog::AskOpenFile(params.title, path);
    params.chosenPaths.clear();
    if (accepted && !path.IsEmpty()) params.chosenPaths.push_back(path);
    return accepted && !path.IsEmpty();
}

}  // namespace

bool QvoGetOpenFileName(QvoFileDlgParams& params) { return Ask(params, false); }
bool QvoGetSaveFileName(QvoFileDlgParams& params) { return Ask(params, true); }
