// The launcher's loader-application object, as the core's start-up entry
// sees it. The launcher implements it; StartApp receives it.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

// Gives the loader text.
class ILoaderTextSource {
public:
    virtual ~ILoaderTextSource() = default;
    virtual const wchar_t* GetText() const = 0;
    // Writes the text into the caller's string and returns that string.
    QvoStringT<wchar_t>& WriteText(QvoStringT<wchar_t>& out) const {
        out = GetText();
        return out;
    }
};

class ILoaderApplication {
public:
    virtual ~ILoaderApplication() = default;
    // The launcher's own module instance handle.
    virtual HINSTANCE GetModuleInstance() const = 0;
    // The launcher's window (null when it shows none).
    virtual HWND GetWindow() const = 0;
    virtual const ILoaderTextSource* GetTextSource() const = 0;
};

// The core's entry; the launcher finds it by this name.
extern "C" int StartApp(ILoaderApplication* loader);
using StartAppFunction = int (*)(ILoaderApplication*);
