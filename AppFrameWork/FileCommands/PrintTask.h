// The document task that prints a document with the settings it was given.
// In the background it works on a clone, so the user may go on editing.
#pragma once

#include "Print/PrnDocument.h"
#include "DocEngine/DocTask.h"

// The task-progress kind of a print.
inline constexpr int kPrintTaskKind = 2;

class PrintTask : public PxaCore::DocTask {
public:
    PrintTask(CDrawlibDoc* document, const PrintSettingsRecord& settings, const PrnDocumentInfo& info, bool background);
    ~PrintTask() override;

    const char* taskName() const override { return "print"; }
    bool WantsClone() const override { return m_background; }
    // The reason is shown to the user.
    void OnFailure() override;

protected:
    bool DoTask() override;

private:
    PrintSettingsRecord m_settings;
    FilterExportOptions::PdfMetadata m_metadata;
    bool m_background;
    QvoString m_error;
};
