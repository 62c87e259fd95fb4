// The print user interface, headless: the print dialog edits the
// document's print settings and, for a print to file, asks for the file;
// preview, imposition and service bureau are dialogs that print nothing.
#pragma once

#include "AppFrameWork/FileCommands/PrintSettings.h"
#include "Binding/DataSourceImpl.h"

class WQZDoc;
struct ProofColorSettings;

// The print dialog's data source ("Print" while it shows): the dialog's
// lines set "Printer" (empty: print to file), "Copies" and "Pages" ("1,3").
class WPrintDialogDS : public DataSource<WPrintDialogDS> {
public:
    explicit WPrintDialogDS(PrintSettingsRecord& settings);

    QvoString GetPrinter() { return m_settings.printer; }
    void SetPrinter(const QvoString& printer);
    int GetCopies() { return m_settings.copies; }
    // At least one copy.
    void SetCopies(const int& copies);
    QvoString GetPages();
    // Page numbers from 1, separated by commas; a text that is not such a
    // list leaves the pages as they were.
    void SetPages(const QvoString& pages);

private:
    void BuildTable();
    PrintSettingsRecord& m_settings;
};

enum class PrintJobMode { Print = 0, Preview = 1, Imposition = 2, ServiceBureau = 3 };

// Runs the print user interface of the mode for the document. The print
// dialog answers true when printing is to go ahead (confirmed, and for a
// print to file a file chosen); its changes stay in the settings also when
// it is cancelled. The other modes answer false.
bool PreparePrintJob(WQZDoc* document, PrintJobMode mode, const ProofColorSettings* proof, unsigned flags);
