// The document's export commands: export (also with the proof flag), the
// office export, save-bitmap-as and send-by-mail.
#pragma once

#include <functional>

#include "Strings/QvoString.h"

class WQZDoc;

// An exporter of another component that takes some formats itself. It gets
// the file, the filter and the notes of the export, which it may change.
class IExternalExporter {
public:
    virtual ~IExternalExporter() = default;
    virtual bool AcceptsFilter(int filterId) = 0;
    virtual bool Export(WQZDoc& document, const QvoString& file, int filterId, QvoString& notes) = 0;
};
// The application's one external exporter (null: none).
void SetExternalExporter(IExternalExporter* exporter);

namespace DocumentExport {

// The export dialog comes back while the chosen file is refused; a cancel
// ends it. The document's notes are as before afterwards, whatever the
// exporter did with them. True when a file was written.
bool Export(WQZDoc& document, bool proof);
// The export's dialog of the chosen file and its format, without the macro
// event and the feature record.
bool SaveBitmapAs(WQZDoc& document);
// The office export dialog.
void ExportForOffice(WQZDoc& document);
// The drawing as a JPEG file in the private temporary folder, named from
// the document's title, handed to the mail program. The file is removed
// when the program ends.
bool SendByMail(WQZDoc& document);

// 1 when the chosen export file may be written (no folder, writable when it
// exists); 0 (with a warning) makes the dialog come back.
int CheckExportFile(const QvoString& path);
// The mail file's name: the title's letters, digits, blanks, "-", "_" and
// "." kept, any other character "_", no leading dots, at most 64
// characters, "Drawing" when nothing is left; then the extension.
QvoString MailFileName(const QvoString& title, const QvoString& extension);

}  // namespace DocumentExport
