/*
 * Writes the drawing to foreign file formats, by dialog or by mail. The dialog exports restart the
 * pick state, refuse an empty drawing, ask until a file passes the check, and then write through
 * the external exporter or the built-in filters. Mail asks nothing: it writes a JPEG to the
 * temporary folder, records the path in a process-wide list and hands the file to the mail
 * program.
 */
#include "AppFrameWork/FileCommands/DocumentExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "AppFrameWork/DocSave/SaveTargetChecks.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/FileCommands/CommandPreparation.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "AppFrameWork/DocSave/SaveRecord.h"
#include "Filter/FilterExport.h"
#include "Filter/FilterIds.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"
#include "services/SendTo/SendByMail.h"

namespace {

constexpr const wchar_t* kNothingToExportText = L"e9fa7cb4-84e9-4f15-a8e0-b77374d7252e";
// The automation query fired before an export; an answer of 1 cancels it.
constexpr long kDocBeforeExportQuery = 4;
constexpr size_t kLongestMailName = 64;

// Returns a reference so that SetExternalExporter can assign through it. The pointer is not owned:
// whoever registers an exporter must keep it alive or set null before destroying it.
IExternalExporter*& ExternalExporter() {
    static IExternalExporter* exporter = nullptr;
    return exporter;
}

// The mail files this process made, removed when it ends.
class MailFiles {
public:
    static MailFiles& Instance() {
        // Built when the first mail file is added and destroyed at normal process exit. The files
        // stay until then because the mail program may still read them after the command has
        // returned.
        static MailFiles files;
        return files;
    }
    void Add(const QvoString& path) {
        std::lock_guard lock(m_mutex);
        m_paths.push_back(path);
    }
    ~MailFiles() {
        for (const QvoString& path : m_paths) ::unlink(path.ToUtf8().c_str());
    }

private:
    std::mutex m_mutex;
    std::vector<QvoString> m_paths;
};

bool NothingToExport(WQZDoc& document) {
    if (FLTAnythingToExport(&document, false)) return false;
    ShowUserError(Framework::Resources::GetString(kNothingToExportText));
    return true;
}

// The formats an export offers: every foreign format that can be written.
std::vector<int> ExportFilters() {
    std::vector<int> filters;
    for (const FilterInfo& info : FLTGetFilters())
        if (info.canExport && !FLTIsNativeFilter(info.id)) filters.push_back(info.id);
    return filters;
}

// The export dialog until a usable file or none is chosen.
bool ChooseExportFile(WQZDoc& document, QvoString& path, int& filter, SaveExportOptions& options) {
    // One driver serves every round of the dialog, while the record is new each time. The filter
    // is read from the driver only after the file has been accepted, so the path and format handed
    // back come from the same round.
    WQZSaveExport driver;
    driver.Filters() = ExportFilters();
    driver.SetDialogKind(2);
    driver.SetDialogFlags(SaveDialogFlags::kSelectionAllowed | SaveDialogFlags::kThisPageAllowed);
    for (;;) {
        StringPairWithList record;
        if (!RunExportDialog(&document, nullptr, record, &options, driver) || record.targetPath.IsEmpty()) return false;
        if (DocumentExport::CheckExportFile(record.targetPath)) {
            path = record.targetPath;
            filter = driver.GetFilterId();
            return true;
        }
    }
}

// The chosen file written, by the external exporter when it takes the
// format; the notes are put back as they were in any case.
bool ExportChosen(WQZDoc& document, bool proof) {
    if (NothingToExport(document)) return false;
    // An exporter may replace the notes with those of the exported data.
    struct NotesKept {
        // Members are initialised in the order of declaration, so `document` must stay first:
        // `notes` is read through it.
        WQZDoc& document;
        const QvoString notes = document.GetNotes();
        // Runs on every way out of the function, after a cancelled dialog or a failed export too.
        ~NotesKept() { document.SetNotes(notes); }
    } kept{document};
    const QvoString& notes = kept.notes;
    QvoString path;
    int filter = 0;
    SaveExportOptions options;
    bool written = false;
    (void)proof;  // no proof settings reach an export yet
    if (ChooseExportFile(document, path, filter, options)) {
        IExternalExporter* external = ExternalExporter();
        if (external && external->AcceptsFilter(filter)) {
            // The exporter changes a copy, so the kept notes stay intact. Its version is set on
            // the document below and lasts only until `kept` is destroyed on return.
            QvoString exportNotes = notes;
            written = external->Export(document, path, filter, exportNotes);
            document.SetNotes(exportNotes);
        } else {
            const FilterInfo* info = FLTGetFilterInfo(filter);
            written = ExportDocumentToFile(&document, path, filter, false, info && info->multiPage, &options);
        }
    }
    return written;
}

}  // namespace

