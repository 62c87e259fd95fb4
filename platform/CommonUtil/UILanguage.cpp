/*
 * Takes a two-letter interface language from the environment and uses it to choose between a
 * localized resource library and the plain one. InitLanguage should run first: until then the
 * language code reads "EN" and the resource code is empty. Loading and freeing are passed on to
 * Framework::Resources. Shutdown clears only the initialised flag, so the chosen language code
 * remains.
 */
#include "CommonUtil/UILanguage.h"

#include <cstdlib>
#include <cwctype>

#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Utilities/Path.h"

namespace {

QvoString LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        QvoString text = QvoString::FromUtf8(value);
        // A neutral locale ends the search instead of trying the next variable: LC_ALL=C with
        // LANG=de_DE gives "EN".
        if (text == L"C" || text == L"POSIX" || text.StartsWith(L"C.")) break;
        size_t end = 0;
        while (end < text.length() && std::iswalpha(static_cast<wint_t>(text[end]))) ++end;
        // For "de_DE.UTF-8" the scan stops at the underscore with end at 2, giving "DE". A longer
        // run of letters is cut to two, and a value with fewer than two leading letters lets the
        // next variable decide.
        if (end >= 2) return text.Left(2).ToUpper();
    }
    return L"EN";
}

}  // namespace

IGLB_UILanguage& IGLB_UILanguage::GetInst() {
    static IGLB_UILanguage service;
    return service;
}

void IGLB_UILanguage::InitLanguage() {
    QvoUtils::JournalStep("IGLB_UILanguage.InitLanguage");
    m_code = LanguageFromEnvironment();
    m_initialised = true;
}

HMODULE IGLB_UILanguage::LoadResourceLibrary(const QvoString& fileName) {
    QvoUtils::JournalStep("IGLB_UILanguage.LoadResourceLibrary");
    if (QvoUtils::FailurePoint("IGLB_UILanguage.LoadResourceLibrary")) return nullptr;
    // One resource file serves every language for now.
    return Framework::Resources::LoadResourceLibrary(fileName);
}

void IGLB_UILanguage::FreeResourceLibrary(HMODULE library) { Framework::Resources::FreeResourceLibrary(library); }

HMODULE IGLB_UILanguage::LoadResourceLibraryFromPath(const QvoString& path) {
    return Framework::Resources::LoadResourceLibraryFromPath(path);
}

HMODULE IGLB_UILanguage::LoadLocalizedResourceLibrary(const QvoString& fileName, const QvoString& folder) {
    const QvoString extension = SystemIO::Path::GetExtension(fileName);
    const QvoString stem(fileName.view().substr(0, fileName.length() - extension.length()));
    // With "QZCoreIntl.dll" and code "DE" the first file tried is "QZCoreIntl.DE.dll"; when that
    // does not load, the plain name in the same folder is tried.
    const QvoString localized = SystemIO::Path::Combine(folder, stem + L"." + GetLanguageCode() + extension);
    if (HMODULE module = Framework::Resources::LoadResourceLibraryFromPath(localized)) return module;
    return Framework::Resources::LoadResourceLibraryFromPath(SystemIO::Path::Combine(folder, fileName));
}

void IGLB_UILanguage::RefreshResources() { QvoUtils::JournalStep("IGLB_UILanguage.RefreshResources"); }

QvoString IGLB_UILanguage::GetLanguageCode() const { return m_code.empty() ? QvoString(L"EN") : m_code; }

// This does not follow m_code: with one resource file for every language, the answer is "EN" even
// when the interface language is "DE".
QvoString IGLB_UILanguage::GetResourceLanguageCode() const { return m_initialised ? QvoString(L"EN") : QvoString(); }

void IGLB_UILanguage::Shutdown() {
    QvoUtils::JournalStep("IGLB_UILanguage.Shutdown");
    m_initialised = false;
}
