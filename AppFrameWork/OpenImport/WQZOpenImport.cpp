/*
 * Brings files into documents: opening one as a document of its own, importing into an existing
 * one, and placing dropped files at a point. The import paths meet in ImportIntoDocument, which
 * runs the filter manager and hands back its error code and reason, while its callers decide how a
 * failure is told. Dropped files pass through ImportFiles and the per-file placement step, which
 * comes back here through ImportFile. Dialog runner, color options, code page, last folder and
 * disabled filters live in one process-wide settings object shared by the static methods.
 */
#include "AppFrameWork/OpenImport/WQZOpenImport.h"

#include <mutex>
#include <optional>
#include <set>

#include "AppFrameWork/DocServices/DocumentMessages.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/FileErrorReport.h"
#include "AppFrameWork/OpenImport/ImportRecording.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "AppFrameWork/OpenImport/StartupArgumentApply.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "Win32/Environment.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/DocFileIO.h"
#include "Clipboard/QvoClip.h"
#include "Filter/WDrawFilterManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Win32/Clipboard.h"
#include "macros/MacroScriptWriter.h"

#include <sys/stat.h>

namespace {

struct OpenImportSettings {
    // Empty means that no options are set, which GetColorConversionOptions answers with null.
    std::optional<ColorConversionOptions> colorOptions;
    unsigned codePage = 1252;
    QvoString lastImportFolder;
    // A multiset, so that disabling counts: a filter disabled twice stays off until it has been
    // enabled twice.
    std::multiset<int> disabledFilters;
    WQZOpenImport::OpenDialogRunner dialog;
};

constexpr const wchar_t* kComponentSourceDropText = L"f8595523-9cf4-4a26-bb64-23b2c8b23fdf";
constexpr const wchar_t* kImportDialogTitleText = L"99fc1068-57af-47a4-b324-cc19d3e5f0be";

// The built-in text stands in when the resource lookup gives an empty string.
QvoString TextOf(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }

OpenImportSettings& Settings() {
    static OpenImportSettings settings;
    return settings;
}

}  // namespace

bool WQZOpenImport::ShowOpenDialog(OpenDialogResult& result) {
    // An installed runner replaces the built-in question completely, including the filling of the
    // result and the answer.
    if (Settings().dialog) return Settings().dialog(result);
    // The framework's file question (a console script answers it with
    // "answer file <path>"): one file, its full path as the only name.
    QvoString path;
    if (!Framework::FileDialog::AskOpenFile(L"Open Drawing", path)) return false;
    // Written in the form SplitNameList reads: a name ended by a zero, then an empty name that
    // ends the list.
    result.names.assign(path.c_str(), path.c_str() + path.length());
    result.names.push_back(L'\0');
    result.names.push_back(L'\0');
    return true;
}

void WQZOpenImport::SetOpenDialogRunner(OpenDialogRunner runner) { Settings().dialog = std::move(runner); }

// Takes one of three ways by the file's content: an empty file becomes a new drawing, a drawing
// file is opened by the application, and anything else is imported into a new document. The status
// receives an error code only on the import way; a null result from the other two leaves it at 0.
WQZDoc* WQZOpenImport::OpenFile(const QvoString& path, bool userControl, int fileTypeIndex, int, int* status,
                                const ColorConversionOptions* options, const QvoString& viewGuid) {
    QvoUtils::JournalStep("WQZOpenImport::OpenFile");
    if (status) *status = 0;
    WQZApp* app = WQZApp::Get();
    if (!app || path.IsEmpty()) return nullptr;
    WQZDoc* document = nullptr;
    // The size is tested first because an empty file has no content by which the later tests could
    // recognise it.
    if (TUZ_DDEIsZeroLengthFile(path)) {
        // An empty file is a new drawing that will be saved there.
        document = app->CreateDocument(QvoString(), viewGuid, false);
        if (document) {
            document->SetPathName(path);
            document->SetModifiedFlag(false);
            Hub().NotifyListeners(L"NewDocument");
        }
    } else if (FLTFileIsADrawFile(path)) {
        document = app->OpenDocumentFile(path, fileTypeIndex, options, viewGuid, !userControl);
    } else {
        // The new document is not announced yet. Listeners hear of it only after the import has
        // succeeded, so they never see one that is closed again below.
        document = app->CreateDocument(QvoString(), viewGuid, false);
        if (!document) return nullptr;
        int error = 0;
        QvoString filterReason;
        if (!ImportIntoDocument(document, path, &error, &filterReason)) {
            if (status) *status = error;
            // The filter's reason reaches the user; a failed import leaves no document.
            const QvoString reason = OpenFailure::ReasonBeforeReading(path);
            // The reasons go from the most basic to the most specific: a path that cannot be read,
            // then a format no filter takes, then the filter's own words. A missing file is thus
            // called missing even when the import failed with another code.
            OpenFailure::Report(path, !reason.IsEmpty()                 ? reason
                                      : error == WIO_FORMAT_UNSUPPORTED ? OpenFailure::NotNativeReason()
                                                                        : OpenFailure::DamagedReason(filterReason));
            document->Close(0);
            return nullptr;
        }
        // Only a file matching the exchange pattern lends the document its path and leaves it
        // marked unmodified. For other imported formats no path is set here, so the document is
        // not tied to the source file.
        if (DoesFileTypeMatch(path, kExchangeFilePattern)) {
            document->SetPathName(path);
            document->SetModifiedFlag(false);
        }
        Hub().NotifyListeners(L"NewDocument");
    }
    // Reached by each of the three ways, but only with a document, so the welcome screen is not
    // told to close after a failed open.
    if (document) Hub().NotifyListeners(L"SignalWelcomeScreenClose");
    return document;
}

