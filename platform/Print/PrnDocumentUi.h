// The print library's user interface of one print document: the print
// dialog, the print preview, the imposition layout and the preparation for
// a service bureau. Headless, the print dialog is the one the application
// gives (it edits the settings) followed, for a print to file, by the file
// question ("answer file <path>"); the other three print one line of what
// they were given and show their dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Print/PrnDocument.h"

// The native formats a service bureau may be sent, and the default one.
struct PrnFormatList {
    struct Entry {
        std::uint32_t id;
        QvoString label;
    };
    std::uint32_t defaultId = 0;
    std::vector<Entry> entries;
};

// The PDF presets a service bureau may be sent.
struct PrnNameList {
    struct Entry {
        std::uint32_t value;
        QvoString name;
    };
    QvoString text;
    std::vector<Entry> entries;
};

class IPrnDocumentUi {
public:
    virtual ~IPrnDocumentUi() = default;
    // 0 when the print is to go ahead (the dialog confirmed and, for a print
    // to file, a file chosen); the dialog's changes stay in the settings.
    virtual int Print(int argument) = 0;
    virtual void PrintPreview() = 0;
    virtual void Imposition(int argument) = 0;
    // Takes both lists over.
    virtual void ServiceBureau(std::unique_ptr<PrnFormatList> formats, std::unique_ptr<PrnNameList> names) = 0;
};

class PrnDocumentUi final : public IPrnDocumentUi {
public:
    // The print dialog: edits the settings, true when confirmed.
    using PrintDialog = std::function<bool(PrintSettingsRecord&)>;
    PrnDocumentUi(IPrnDocument& document, PrintDialog dialog) : m_document(document), m_dialog(std::move(dialog)) {}

    int Print(int argument) override;
    void PrintPreview() override;
    void Imposition(int argument) override;
    void ServiceBureau(std::unique_ptr<PrnFormatList> formats, std::unique_ptr<PrnNameList> names) override;
    // What the last service-bureau request was given.
    const PrnFormatList* GetFormats() const noexcept { return m_formats.get(); }
    const PrnNameList* GetNames() const noexcept { return m_names.get(); }

private:
    IPrnDocument& m_document;
    PrintDialog m_dialog;
    std::unique_ptr<PrnFormatList> m_formats;
    std::unique_ptr<PrnNameList> m_names;
};
