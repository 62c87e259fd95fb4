// The PDF export engine: one shared engine for the process, prepared with a
// document and its settings, then asked to export. The settings say where
// and how; the engine says what (document, pages, document information).
#pragma once

#include <memory>
#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;
namespace QvoUtl {
class ITaskProgress;
}

class IPDFSettings {
public:
    // Silent exports show no dialog and ask nothing.
    void SetSilent(bool silent) { m_silent = silent; }
    bool IsSilent() const noexcept { return m_silent; }
    void SetFileName(const QvoString& path) { m_fileName = path; }
    const QvoString& GetFileName() const noexcept { return m_fileName; }
    // The name of the settings preset the export follows, and a preset that
    // takes its place while an override is set (empty: none).
    void SetPresetName(const QvoString& name) { m_presetName = name; }
    const QvoString& GetPresetName() const noexcept { return m_presetName; }
    void SetOverridePreset(const QvoString& name) { m_overridePreset = name; }
    const QvoString& GetOverridePreset() const noexcept { return m_overridePreset; }
    // The preset in effect.
    const QvoString& GetEffectivePreset() const noexcept {
        return m_overridePreset.IsEmpty() ? m_presetName : m_overridePreset;
    }
    // Exports every page of the engine's page list (forgets a narrower range).
    void SetAllPages() { m_pageRange.clear(); }
    // Pages to export (1-based) out of the page list; empty: all of them.
    void SetPageRange(std::vector<int> pages) { m_pageRange = std::move(pages); }
    const std::vector<int>& GetPageRange() const noexcept { return m_pageRange; }
    // The number the first page is known by in the document.
    void SetFirstPageNumber(int number) { m_firstPageNumber = number; }
    int GetFirstPageNumber() const noexcept { return m_firstPageNumber; }
    void SetAuthor(const QvoString& author) { m_author = author; }
    void SetSubject(const QvoString& subject) { m_subject = subject; }
    void SetKeywords(const QvoString& keywords) { m_keywords = keywords; }
    const QvoString& GetAuthor() const noexcept { return m_author; }
    const QvoString& GetSubject() const noexcept { return m_subject; }
    const QvoString& GetKeywords() const noexcept { return m_keywords; }
    // The names of the presets, separated by "|".
    QvoString GetPresetNames() const { return m_presetNames; }
    void SetPresetNames(const QvoString& names) { m_presetNames = names; }

private:
    bool m_silent = false;
    QvoString m_fileName, m_presetName, m_overridePreset;
    std::vector<int> m_pageRange;
    int m_firstPageNumber = 1;
    QvoString m_author, m_subject, m_keywords;
    QvoString m_presetNames = L"Print|Web|Archive|Prepress";
};

class IPDFEngine {
public:
    // The process's engine; null when the library is missing (failure point
    // "PDFEngine").
    static std::shared_ptr<IPDFEngine> GetInstance();

    // False while the engine cannot export (failure point "PDFEngineAvailable").
    bool IsAvailable() const;
    IPDFSettings* GetSettings() { return &m_settings; }

    void SetParentWindow(void* window) { m_parent = window; }
    void SetDocument(CDrawlibDoc* document) { m_document = document; }
    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    void SetTitle(const QvoString& title) { m_title = title; }
    const QvoString& GetTitle() const noexcept { return m_title; }
    // Written as the file's creator.
    void SetApplicationName(const QvoString& name) { m_application = name; }
    const QvoString& GetApplicationName() const noexcept { return m_application; }
    // The unit the settings show lengths in.
    void SetUnit(int unit) { m_unit = unit; }
    int GetUnit() const noexcept { return m_unit; }
    // The document's pages to export, in order (1-based), filled by the caller.
    std::vector<int>& GetPageList() { return m_pages; }

    // Writes the pages (the page list, narrowed by the settings' range) to
    // the settings' file; false with the reason in GetLastError().
    bool Export(QvoUtl::ITaskProgress* progress);
    const QvoString& GetLastError() const noexcept { return m_error; }

private:
    IPDFSettings m_settings;
    void* m_parent = nullptr;
    CDrawlibDoc* m_document = nullptr;
    QvoString m_title, m_application, m_error;
    int m_unit = 0;
    std::vector<int> m_pages;
};