// Imports one file through the document's filter manager. It shows no message of its own: the
// error code and the reason go to the caller through the optional pointers.
bool WQZOpenImport::ImportIntoDocument(WQZDoc* document, const QvoString& path, int* error, QvoString* reason) {
    QvoUtils::JournalStep("WQZOpenImport::ImportIntoDocument");
    if (error) *error = 0;
    WDrawFilterManager* filters = WDrawFMHandler::GetDrawFMHandle(document);
    if (!filters) {
        if (error) *error = WIO_BAD_ARGUMENT;
        return false;
    }
    // The manager takes the file from its clip data, so the name has to be set before Import runs.
    filters->SetClipDataFileName(path);
    std::vector<WNodeHandle> nodes;
    int result = filters->Import(&nodes);
    // Called for a failed import as well, before the result is looked at.
    filters->EndImport();
    // The manager is released on every way out.
    std::unique_ptr<WDrawFilterManager, void (*)(WDrawFilterManager*)> release(filters,
                                                                               &WDrawFMHandler::ReleaseDrawFMHandle);
    if (result != WIO_OK) {
        if (error) *error = result;
        // Copied out while the manager is still held; it is released only when the function
        // returns.
        if (reason) *reason = filters->GetClipData().errorMessage;
        return false;
    }
    // A recorded macro repeats the import with the same options.
    if (MacroRecorder::GetActiveScriptWriter())
        RecordImportStatements(filters, document, path, filters->GetClipDataFilterID(), false, 0, 0, nodes, false);
    return true;
}

int WQZOpenImport::ImportFile(WQZDoc* document, const QvoString& path, int, int, int* error, QvoString* reason) {
    if (error) *error = 0;
    // An empty file counts as imported although nothing is added. The test comes before the
    // document is made, so no blank document appears for it.
    if (TUZ_DDEIsZeroLengthFile(path)) return 1;
    if (!document) {
        WQZApp* app = WQZApp::Get();
        document = app ? app->CreateDocument(QvoString(), QvoString(), false) : nullptr;
        if (!document) return 0;
        Hub().NotifyListeners(L"NewDocument");
    }
    int code = 0;
    bool imported = ImportIntoDocument(document, path, &code, reason);
    // When the import gives no code of its own, a general read error takes its place, so that the
    // caller does not find 0 after a failure.
    if (!imported && error) *error = code ? code : WIO_READ_ERROR;
    return imported ? 1 : 0;
}

void WQZOpenImport::SetColorConversionOptions(const ColorConversionOptions* options) {
    if (options) Settings().colorOptions = *options;
    else Settings().colorOptions.reset();
}

// The pointer leads into the shared settings, so it is good only until the options are cleared,
// and a later set changes the values behind it.
const ColorConversionOptions* WQZOpenImport::GetColorConversionOptions() {
    return Settings().colorOptions ? &*Settings().colorOptions : nullptr;
}

void WQZOpenImport::SetCodePage(unsigned codePage) { Settings().codePage = codePage; }
unsigned WQZOpenImport::GetCodePage() { return Settings().codePage; }

