// The print library's print document: what the application tells about one
// document before each print operation (its information and its pages), the
// settings its prints use, and the print itself.
#pragma once

#include <cstdint>
#include <vector>

#include "Filter/FilterExport.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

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

struct PrnDocumentInfo {
    QvoString name;  // the path, or the title of a document never saved
    bool hasProofColours = false;
    bool proofFromCaller = false;  // given by the print request, not the view's
    QvoString author, keywords, subject;
    QvoString outputFolder;
};

// The PDF document information of a print of that document.
FilterExportOptions::PdfMetadata PrnPdfMetadata(const PrnDocumentInfo& info);

// Internal units (254000 to the inch), the page centred on the origin, y up.
struct PrnPageRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PrnPageRect&, const PrnPageRect&) = default;
};
// The rectangle of a page of width w and height h (halves truncated).
PrnPageRect PrnRectOfPage(std::int32_t width, std::int32_t height);

struct PrnPageSize {
    int page = 0;
    PrnPageRect rect;
    int paperType = 0;
    friend bool operator==(const PrnPageSize&, const PrnPageSize&) = default;
};

struct PrnPageList {
    PrnPageRect pageRect;  // the document's page size
    int paperType = 0;     // of the active page
    int pageCount = 0;
    int activePage = 0;
    std::vector<int> selectedPages;  // none, one or two
    std::vector<PrnPageSize> pageSizes;  // only for documents of several page sizes
    std::vector<QvoString> pageLabels;   // "1: Cover", one a page
    bool facingPages = false;
};

class IPrnDocument {
public:
    virtual ~IPrnDocument() = default;
    virtual void SetDocumentInfo(const PrnDocumentInfo& info) = 0;
    virtual const PrnDocumentInfo& GetDocumentInfo() const = 0;
    // The page description; 0 when it was taken.
    virtual int SetPageList(const PrnPageList& pages) = 0;
    virtual const PrnPageList& GetPageList() const = 0;
    // The folder the print's files go to by default.
    virtual QvoString GetOutputFolder() const = 0;
    virtual PrintSettingsRecord& Settings() noexcept = 0;
    virtual const PrintSettingsRecord& Settings() const noexcept = 0;
    // Copies the settings into the record: 0 on success, negative on failure.
    virtual int CopySettings(PrintSettingsRecord& record) const = 0;
    // Prints with the settings: 0 when every copy was written or queued;
    // GetLastError() then says why not.
    virtual int Output(int flags) = 0;
    virtual const QvoString& GetLastError() const noexcept = 0;
    // One line of what the print document holds, for the print dialogs.
    virtual QvoString Describe() const = 0;
};

class PrnDocument final : public IPrnDocument {
public:
    explicit PrnDocument(CDrawlibDoc* document) : m_document(document) {}
    void SetDocumentInfo(const PrnDocumentInfo& info) override { m_info = info; }
    const PrnDocumentInfo& GetDocumentInfo() const override { return m_info; }
    int SetPageList(const PrnPageList& pages) override;
    const PrnPageList& GetPageList() const override { return m_pages; }
    QvoString GetOutputFolder() const override { return m_info.outputFolder; }
    PrintSettingsRecord& Settings() noexcept override { return m_settings; }
    const PrintSettingsRecord& Settings() const noexcept override { return m_settings; }
    int CopySettings(PrintSettingsRecord& record) const override {
        record = m_settings;
        return 0;
    }
    int Output(int flags) override;
    const QvoString& GetLastError() const noexcept override { return m_error; }
    QvoString Describe() const override;

private:
    CDrawlibDoc* m_document;
    PrnDocumentInfo m_info;
    PrnPageList m_pages;
    PrintSettingsRecord m_settings;
    QvoString m_error;
};
