// The print dialog, headless: its data source edits the document's print
// settings while the dialog shows.
#pragma once

#include "Print/PrnDocument.h"
#include "Binding/DataSourceImpl.h"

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

// Shows the print dialog over the settings; true when it was confirmed. Its
// changes stay in the settings also when it is cancelled.
bool RunPrintDialog(PrintSettingsRecord& settings);