void WQZOpenImport::DisableFilter(int filterId) { Settings().disabledFilters.insert(filterId); }

void WQZOpenImport::EnableFilter(int filterId) {
    auto it = Settings().disabledFilters.find(filterId);
    // Erasing by iterator removes a single entry. Erasing by value would drop all entries of that
    // filter and undo the disabling of other callers too. Enabling a filter that is not disabled
    // does nothing.
    if (it != Settings().disabledFilters.end()) Settings().disabledFilters.erase(it);
}

bool WQZOpenImport::IsFilterEnabled(int filterId) { return Settings().disabledFilters.count(filterId) == 0; }

// Splits a zero-separated list. With namesAreFull false, "/art/x", "a", "b" gives "/art/a" and
// "/art/b": the first entry supplies only the folder and is not returned itself. A last name
// without its closing zero is not taken.
std::vector<QvoString> WQZOpenImport::SplitNameList(const std::vector<wchar_t>& names, bool namesAreFull) {
    std::vector<QvoString> entries;
    size_t start = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != L'\0') continue;
        if (i == start) break;  // the empty name ends the list
        entries.emplace_back(names.data() + start, i - start);
        start = i + 1;
    }
    std::vector<QvoString> paths;
    if (entries.empty()) return paths;
    // One entry: it is the full path of the one file chosen.
    if (entries.size() == 1) return entries;
    // The cut keeps the separator, so the names can be appended directly. Without a separator the
    // folder is empty and the names stay as they are.
    size_t cut = entries[0].view().find_last_of(L"\\/:");
    QvoString folder = cut == std::wstring_view::npos ? QvoString() : entries[0].Left(cut + 1);
    for (size_t i = 1; i < entries.size(); ++i) paths.push_back(namesAreFull ? entries[i] : folder + entries[i]);
    return paths;
}

