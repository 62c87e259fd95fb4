/*
 * Draws a document's pages into a PDF through the export filter and delivers it. A print to file
 * is drawn straight to the chosen path; a print to a queue is drawn to a temporary file, passed to
 * "lp" and then deleted. Every step answers false on failure, with the reason passed up through
 * the optional `error`.
 */
#include "Print/PrintOutput.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/TmpFiles.h"
#include "Filter/FilterExport.h"
#include "Filter/FilterIds.h"

extern char** environ;

namespace {

// Lets a caller record the reason and return false in one expression; `error` may be null.
bool Fail(QvoString* error, const QvoString& why) {
    if (error) *error = why;
    return false;
}

// The document is printing while its pages are drawn.
class PrintingScope {
public:
    explicit PrintingScope(CDrawlibDoc& document) : m_document(document) { m_document.BeginPrinting(); }
    // Ends the printing state on every way out of the scope, an exception included.
    ~PrintingScope() { m_document.EndPrinting(); }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    CDrawlibDoc& m_document;
};

bool DrawPages(CDrawlibDoc* document, const PrintSettingsRecord& settings, const QvoString& path, QvoString* error,
               const FilterExportOptions::PdfMetadata* metadata) {
    // Lasts until the export has returned, so the document is no longer printing by the time the
    // file is queued.
    const PrintingScope printing(*document);
    FilterExportOptions options;
    options.filterId = FILTER_PDF;
    options.pages = settings.pages;
    if (metadata) options.pdfMetadata = *metadata;
    const FilterExportResult result = FLTExportFile(document, path, options);
    return result.ok() || Fail(error, result.error);
}

// Runs "lp -d <queue> -n <copies> -- <file>" and waits for it.
bool QueueFile(const QvoString& queue, int copies, const QvoString& file, QvoString* error) {
    // Two copies on queue "office" give: lp -d office -n 2 -- file. The "--" ends the options, so
    // a file name starting with "-" is still taken as a file.
    std::vector<std::string> arguments{"lp", "-d", queue.ToUtf8(), "-n", std::to_string(copies), "--", file.ToUtf8()};
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must stay unchanged until the
    // program is started. The closing null marks the end of the list.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return Fail(error, L"the print queue program \"lp\" cannot be started");
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated; other errors give up.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return Fail(error, L"the print queue program did not finish");
    // An "lp" ended by a signal counts as a refusal, just like a nonzero exit code. Success means
    // the job was accepted, not that it has been printed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Fail(error, L"the print queue \"" + queue + L"\" refused the job");
    return true;
}

}  // namespace

bool WritePrintOutput(CDrawlibDoc* document, const PrintSettingsRecord& settings, QvoString* error,
                      const FilterExportOptions::PdfMetadata* metadata) {
    if (!document) return Fail(error, L"no document");
    if (settings.PrintsToFile()) {
        if (settings.file.IsEmpty()) return Fail(error, L"no file to print to");
        return DrawPages(document, settings, settings.file, error, metadata);
    }
    // A queue name is one argument; one that looks like an option is refused.
    if (settings.printer[0] == L'-') return Fail(error, L"not a print queue name");
    const QvoString spool = TMPCreateTmpFile(L".pdf");
    if (spool.IsEmpty()) return Fail(error, TMPGetErrorText());
    // Nothing is queued when drawing fails. QueuePrintFile returns after "lp" has exited, so the
    // file below is not deleted while "lp" still runs.
    const bool queued = DrawPages(document, settings, spool, error, metadata) && QueuePrintFile(settings, spool, error);
    TMPDeleteTmpFile(spool);
    return queued;
}

bool QueuePrintFile(const PrintSettingsRecord& settings, const QvoString& file, QvoString* error) {
    // A queue name is one argument; one that looks like an option is refused.
    if (settings.printer.IsEmpty() || settings.printer[0] == L'-') return Fail(error, L"not a print queue name");
    // Counts below one, such as 0 or -3, print a single copy.
    return QueueFile(settings.printer, settings.copies < 1 ? 1 : settings.copies, file, error);
}
