// The print settings a document keeps for its prints, and the document's
// print object that holds them.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

struct PrintSettingsRecord {
    // The print queue; empty: print to a file.
    QvoString printer;
    // The file a print to file writes (PDF).
    QvoString file;
    int copies = 1;
    // The pages to print (1-based); empty: every page.
    std::vector<int> pages;

    bool PrintsToFile() const { return printer.IsEmpty(); }
    friend bool operator==(const PrintSettingsRecord&, const PrintSettingsRecord&) = default;
};

class PrintDocument {
public:
    // Copies the settings into the record: 0 on success, negative on failure.
    int CopySettings(PrintSettingsRecord& record) const {
        record = m_settings;
        return 0;
    }
    PrintSettingsRecord& Settings() noexcept { return m_settings; }
    const PrintSettingsRecord& Settings() const noexcept { return m_settings; }

private:
    PrintSettingsRecord m_settings;
};