void SetExternalExporter(IExternalExporter* exporter) { ExternalExporter() = exporter; }

namespace DocumentExport {

int CheckExportFile(const QvoString& path) {
    struct stat info {};
    const std::string file = path.ToUtf8();
    // Any failure of stat accepts the path; this is what lets a file that does not exist yet
    // through.
    if (::stat(file.c_str(), &info) != 0) return 1;
    if (S_ISDIR(info.st_mode)) {
        ShowUserWarning(L"\"" + path + L"\" is a folder. Choose a file.");
        return 0;
    }
    if (::access(file.c_str(), W_OK) != 0) {
        ShowUserWarning(L"\"" + path + L"\" is read-only. Choose another file.");
        return 0;
    }
    return 1;
}

bool Export(WQZDoc& document, bool proof) {
    // The query comes first so that a cancelled export leaves the current tool or text editing as
    // it is.
    if (document.FireDocumentQuery(kDocBeforeExportQuery) == 1) return false;
    CommandPreparation::RestartPickStateUnlessPageSorter();
    return ExportChosen(document, proof);
}

bool SaveBitmapAs(WQZDoc& document) {
    CommandPreparation::RestartPickState();
    return ExportChosen(document, false);
}

void ExportForOffice(WQZDoc& document) {
    if (document.FireDocumentQuery(kDocBeforeExportQuery) == 1) return;
    CommandPreparation::RestartPickStateUnlessPageSorter();
    Framework::ModalDialog::Run(L"OfficeExport");
}

// Works in a fixed order: replace characters, trim the front, cut, trim the end, then fall back to
// the default name. The title "..Plan A/B" with ".jpg" gives "Plan A_B.jpg", and a title of dots
// alone gives "Drawing.jpg". The extension is added after the cut, so it does not count towards
// the limit.
QvoString MailFileName(const QvoString& title, const QvoString& extension) {
    std::wstring name;
    for (wchar_t ch : title.view()) {
        const bool kept = (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') ||
                          ch == L' ' || ch == L'-' || ch == L'_' || ch == L'.';
        name += kept ? ch : L'_';
    }
    while (!name.empty() && (name.front() == L'.' || name.front() == L' ')) name.erase(name.begin());
    // The cut must come before the end is trimmed, since it can leave a blank or dot as the last
    // character.
    if (name.size() > kLongestMailName) name.resize(kLongestMailName);
    while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.pop_back();
    if (name.empty()) name = L"Drawing";
    return QvoString(name) + extension;
}

bool SendByMail(WQZDoc& document) {
    if (NothingToExport(document)) return false;
    const QvoString folder = SystemIO::Path::GetTempFolder();
    if (folder.IsEmpty()) return false;
    const QvoString name = MailFileName(document.GetTitle(), L".jpg");
    // A name of its own: an earlier mail file of the same title stays.
    QvoString path = SystemIO::Path::Combine(folder, name);
    // If "Plan.jpg" exists, "2-Plan.jpg" is tried, then "3-Plan.jpg", with prefixes up to 999. The
    // number goes in front of the plain name each time, so prefixes do not pile up.
    for (int n = 2; ::access(path.ToUtf8().c_str(), F_OK) == 0 && n < 1000; ++n)
        path = SystemIO::Path::Combine(folder, QvoString::Format(L"%d-", n) + name);
    if (!ExportDocumentToFile(&document, path, FILTER_JPEG, false, false)) return false;
    // Recorded only once the export has succeeded, and before the path is handed on, so a file
    // given to the mail program is already listed for removal.
    MailFiles::Instance().Add(path);
    SendFilesByMail({path}, document.GetTitle());
    return true;
}

}  // namespace DocumentExport
