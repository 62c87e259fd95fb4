// Macro-recorder statements for documents that were opened or created.
// Nothing is written unless the application has a recorder.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;

// "OpenDocument" with the path, or with the document's source colour
// profiles an options structure "openopt" and "OpenDocumentEx".
void RecordOpenDocument(WQZDoc* document, const QvoString& path);
// "CreateDocumentFromTemplate" with the path and the with-contents flag.
void RecordCreateDocumentFromTemplate(WQZDoc* document, const QvoString& path, bool withContents);

