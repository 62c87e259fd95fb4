/*
 * Moves styles between a document and style sheet files. An export writes the requested file and,
 * when it saves the whole document, the default style sheet as well. An import takes either the
 * styles alone, or the styles and objects inside one transaction group that is cancelled if either
 * part fails. The document's current style sheet name is set only after the requested read or
 * write has succeeded.
 */
#include "AppFrameWork/StyleSheets/StyleSheetFiles.h"

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZDoc2/ColorProfileReconciliation.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawStyles.h"
#include "Filter/FilterImport.h"
#include "Filter/FilterIds.h"
#include "ResourceLib/Resources.h"
#include "Styles/StyleSheets.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace {

constexpr const wchar_t* kStyleSheetUnreadableText = L"6f3c2a1e-9b84-4d7a-a5e2-3c1d0b9f8e76";

void ReportUnreadable(const QvoString& path, const QvoString& why) {
    QvoString text = Framework::Resources::GetString(kStyleSheetUnreadableText);
    // Stands in when the resource has no text. Either text is used as a format with the path as
    // its one argument, so it must hold a single %ls.
    if (text.IsEmpty()) text = L"The style sheet %ls cannot be read.";
    ShowUserError(QvoString::Format(text.c_str(), path.c_str()) + (why.IsEmpty() ? QvoString() : L" (" + why + L")"));
}

// Makes the written styles the application's default style sheet.
bool SaveToDefaultStyleSheet(WQZDoc* document) {
    QvoUtils::JournalStep("SaveToDefaultStyleSheet");
    return STYWriteStyleSheetFile(document, DefaultStyleSheetPath());
}

}  // namespace

QvoString DefaultStyleSheetPath() {
    // The name always comes from the RGB colour model, so the default style sheet is one file
    // whatever the document's colours are.
    return SystemIO::Path::Combine(SystemIO::UserFolders::Config(),
                                   STY2GetDefaultStyleSheetName(StyleColorModel::RGB) + L".pxs");
}

bool SaveAsDefaultStyleSheet(WQZDoc* document, const QvoString& path, bool stylesOnly) {
    if (!document || path.IsEmpty()) return false;
    QvoString error;
    const bool written =
        stylesOnly ? STYWriteStyleSheetFile(document, path, &error) : WIOSaveTuzmarFile(document, path) == WIO_OK;
    if (!written) return false;
    document->SetCurStyleSheetName(path);
    // The result is not looked at: the return value speaks for the requested path, which is
    // already written here.
    if (!stylesOnly) SaveToDefaultStyleSheet(document);
    return true;
}

// The unnamed parameters have no effect on the import; only the document, the path and stylesOnly
// are used.
int ImportStyleSheetFromDocumentFile(WQZDoc* document, const QvoString& path, int, int, bool, bool stylesOnly,
                                     QvoUtl::ITaskProgress*) {
    if (!document) return 0;
    QvoString error;
    if (stylesOnly) {
        if (!LogImportStyleSheet(document, path, {true, true, true, true}, 0, &error)) {
            ReportUnreadable(path, error);
            return 0;
        }
        document->SetCurStyleSheetName(path);
        return 1;
    }
    // The file's objects and its styles arrive as one step.
    CTransactionGrouper group(document->GetTransactionMgr(), L"Import Style Sheet");
    // Nothing has been imported yet, so a group that cannot start leaves the document as it was
    // and shows no message.
    if (!group.Start()) return 0;
    if (!LogImportStyleSheet(document, path, {true, true, true, true}, 0, &error)) {
        group.Cancel();
        ReportUnreadable(path, error);
        return 0;
    }
    FilterImportOptions options;
    options.filterId = FILTER_DRAWING;
    FilterImportResult imported = FLTImportFile(document, path, options);
    // A style sheet without objects is still a style sheet.
    if (!imported.ok() && imported.status != WIO_FORMAT_UNSUPPORTED) {
        // The cancel also takes back the styles imported just before, so the document does not
        // keep half of the file.
        group.Cancel();
        ReportUnreadable(path, imported.error);
        return 0;
    }
    group.Commit();
    // Runs after the commit, when the imported objects are settled, and is skipped when the file
    // brought styles only.
    if (!imported.nodes.empty())
        document->ReconcileColorProfiles(kReconcileStyleSheet, path, nullptr, &imported.nodes);
    document->SetCurStyleSheetName(path);
    return 1;
}
