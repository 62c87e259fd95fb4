/*
 * Turns the shared engine's prepared state into one call of the export filter. The caller sets the
 * document, page list and settings before Export, and since the engine is shared, those values
 * stay for the next caller until replaced.
 */
#include "Pdf/PdfEngine.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Filter/FilterExport.h"
#include "Filter/FilterIds.h"
#include "Utilities/CallJournal.h"

std::shared_ptr<IPDFEngine> IPDFEngine::GetInstance() {
    // Tested on each call, ahead of the static, so the failure can come and go after the engine
    // exists.
    if (QvoUtils::FailurePoint("PDFEngine")) return nullptr;
    static const std::shared_ptr<IPDFEngine> engine = std::make_shared<IPDFEngine>();
    return engine;
}

bool IPDFEngine::IsAvailable() const { return !QvoUtils::FailurePoint("PDFEngineAvailable"); }

bool IPDFEngine::Export(QvoUtl::ITaskProgress*) {
    QvoUtils::JournalStep("IPDFEngine::Export");
    // Cleared first so that an earlier failure's reason does not outlive a later success.
    m_error.Empty();
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) {
        m_error = L"no document to export";
        return false;
    }
    FilterExportOptions options;
    options.filterId = FILTER_PDF;
    const std::vector<int>& range = m_settings.GetPageRange();
    // Order and repeats come from the page list, not the range: pages 1, 2, 3, 4 with range 4, 2
    // export as 2, 4. A range matching no page ends in the error below.
    for (int page : m_pages)
        if (range.empty() || std::find(range.begin(), range.end(), page) != range.end()) options.pages.push_back(page);
    if (options.pages.empty()) {
        m_error = L"no pages to export";
        return false;
    }
    options.pdfMetadata = {m_title, m_settings.GetAuthor(), m_settings.GetSubject(), m_settings.GetKeywords(),
                           m_application};
    const FilterExportResult result = FLTExportFile(m_document, m_settings.GetFileName(), options);
    if (!result.ok()) m_error = result.error;
    return result.ok();
}
