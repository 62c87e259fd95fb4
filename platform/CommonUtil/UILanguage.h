// The user-interface language service: the language of the interface and the
// resource libraries written in it.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

class IGLB_UILanguage {
public:
    static IGLB_UILanguage& GetInst();

    virtual ~IGLB_UILanguage() = default;
    // Chooses the interface language (from LANG/LC_MESSAGES; "EN" by default).
    virtual void InitLanguage();
    // Loads a resource library ("QZCoreIntl.dll") in the chosen language;
    // null when it is missing. Each load needs a FreeResourceLibrary.
    virtual HMODULE LoadResourceLibrary(const QvoString& fileName);
    virtual void FreeResourceLibrary(HMODULE library);
    // A resource library at a path of its own.
    virtual HMODULE LoadResourceLibraryFromPath(const QvoString& path);
    // The library of that file name in the folder, in the chosen language
    // when the folder has that variant ("<name>.<code>"), else the plain one.
    virtual HMODULE LoadLocalizedResourceLibrary(const QvoString& fileName, const QvoString& folder);
    // Makes the interface pick up libraries added since.
    virtual void RefreshResources();
    // Two-letter upper-case code of the interface language ("EN").
    virtual QvoString GetLanguageCode() const;
    // The code the resources are written in; empty before InitLanguage.
    virtual QvoString GetResourceLanguageCode() const;
    virtual void Shutdown();
    bool IsInitialised() const noexcept { return m_initialised; }

private:
    bool m_initialised = false;
    QvoString m_code;
};
