/*
 * Keeps what the application tells about a document and starts its print with the current
 * settings. Output reads the information and settings as they are at that moment, so they must be
 * set before it is called.
 */
#include "Print/PrnDocument.h"

#include "Print/PrintOutput.h"

FilterExportOptions::PdfMetadata PrnPdfMetadata(const PrnDocumentInfo& info) {
    // Filled by position: subject comes before keywords here, unlike in PrnDocumentInfo.
    return {info.name, info.author, info.subject, info.keywords, {}};
}

PrnPageRect PrnRectOfPage(std::int32_t width, std::int32_t height) {
    // An odd size loses one unit: width 5 gives -2 to 2.
    return {-(width / 2), height / 2, width / 2, -(height / 2)};
}

int PrnDocument::SetPageList(const PrnPageList& pages) {
    m_pages = pages;
    return 0;
}

int PrnDocument::Output(int) {
    // Clears the reason left by an earlier failed print.
    m_error.Empty();
    const FilterExportOptions::PdfMetadata metadata = PrnPdfMetadata(m_info);
    return WritePrintOutput(m_document, m_settings, &m_error, &metadata) ? 0 : -1;
}

QvoString PrnDocument::Describe() const {
    // Internal units per inch: a width of 2159000 shows as 8.5.
    const double inches = 254000.0;
    QvoString line = QvoString::Format(L"\"%ls\": %d page%ls, page %d active, %g x %g in", m_info.name.c_str(),
                                       m_pages.pageCount, m_pages.pageCount == 1 ? L"" : L"s", m_pages.activePage,
                                       (m_pages.pageRect.right - m_pages.pageRect.left) / inches,
                                       (m_pages.pageRect.top - m_pages.pageRect.bottom) / inches);
    if (!m_pages.selectedPages.empty()) {
        line += L", selected";
        for (int page : m_pages.selectedPages) line += QvoString::Format(L" %d", page);
    }
    if (!m_pages.pageSizes.empty()) line += QvoString::Format(L", %d page sizes", int(m_pages.pageSizes.size()));
    return line;
}
