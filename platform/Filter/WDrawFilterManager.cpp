/*
 * Carries one import or export between the clip data and the filter functions. The file name and
 * filter must be in the clip data first; ReadHeader can sense the filter. Import and Export clear
 * the old error, run the filter, and keep its error text if it fails.
 */
#include "Filter/WDrawFilterManager.h"

#include "DocEngine/DocFileIO.h"
#include "Utilities/CallJournal.h"

bool WDrawFilterManager::IsFilterMultiPage(int filterId) {
    const FilterInfo* info = FLTGetFilterInfo(filterId);
    return info && info->multiPage;
}

int WDrawFilterManager::ReadHeader() {
    m_clip.filterId = FLTAutosenseFile(m_clip.fileName);
    return m_clip.filterId;
}

int WDrawFilterManager::Import(std::vector<WNodeHandle>* nodes) {
    m_clip.errorMessage.Empty();
    FilterImportOptions options;
    options.filterId = m_clip.filterId;
    FilterImportResult result = FLTImportFile(m_document, m_clip.fileName, options);
    if (!result.ok()) m_clip.errorMessage = result.error;
    // A result without a filter leaves the earlier choice standing.
    if (result.filterId) m_clip.filterId = result.filterId;
    if (nodes) *nodes = std::move(result.nodes);
    return result.status;
}

int WDrawFilterManager::Export(FilterExportOptions options) {
    m_clip.errorMessage.Empty();
    // The clip's filter replaces the caller's, while selection and alpha apply if either side asks
    // for them.
    options.filterId = m_clip.filterId;
    options.selectionOnly = options.selectionOnly || m_clip.selectionOnly;
    options.alpha = options.alpha || (m_clip.flags & FLTCLIPDATA::kAlphaFlag);
    // The options only borrow the image; the clip data keeps it alive during the export.
    options.image = m_clip.image.get();
    const FilterExportResult result = FLTExportFile(m_document, m_clip.fileName, options);
    if (!result.ok()) m_clip.errorMessage = result.error;
    return result.status;
}

WDrawFilterManager* WDrawFMHandler::GetDrawFMHandle(CDrawlibDoc* document) {
    if (!document || QvoUtils::FailurePoint("WDrawFMHandler::GetDrawFMHandle")) return nullptr;
    return new WDrawFilterManager(document);
}

void WDrawFMHandler::ReleaseDrawFMHandle(WDrawFilterManager* handle) { delete handle; }
