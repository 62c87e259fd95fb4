/*
 * Runs the dialogs for one print document and, for all but the print dialog, first prints a line
 * describing the request. Printing works on a reference to the document's settings, so what the
 * dialog changed stays even when the file question is then cancelled.
 */
#include "Print/PrnDocumentUi.h"

#include "Framework/ConsoleOutput.h"
#include "Framework/MessageBox.h"

int PrnDocumentUi::Print(int) {
    PrintSettingsRecord& settings = m_document.Settings();
    // Without a dialog the settings are used as they stand.
    if (m_dialog && !m_dialog(settings)) return 1;
    if (!settings.PrintsToFile()) return 0;
    // The question edits a copy, so a cancelled or empty answer leaves the stored file name alone.
    QvoString file = settings.file;
    if (!Framework::FileDialog::AskSaveFile(L"Print to file", file) || file.IsEmpty()) return 1;
    settings.file = file;
    return 0;
}

void PrnDocumentUi::PrintPreview() {
    Framework::PrintLine(L"[print preview] " + m_document.Describe());
    Framework::ModalDialog::Run(L"PrintPreview");
}

void PrnDocumentUi::Imposition(int argument) {
    Framework::PrintLine(L"[imposition] " + m_document.Describe() + QvoString::Format(L", argument %d", argument));
    Framework::ModalDialog::Run(L"ImpositionLayout");
}

void PrnDocumentUi::ServiceBureau(std::unique_ptr<PrnFormatList> formats, std::unique_ptr<PrnNameList> names) {
    // A null list becomes an empty one, so both can be dereferenced below.
    m_formats = formats ? std::move(formats) : std::make_unique<PrnFormatList>();
    m_names = names ? std::move(names) : std::make_unique<PrnNameList>();
    QvoString line = L"[service bureau] " + m_document.Describe() + L"; formats:";
    // The default format gets brackets: with defaultId 2, entries 1 "A" and 2 "B" add " A [B]".
    for (const PrnFormatList::Entry& entry : m_formats->entries)
        line += QvoString::Format(entry.id == m_formats->defaultId ? L" [%ls]" : L" %ls", entry.label.c_str());
    line += L"; PDF presets:";
    for (const PrnNameList::Entry& entry : m_names->entries) line += L" " + entry.name;
    Framework::PrintLine(line);
    Framework::ModalDialog::Run(L"PrepareForServiceBureau");
}
