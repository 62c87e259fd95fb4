// Before each print operation the print library is told about every open
// document (name, author, keywords, subject, proof colours, output folder,
// pages, page sizes, selected pages, page labels); then the document's
// print user interface runs the operation of the mode.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;
struct ProofColorSettings;

enum class PrintJobMode { Print = 0, Preview = 1, Imposition = 2, ServiceBureau = 3 };

// Print answers true when printing is to go ahead (not while another print
// is being started); the other modes answer false. Every mode stores the
// print document's output folder, ending in "/", as the application's print
// folder.
bool PreparePrintJob(WQZDoc* document, PrintJobMode mode, const ProofColorSettings* proof, unsigned argument);
void FillPrintDocumentInfo(WQZDoc* document, const ProofColorSettings* proof);
// The page description of the document's print document; what the print
// document answers for it (0: taken).
int FillPrintPageList(WQZDoc* document);
// "%d: %s" of the page's number and name; for a page without a name the
// page text followed directly by the number. At most 65 characters.
QvoString PrintPageLabel(int page, const QvoString& name);