// True only for a regular file that exists and has no bytes; a missing path, a folder or a device
// gives false.
bool TUZ_DDEIsZeroLengthFile(const QvoString& path) {
    struct stat st{};
    return !path.IsEmpty() && ::stat(path.ToUtf8().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

int GetImportFilterForClipboardFormat(unsigned clipboardFormat) {
    struct Row {
        unsigned format;
        int filterId;
    };
    // Built once, on first use (thread-safe static).
    static const std::vector<Row> table = {
        {QvoClip::formats::EPS(), 1289},
        {QvoClip::formats::PDF(), 1333},
        // TODO: the clipboard layer's getter of scalable vector graphics data.
        {RegisterClipboardFormatW(L"image/svg+xml"), 1345},
        {QvoClip::formats::PNG(), 802},
        {QvoClip::formats::TIFF(), 772},
    };
    // Registering a format can fail with 0, which would then stand in the table. Refusing 0 here
    // keeps an invalid format from matching such a row.
    if (clipboardFormat == 0) return 0;
    for (const Row& row : table)
        if (row.format == clipboardFormat) return row.filterId;
    return 0;
}

// Wraps plain paths in records without a component source or watermark, so ImportFiles asks no
// question and no text is stored on the placed objects.
bool WQZOpenImport::ImportFilesAt(WQZView* view, const std::vector<QvoString>& paths, long x, long y) {
    if (paths.empty()) return false;
    std::vector<DroppedFileRecord> files;
    for (const QvoString& path : paths) {
        DroppedFileRecord file;
        file.path = path;
        files.push_back(file);
    }
    int placed = 0;
    return ImportFiles(view, files, x, y, 0, 0, &placed, files.size() == 1) != 0;
}

// Handles each file on its own: a refused or declined one is skipped and the rest still go in. The
// answer is 1 when at least one file was taken, not the number of files.
int WQZOpenImport::ImportFiles(WQZView* view, const std::vector<DroppedFileRecord>& files, long x, long y, int, int,
                               int* handedToPlacement, bool singleFileFlag) {
    if (handedToPlacement) *handedToPlacement = 0;
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    if (!document) return 0;
    // TODO: the document's drop-placement mode and a text frame under the
    // point hand all files to the interactive placement of dropped files
    // (FilterImportableDropFiles, FindTextFrameAtPoint) once the states offer it.
    const bool single = singleFileFlag && files.size() == 1;
    int taken = 0;
    for (const DroppedFileRecord& file : files) {
        FLTTrackFileFormatUse(file.path);
        // This test can pass on the extension alone, so a missing file with a known extension gets
        // through and is reported by the placement step instead.
        if (!IsFileImportable(file.path)) {
            const QvoString reason = OpenFailure::ReasonBeforeReading(file.path);
            OpenFailure::Report(file.path, reason.IsEmpty() ? OpenFailure::NotNativeReason() : reason);
            continue;
        }
        // The question comes only for a file with a component source and only while its warning is
        // enabled. With the warning off, the file goes in unasked; any answer but OK skips it
        // without an error.
        if (!file.component.IsEmpty() &&
            Framework::WarningManager::GetWarningEnabled(DocumentMessages::kComponentWarningName) &&
            AskUser(TextOf(kComponentSourceDropText, L"The file carries a component source. Import it?"), 1,
                    DocumentMessages::kComponentWarningName) != kAnswerOk)
            continue;
        // A file that does not go in says why itself.
        if (ApplyStartupArgumentToDocument(view, file, double(x), double(y), true, single)) taken = 1;
    }
    if (taken) {
        // Zero means that no import has been noted yet, so the time of the first one is kept and
        // later imports do not move it.
        if (document->GetFirstImportTime() == 0) document->SetFirstImportTime(LocalFileTimeNow100ns());
        document->SetModifiedFlag(true);
    }
    return taken;
}

bool WQZOpenImport::IsFileImportable(const QvoString& path) {
    // The file is sensed only when its extension names no filter, which spares reading it in the
    // common case.
    return FLTGetFilterIdFromExtension(path, false) != FILTER_UNKNOWN || FLTAutosenseFile(path) != FILTER_UNKNOWN;
}

QvoString WQZOpenImport::GetLastImportFolder() { return Settings().lastImportFolder; }
void WQZOpenImport::SetLastImportFolder(const QvoString& folder) { Settings().lastImportFolder = folder; }

bool WQZOpenImport::RunImportDialog(ImportDialogResult& result) {
    result = ImportDialogResult{};
    constexpr int kDialogHiddenFilter = 1314;
    // Hidden only while the question is open. The matching EnableFilter stands before the early
    // return, so a cancelled dialog does not leave the filter disabled.
    DisableFilter(kDialogHiddenFilter);
    QvoString path = GetLastImportFolder();
    const bool chosen = Framework::FileDialog::AskOpenFile(TextOf(kImportDialogTitleText, L"Import"), path) &&
                        !path.IsEmpty();
    EnableFilter(kDialogHiddenFilter);
    if (!chosen) return false;
    result.files = {path};
    // The extension decides first; sensing the file is the fallback, and the id can still be
    // FILTER_UNKNOWN after both.
    result.filterId = FLTGetFilterIdFromExtension(path, false);
    if (result.filterId == FILTER_UNKNOWN) result.filterId = FLTAutosenseFile(path);
    // Code page and folder are remembered only after a file was chosen, so cancelling leaves both
    // as they were.
    SetCodePage(GetACP());
    SetLastImportFolder(SystemIO::Path::AddBackslash(SystemIO::Path::GetFolderName(path)));
    return true;
}

// Imports the chosen files straight into the view's document, without the placing on a point that
// ImportFiles does. Each failure is reported for its file and the loop goes on; the result is 1
// when at least one went in.
int WQZOpenImport::ImportWithRequest(WQZView* view, int) {
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    if (!document) return 0;
    ImportDialogResult chosen;
    if (!RunImportDialog(chosen)) return 0;
    int imported = 0;
    for (const QvoString& file : chosen.files) {
        int error = 0;
        if (ImportIntoDocument(document, file, &error)) {
            imported = 1;
        } else {
            ReportFileError(error == WIO_FORMAT_UNSUPPORTED ? 5 : 2, file);
        }
    }
    return imported;
}

// Counts by walking down the tree; the starting node itself is not counted. Groups, layers and
// pages are entered but add nothing themselves: a layer with one loose object and a group of three
// gives 4. Children of other kinds, or without data, are passed over together with what lies below
// them.
int CountObjectsBelow(const CDrawModel& model, const WNodeHandle& node) {
    int count = 0;
    for (const WNodeHandle& child : model.GetChildren(node)) {
        const NodeData* data = model.GetData(child);
        if (!data) continue;
        switch (data->treeType) {
        case TREE_OBJECT: ++count; break;
        case TREE_GROUP:
        case TREE_LAYER:
        case TREE_PAGE: count += CountObjectsBelow(model, child); break;
        default: break;
        }
    }
    return count;
}
